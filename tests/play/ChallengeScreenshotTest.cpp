// The Challenge screen drawn headless, each kind of round, the hint markers,
// a won round's banner and the retry dialog, in English and in Arabic (on an
// Arabic device), written as PNG files into the build directory for a look
// (challenge-play-*.png).

#include <gtest/gtest.h>

#include <string>

#include "ChallengeTestEnv.h"
#include "data/Language.h"
#include "support/TextChecks.h"

namespace play::test {
namespace {

struct Language {
    const char* code;
    const char* system;  // the device's language name
};
void PrintTo(const Language& l, std::ostream* os) {
    *os << l.code;
}

class ChallengeScreenshotTest : public ChallengeTest,
                                public ::testing::WithParamInterface<Language> {
protected:
    ChallengeScreenshotTest() : ChallengeTest(true) {}

    void SetUp() override {
        ChallengeTest::SetUp();
        device.fps = 15;  // every frame renders: fewer of them
        device.safeTopPx = device.heightPx - 120;  // a phone with a notch
        data::setSystemLanguageSource([system = std::string(GetParam().system)] { return system; });
        setLanguage(GetParam().code);
    }
    void TearDown() override {
        data::setSystemLanguageSource({});
        ChallengeTest::TearDown();
    }
    // Opens the screen and draws fewer frames a second than it asks for.
    void show(data::RoundKind kind) {
        openOnly(kind);
        device.fps = 15;
        wait(kOpeningSec);
    }
    void shoot(const std::string& what) {
        ASSERT_TRUE(ui.saveScreenshot(shotDir() /
                                      ("challenge-play-" + what + "-" + GetParam().code + ".png")));
    }
};

TEST_P(ChallengeScreenshotTest, EachKindOfRound) {
    show(data::RoundKind::DailyClear);
    s().useHint();
    wait(0.4);
    support::expectDrawableTexts(*s().uiRoot);
    shoot("clear-hint");
    dropAt(0, 5, 5);
    wait(1.0);
    shoot("clear-progress");
    s().WinRoundForTest();
    wait(0.9);
    shoot("clear-won");
    close();

    show(data::RoundKind::DailyCollect);
    dropAt(0, 5, 7);
    wait(0.45);
    shoot("collect-flight");
    close();

    show(data::RoundKind::DailyScore);
    dropAt(0, 6, 6);
    wait(1.2);
    support::expectDrawableTexts(*s().uiRoot);
    shoot("score");
    close();
}

TEST_P(ChallengeScreenshotTest, TheRetryDialog) {
    challenges().currentRoundKind = data::RoundKind::DailyClear;
    today().CompleteRound(data::RoundKind::DailyClear, kFirstClear);
    show(data::RoundKind::DailyClear);
    s().endRound(false);
    wait(0.5);
    shoot("lost-toast");
    wait(2.4);
    ASSERT_NE(s().retryDialog, nullptr);
    support::expectDrawableTexts(*s().retryDialog);
    shoot("retry");
}

INSTANTIATE_TEST_SUITE_P(Languages, ChallengeScreenshotTest,
                         ::testing::Values(Language{"English", "English"},
                                           Language{"Arabic", "Arabic"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace play::test
