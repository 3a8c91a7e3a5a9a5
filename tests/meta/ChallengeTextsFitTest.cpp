// Every text of the calendar page and its windows fits its field in each of
// the fifteen languages (the device's language for the calendar's names,
// the game's for the rest), and every one can be drawn.

#include <gtest/gtest.h>

#include <string>

#include "ChallengeTestEnv.h"
#include "data/Language.h"
#include "engine/Text.h"
#include "meta/ChallengeDayWindow.h"
#include "meta/ChallengeResultWindow.h"
#include "meta/TrophiesHistoryPage.h"
#include "ui/Controller.h"
#include "ui/Settings.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

class ChallengeTextsFitTest : public ChallengeTest {
protected:
    void TearDown() override {
        data::setSystemLanguageSource({});
        ChallengeTest::TearDown();
    }

    // Each visible text of `o` and below, single-line, within its width.
    void expectFits(const ui::Object& o, const std::string& where) {
        if (!o.isVisible())
            return;
        if (auto* t = dynamic_cast<const ui::TextField*>(&o)) {
            if (!t->text().empty()) {
                EXPECT_LE(t->textSize().x, t->width() + 0.5f)
                    << where << ": '" << t->text() << "' in " << t->name();
                EXPECT_TRUE(engine::text().missingCodepoints(t->text()).empty())
                    << where << ": '" << t->text() << "'";
            }
        }
        if (auto* c = dynamic_cast<const ui::Component*>(&o))
            for (const auto& child : c->children())
                expectFits(*child, where);
    }
};

TEST_F(ChallengeTextsFitTest, InEveryLanguage) {
    setNow(2025, 9, 20);
    for (std::string_view code : data::kLanguageCodes) {
        const std::string lang(code);
        SCOPED_TRACE(lang);
        data::setSystemLanguageSource([lang] { return lang; });
        ui::settings().rightToLeft = lang == "Arabic";
        model().language.set(lang);

        // The longest month names and weekday heads of the year.
        DailyChallengePage& p = buildPage();
        for (int m = 1; m <= 9; ++m) {
            p.RefreshMonth(2025, m, 0);
            expectFits(p, lang + " calendar " + std::to_string(m));
        }
        p.OpenDayWindow();
        expectFits(*p.DayWindow(), lang + " day window");

        challenges().SetCurrentChallenge(dayStart(2025, 9, 20));
        for (auto kind : {data::RoundKind::DailyClear, data::RoundKind::DailyCollect,
                          data::RoundKind::DailyScore}) {
            challenges().currentRoundKind = kind;
            challenges().resultPending = true;
            p.ShowPendingResult();
            wait(0.6);
            expectFits(*p.ResultWindow(), lang + " result");
            p.ResultWindow()->contentPane()->controller("dayDone")->setSelectedIndex(1);
            expectFits(*p.ResultWindow(), lang + " result, day done");
            p.ResultWindow()->hideImmediately();
        }

        p.OpenTrophiesHistory();
        expectFits(*p.TrophiesPage(), lang + " trophies");
        page->dispose();
        page.reset();
        step();
    }
}

}  // namespace
}  // namespace meta::test
