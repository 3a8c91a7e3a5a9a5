// Every Adventure window in every language: each single-line text fits its
// field, on every page a window shows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdventureUiTestEnv.h"
#include "data/Language.h"
#include "play/GetItemByAdWindow.h"
#include "play/LevelCompleteWindow.h"
#include "play/LevelFailedWindow.h"
#include "play/LevelTargetIntroWindow.h"
#include "play/RoundGoalWindow.h"
#include "play/ScoreTargetBar.h"
#include "play/UnlockByAdWindow.h"
#include "support/TextsFit.h"
#include "ui/List.h"

namespace play::test {
namespace {

using data::RoundKind;

// Holds a table of functions that each open one window on one page. The test goes through the
// table once per language and measures the texts of each window it gets.
class AdventureWindowsTextTest : public AdventureUiTest {
protected:
    struct Page {
        const char* name;
        // Builds the window, shows it and hands it over as the base type, so that one loop can
        // check them all. The caller disposes it.
        std::function<std::shared_ptr<ui::Window>(AdventureWindowsTextTest&)> open;
    };

    // Static, so the page lambdas can call it without capturing the fixture.
    template <typename W>
    static std::shared_ptr<W> make() {
        return ui::make<W>();
    }

    // The table is filled while the fixture is being constructed, when bar and screen are still
    // null. Each lambda gets the fixture as an argument and reads them only when its page is
    // opened.
    const std::vector<Page> kPages = {
        {"intro, score",
         [](auto& t) {
             auto w = make<LevelTargetIntroWindow>();
             // 99999 stands for a long score: five wide digits test the field harder than a usual
             // target would.
             w->showIntro(*t.screen, RoundKind::Score, {}, 99999, *t.hud, *t.bar);
             return w;
         }},
        {"intro, gems",
         [](auto& t) {
             auto w = make<LevelTargetIntroWindow>();
             w->showIntro(*t.screen, RoundKind::CollectGems, {{1, 99}}, 0, *t.hud, *t.bar);
             return w;
         }},
        {"goal",
         [](auto& t) {
             auto w = make<RoundGoalWindow>();
             w->ShowGoal(*t.screen, RoundKind::Score, {}, 99999);
             return w;
         }},
        {"complete, hard next",
         [](auto& t) {
             // Round 6 brings up the hard round notice. The id stays in the model for the pages
             // opened after this one.
             t.model().currentRoundId = 6;
             auto w = make<LevelCompleteWindow>();
             w->showComplete(*t.screen, RoundKind::Score, {}, 99999);
             return w;
         }},
        {"complete, finished",
         [](auto& t) {
             auto w = make<LevelCompleteWindow>();
             w->showComplete(*t.screen, RoundKind::Score, {}, 99999);
             w->markAdventureFinished();
             return w;
         }},
        {"failed",
         [](auto& t) {
             auto w = make<LevelFailedWindow>();
             w->showFailed(*t.screen, RoundKind::Score, {}, 99999);
             return w;
         }},
        {"revive offer",
         [](auto&) {
             auto w = make<UnlockByAdWindow>();
             w->show(AdUnlockKind::Revive, 0);
             return w;
         }},
        {"hold offer",
         [](auto&) {
             auto w = make<UnlockByAdWindow>();
             w->show(AdUnlockKind::UnlockHold, 0);
             return w;
         }},
        {"item offer, share layout",
         [](auto&) {
             auto w = make<GetItemByAdWindow>();
             // The 1 selects the share layout, whose button has its own text to fit.
             w->show(2, 1);
             return w;
         }},
    };

public:  // the pages' lambdas reach these
    std::shared_ptr<ui::List> hud = ui::make<ui::List>();
    std::shared_ptr<ScoreTargetBar> bar;
    using AdventureUiTest::model;
    using AdventureUiTest::screen;
};

TEST_F(AdventureWindowsTextTest, EveryTextFitsInEveryLanguage) {
    // Built here and not in the member's initialiser, because place() adds it to the screen, which
    // exists only after SetUp.
    bar = place<ScoreTargetBar>(ScoreTargetBar::kUrl);
    ASSERT_TRUE(bar);
    screen->addChild(hud);
    for (std::string_view language : data::kLanguageCodes) {
        // The language changes before the page is opened, so each window is built with its texts
        // in that language. With nine pages, that is nine new windows per language.
        setLanguage(std::string(language));
        for (const Page& page : kPages) {
            SCOPED_TRACE(std::string(page.name) + " in " + std::string(language));
            auto w = page.open(*this);
            wait(0.2);  // inside the first show: no flight or count has begun
            support::expectTextsFit(*w);
            // Disposed before the next page opens, and the step gives the removal a frame, so
            // windows don't pile up over the many rounds.
            w->dispose();
            step();
        }
    }
}

}  // namespace
}  // namespace play::test
