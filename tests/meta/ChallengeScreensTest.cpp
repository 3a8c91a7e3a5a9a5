// The calendar page, the day window, the result window and the trophies
// page drawn headless in English and in Arabic, written as PNG files into
// the build directory for a look (challenge-*.png).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ChallengeTestEnv.h"
#include "data/Language.h"
#include "meta/ChallengeDayWindow.h"
#include "meta/ChallengeResultWindow.h"
#include "meta/TrophiesHistoryPage.h"
#include "ui/Graph.h"
#include "ui/Settings.h"
#include "support/TextChecks.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

// Takes one calendar page through its states in a given language and saves a picture of each.
// SetUp() sets the language in three places, the system source, the direction and the game's
// model, then starts the model in November 2024 and wins days up to March 2025. The test then
// opens the day window, the result window and the trophies page from the same page object, with a
// wait before each picture so that the clock moves on.
struct Language {
    const char* code;
    const char* system;  // the device's language name
    bool rightToLeft;
};
// GoogleTest finds this by its name and the argument's namespace, and prints the code for a
// failing parameter instead of the struct's raw bytes.
void PrintTo(const Language& l, std::ostream* os) {
    *os << l.code;
}

class ChallengeScreensTest : public ChallengeTest, public ::testing::WithParamInterface<Language> {
protected:
    ChallengeScreensTest() : ChallengeTest(support::UiDriver::Options{}) {}

    void SetUp() override {
        ChallengeTest::SetUp();
        // Every frame is drawn here: few frames a second keep the test quick.
        device.setTargetFrameRate(10);
        device.safeTopPx = device.heightPx - 120;  // a phone with a notch
        const Language& lang = GetParam();
        // The lambda keeps its own copy of the name, because the source is still called after
        // SetUp() has returned.
        data::setSystemLanguageSource([system = std::string(lang.system)] { return system; });
        ui::settings().rightToLeft = lang.rightToLeft;
        model().language.set(lang.code);

        auto bg = ui::make<ui::Graph>();
        bg->setSize(720, 1280);
        bg->setFillColor({20, 27, 46, 255});
        ui.root().addChild(bg);

        // A player since November, with a few days played.
        setNow(2024, 11, 10);
        // Called for its side effect: the first access starts the model, so it has to happen while
        // the clock still stands in November.
        challenges();
        setNow(2025, 3, 15, 18);
        challenges().calendarYear = 2025;
        challenges().calendarMonth = 3;
        // The counts follow the play order of 3 clear, 3 collect and 1 score round: 7 finishes a
        // day, 5 stops after two collect rounds, and 2 leaves the clear kind open.
        win(day(2025, 3, 2), 7);
        win(day(2025, 3, 3), 5);
        win(day(2025, 3, 5), 2);
        win(day(2025, 3, 9), 7);
        win(day(2025, 3, 12), 4);
        win(day(2025, 3, 14), 1);
        // 28 days of 7 points make 196, the gold threshold of a 28-day month.
        for (int d = 1; d <= 28; ++d)
            win(day(2025, 2, d), 7);
        for (auto& info : challenges().challenges.edit())
            info.SyncShownPoints();
    }
    void TearDown() override {
        data::setSystemLanguageSource({});
        ChallengeTest::TearDown();
    }

    std::filesystem::path shot(const std::string& name) const {
        return std::filesystem::path(TILEDROP_BINARY_DIR) /
               ("challenge-" + name + "-" + GetParam().code + ".png");
    }
};

TEST_P(ChallengeScreensTest, CalendarDayResultAndTrophies) {
    DailyChallengePage& p = buildPage();
    p.setY(60);
    wait(0.5);
    support::expectDrawableTexts(p);
    ASSERT_TRUE(ui.saveScreenshot(shot("calendar")));

    p.OpenDayWindow();
    wait(0.5);
    support::expectDrawableTexts(*p.DayWindow());
    ASSERT_TRUE(ui.saveScreenshot(shot("day")));
    p.DayWindow()->hideImmediately();

    // Sets by hand what playing a round would leave behind: the current day, its kind and the
    // pending flag that ShowPendingResult() goes by.
    challenges().SetCurrentChallenge(dayStart(2025, 3, 15));
    challenges().currentRoundKind = data::RoundKind::DailyClear;
    win(day(2025, 3, 15), 3);
    challenges().resultPending = true;
    p.ShowPendingResult();
    // The result's content stays hidden for the first half second, so a shorter wait could save an
    // empty window.
    wait(1.2);
    support::expectDrawableTexts(*p.ResultWindow());
    ASSERT_TRUE(ui.saveScreenshot(shot("result")));
    p.ResultWindow()->hideImmediately();

    p.OpenTrophiesHistory();
    wait(0.5);
    support::expectDrawableTexts(*p.TrophiesPage());
    ASSERT_TRUE(ui.saveScreenshot(shot("trophies")));
    p.TrophiesPage()->ShowPreviousYear();
    wait(0.1);
    ASSERT_TRUE(ui.saveScreenshot(shot("trophies-2024")));
}

INSTANTIATE_TEST_SUITE_P(Languages, ChallengeScreensTest,
                         ::testing::Values(Language{"English", "English", false},
                                           Language{"Arabic", "Arabic", true}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace meta::test
