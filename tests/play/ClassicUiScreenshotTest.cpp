// Screenshots of the Classic HUD pieces and windows over a headless root, in
// English and in Arabic, written to the build directory to be looked at.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayUiTestEnv.h"
#include "play/AnimatedNumberLabel.h"
#include "play/ClassicScoreDisplay.h"
#include "play/ComboStreakBadge.h"
#include "play/ClassicGameOverWindow.h"
#include "play/HoldSlot.h"
#include "play/NewBestScoreWindow.h"
#include "play/ReviveCountdownWindow.h"
#include "data/Language.h"
#include "support/TextsFit.h"
#include "ui/Graph.h"
#include "ui/TextField.h"
#include "ui/Image.h"
#include "ui/art/PictureAddress.h"

namespace play::test {
namespace {

// The parameter is the language name. It goes to setLanguage() and into the picture's file name,
// so the two languages do not overwrite each other's pictures.
class ClassicUiScreenshotTest : public PlayUiTest, public ::testing::WithParamInterface<const char*> {
protected:
    ClassicUiScreenshotTest() : PlayUiTest(true) {}

    void SetUp() override {
        PlayUiTest::SetUp();
        setLanguage(GetParam());
        device.fps = 15;  // every frame renders: fewer of them
        // A stand-in for the play screen underneath.
        auto bg = ui::make<ui::Graph>();
        bg->setSize(720, 1280);
        bg->setFillColor({29, 42, 82, 255});
        ui.root().addChild(bg);
        auto board = ui::make<ui::Image>();
        board->setUrl("ui://Art/board");
        board->setPosition(25, 300);
        ui.root().addChild(board);
    }
    // Windows are disposed and stepped once while the base fixture is still up. A test opens at
    // most one of the three, so the other pointers are null and are skipped.
    void TearDown() override {
        for (auto* w : std::initializer_list<ui::Window*>{revive.get(), newBest.get(), gameOver.get()})
            if (w)
                w->dispose();
        step();
        PlayUiTest::TearDown();
    }
    // The \"hud\" shot in Arabic becomes classic-hud-Arabic.png. The assertion sits in a helper,
    // so a failure marks the test as failed but returns only from here.
    void shoot(const std::string& what) {
        ASSERT_TRUE(ui.saveScreenshot(shotDir() / ("classic-" + what + "-" + GetParam() + ".png")));
    }

    // Held by the fixture and not by the test bodies, so TearDown() can still reach the window
    // after a test has ended.
    std::shared_ptr<ReviveCountdownWindow> revive;
    std::shared_ptr<NewBestScoreWindow> newBest;
    std::shared_ptr<ClassicGameOverWindow> gameOver;
};

TEST_P(ClassicUiScreenshotTest, Hud) {
    auto score = build<ClassicScoreDisplay>(ClassicScoreDisplay::kUrl);
    score->setPosition(130, 110);
    score->showScore(3460, false);
    score->setStreak(6, true);
    ui.root().addChild(score);
    auto badge = build<ComboStreakBadge>(ComboStreakBadge::kUrl);
    badge->setPosition(240, 250);
    badge->setStreakCount(6);
    badge->setState(ComboBadgeState::Activated);
    ui.root().addChild(badge);
    auto best = build<AnimatedNumberLabel>(AnimatedNumberLabel::kUrl);
    best->setPosition(440, 30);
    best->showValue(12840, false);
    ui.root().addChild(best);
    auto hold = build<HoldSlot>(HoldSlot::kUrl);
    hold->setPosition(40, 1040);
    ui.root().addChild(hold);
    // A second slot beside the first, so one picture shows both the open and the locked look.
    auto locked = build<HoldSlot>(HoldSlot::kUrl);
    locked->setPosition(500, 1040);
    locked->setLocked(true);
    ui.root().addChild(locked);
    // Gives the pieces time to settle, since the picture shows whatever the current frame holds.
    wait(0.6);
    shoot("hud");
}

TEST_P(ClassicUiScreenshotTest, ReviveOffer) {
    revive = ui::make<ReviveCountdownWindow>();
    revive->showOffer(false);
    // Long enough for the decline button to have appeared, so that the picture includes it.
    wait(3.2);
    shoot("revive");
}

TEST_P(ClassicUiScreenshotTest, NewBest) {
    newBest = ui::make<NewBestScoreWindow>();
    newBest->show(8200, 12840, false);
    wait(2.5);
    shoot("newbest");
}

TEST_P(ClassicUiScreenshotTest, GameOver) {
    // Four different numbers, so a value shown in the wrong row can be seen in the picture.
    // Today's best equals the score passed to show().
    model().bestScoreToday = 1460;
    model().bestScoreThisWeek = 3920;
    model().bestScoreThisMonth = 7310;
    model().bestScore = 12840;
    gameOver = ui::make<ClassicGameOverWindow>();
    gameOver->show(1460);
    wait(2.0);
    shoot("gameover");
}

// The last argument names each instance after its language, as in
// Languages/ClassicUiScreenshotTest.Hud/Arabic, in place of a bare index. Such names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ClassicUiScreenshotTest,
                         ::testing::Values("English", "Arabic"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace play::test

namespace play::test {
namespace {

using support::expectTextsFit;

using ClassicUiTextsTest = PlayUiTest;

TEST_F(ClassicUiTextsTest, EveryTextFitsInEveryLanguage) {
    device.fps = 10;
    // Five wide digits in each of the scores, to put the number fields under strain along with the
    // translated words.
    model().bestScore = 99999;
    model().bestScoreToday = 99999;
    model().bestScoreThisWeek = 99999;
    model().bestScoreThisMonth = 99999;
    for (std::string_view code : data::kLanguageCodes) {
        const std::string language(code);
        SCOPED_TRACE(language);
        // The language is switched before anything is built, and the pieces are built anew in each
        // pass, so no text from the previous language is measured.
        setLanguage(language);
        auto hold = build<HoldSlot>(HoldSlot::kUrl);
        hold->setLocked(true);
        auto score = build<ClassicScoreDisplay>(ClassicScoreDisplay::kUrl);
        score->showScore(99999, false);
        auto badge = build<ComboStreakBadge>(ComboStreakBadge::kUrl);
        badge->setStreakCount(25);
        auto best = build<AnimatedNumberLabel>(AnimatedNumberLabel::kUrl);
        best->showValue(99999, false);
        for (const auto& c : std::initializer_list<std::shared_ptr<ui::Component>>{hold, score,
                                                                                  badge, best})
            expectTextsFit(*c);
        // The badge is measured a second time without a streak, since the check above covers it
        // only with the count of 25.
        badge->setStreakCount(0);
        expectTextsFit(*badge);

        auto revive = ui::make<ReviveCountdownWindow>();
        revive->showOffer(false);
        auto newBest = ui::make<NewBestScoreWindow>();
        newBest->show(10, 99999, false);
        auto gameOver = ui::make<ClassicGameOverWindow>();
        gameOver->show(99999);
        // One wait serves all three windows, which are open together. Measured earlier, a text
        // still hidden or a number still counting up could escape the check.
        wait(3.2);  // the decline button shows, the counts end
        for (const auto& w : std::initializer_list<std::shared_ptr<ui::Window>>{revive, newBest,
                                                                               gameOver}) {
            expectTextsFit(*w);
            // Disposed before the next language, so windows do not pile up over the root from pass
            // to pass.
            w->dispose();
        }
        step();
    }
}

}  // namespace
}  // namespace play::test
