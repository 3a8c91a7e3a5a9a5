// Draws every Adventure window and the HUD pieces headless, in English and in
// Arabic, and saves them as PNG files under play-shots/ in the build
// directory, for looking at.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdventureUiTestEnv.h"
#include "play/GemItem.h"
#include "play/GetItemByAdWindow.h"
#include "play/ItemButton.h"
#include "play/LevelCompleteWindow.h"
#include "play/LevelFailedWindow.h"
#include "play/LevelTargetIntroWindow.h"
#include "play/RoundGoalWindow.h"
#include "play/ScoreTargetBar.h"
#include "play/UnlockByAdWindow.h"
#include "ui/Factory.h"
#include "ui/Graph.h"
#include "ui/Image.h"
#include "ui/List.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

using data::GemGoal;
using data::RoundKind;

const std::vector<GemGoal> kGoals = {{2, 12}, {5, 8}, {99, 3}};

class AdventureWindowsScreenshot : public AdventureUiTest,
                                   public ::testing::WithParamInterface<const char*> {
protected:
    // The flag turns rendering on in the base fixture; without a rendered frame there would be
    // nothing to save.
    AdventureWindowsScreenshot() : AdventureUiTest(true) {}

    void SetUp() override {
        AdventureUiTest::SetUp();
        device.setTargetFrameRate(20);  // every frame renders: fewer of them
        // Set before the HUD and the windows are built, so that their texts are in the tested
        // language from the start.
        setLanguage(GetParam());
        dir = shotDir() / "play-shots";
        // Does nothing if the directory is left from an earlier run; pictures with the same name
        // are then written again.
        std::filesystem::create_directories(dir);
        // Stands for the play screen behind the windows: its colour, the
        // board, and a HUD with gem slots, the score bar and item buttons.
        auto bg = ui::make<ui::Graph>();
        // The background is added first so that the board, the HUD and the windows lie over it.
        bg->setSize(720, 1280);
        bg->setFillColor({74, 96, 168, 255});
        screen->addChild(bg);
        auto board = ui::make<ui::Image>();
        board->setUrl("ui://Art/board");
        // Centred across the 720 wide screen: 25 + 670 leaves 25 on the right. The HUD row below
        // does the same with 60 + 600 + 60.
        board->setPosition(25, 360);
        board->setSize(670, 670);
        screen->addChild(board);
        hud = ui::make<ui::List>();
        hud->setLayout(ui::ListLayout::Row);
        hud->setAlign(ui::ListAlign::Center);
        hud->setGap(12);
        hud->setPosition(60, 140);
        hud->setSize(600, 120);
        screen->addChild(hud);
        bar = place<ScoreTargetBar>(ScoreTargetBar::kUrl);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use *bar
        // without checking it.
        ASSERT_TRUE(bar);
        bar->setPosition(110, 280);
    }

    // The language is part of the file name, as in advui-intro-gems-English.png, so the two runs
    // don't overwrite each other.
    void shot(const std::string& name) {
        const auto file = dir / ("advui-" + name + "-" + GetParam() + ".png");
        ASSERT_TRUE(ui.saveScreenshot(file)) << file;
        // A file can be saved and still hold next to nothing, so a minimum size is asked for too.
        // The assertion above comes first because file_size() throws when the file doesn't exist.
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
    }
    // Replaces the slots with one for each goal. The static_cast relies on kHudUrl building a
    // GemItem. The counts start at alpha 0, so a test that needs them visible without an intro has
    // to raise the alpha itself.
    void hudSlots(const std::vector<GemGoal>& goals) {
        hud->removeChildren(true);
        for (const GemGoal& g : goals) {
            auto* s = static_cast<GemItem*>(hud->addItemFromPool(GemItem::kHudUrl));
            s->setCount(g.count);
            s->setGemType(g.gemKind);
            s->setCountAlpha(0);
        }
    }

    std::filesystem::path dir;
    std::shared_ptr<ui::List> hud;
    std::shared_ptr<ScoreTargetBar> bar;
};

TEST_P(AdventureWindowsScreenshot, IntroWindowShowsTheGoalBeforeItFlies) {
    hudSlots(kGoals);
    auto intro = ui::make<LevelTargetIntroWindow>();
    intro->showIntro(*screen, RoundKind::CollectGems, kGoals, 0, *hud, *bar);
    // The waits add up from the showing: the goal at rest at 0.75 s, its gems in flight at 1.0 s,
    // and the HUD alone at 2.5 s.
    wait(0.75);
    shot("intro-gems");
    wait(0.25);
    shot("intro-gems-flying");
    wait(1.5);
    shot("hud-after-intro");
    intro->dispose();

    auto score = ui::make<LevelTargetIntroWindow>();
    // The bar gets the same 2500 that the intro announces, so the picture shows one consistent
    // round.
    bar->setTarget(2500);
    score->showIntro(*screen, RoundKind::Score, {}, 2500, *hud, *bar);
    wait(0.75);
    shot("intro-score");
    score->dispose();
}

TEST_P(AdventureWindowsScreenshot, GoalWindowCelebratesTheGoal) {
    auto goal = ui::make<RoundGoalWindow>();
    goal->ShowGoal(*screen, RoundKind::Score, {}, 1500);
    wait(0.55);
    shot("goal-score");
    wait(0.45);
    shot("goal-clip");
    // Brings the first showing to 2.0 seconds before the same window is used again, now with gems
    // in place of the score.
    wait(1.0);
    goal->ShowGoal(*screen, RoundKind::CollectGems, kGoals, 0);
    wait(0.5);
    shot("goal-gems");
    goal->dispose();
}

TEST_P(AdventureWindowsScreenshot, ResultWindows) {
    model().currentRoundId = 6;  // a hard round follows
    auto complete = ui::make<LevelCompleteWindow>();
    complete->showComplete(*screen, RoundKind::CollectGems, kGoals, 0);
    wait(1.5);
    shot("complete-gems-hard-next");
    // The same window is shown again right away, so it is hidden without the closing animation,
    // which would otherwise need a wait.
    complete->hideImmediately();
    // Set back so that the hard round notice doesn't carry over into the second picture.
    model().currentRoundId = 0;
    complete->showComplete(*screen, RoundKind::Score, {}, 3200);
    // Called once the window is up: it changes a window that is already showing.
    complete->markAdventureFinished();
    wait(1.5);
    shot("complete-finished");
    complete->dispose();

    auto failed = ui::make<LevelFailedWindow>();
    failed->showFailed(*screen, RoundKind::CollectGems, kGoals, 0);
    wait(0.5);
    shot("failed-gems");
    failed->hideImmediately();
    failed->showFailed(*screen, RoundKind::Score, {}, 1800);
    wait(0.5);
    shot("failed-score");
    failed->dispose();
}

TEST_P(AdventureWindowsScreenshot, RewardOffers) {
    auto revive = ui::make<UnlockByAdWindow>();
    revive->show(AdUnlockKind::Revive, 0);
    wait(0.5);
    shot("unlock-revive");
    // Each offer is disposed before the next is made, so a picture holds one window only.
    revive->dispose();
    auto hold = ui::make<UnlockByAdWindow>();
    hold->show(AdUnlockKind::UnlockHold, 0);
    wait(0.5);
    shot("unlock-hold");
    hold->dispose();
    auto item = ui::make<GetItemByAdWindow>();
    item->show(1, 0);
    wait(0.5);
    shot("get-item-swap");
    item->dispose();
}

TEST_P(AdventureWindowsScreenshot, HudPieces) {
    hudSlots({{1, 5}, {3, 1}, {6, 2}});
    auto* done = static_cast<GemItem*>(hud->itemAt(1));
    // hudSlots() left the counts invisible, and no intro runs here to bring them in.
    for (int i = 0; i < 3; ++i)
        static_cast<GemItem*>(hud->itemAt(i))->setCountAlpha(1);
    // A count of 0 puts the middle slot into its finished look, between two that still have gems
    // to collect.
    done->setCount(0);
    static_cast<GemItem*>(hud->itemAt(2))->playCollectPulse();
    bar->setTarget(1000);
    bar->targetText()->setAlpha(1);
    // 640 of 1000, so the bar is drawn 64 percent of the way to its target.
    bar->setValue(640);
    struct Look {
        const char* url;
        bool unlocked;
        int stock, uses;
        bool armed;
    };
    // Three different looks: unlocked with stock and armed, unlocked with no stock, and locked
    // although 2 are in stock.
    const Look looks[] = {{ItemButton::kRotateUrl, true, 2, 5, true},
                          {ItemButton::kSwapUrl, true, 0, 5, false},
                          {ItemButton::kSuperShapeUrl, false, 2, 5, false}};
    // The buttons stand 160 apart, at x = 150, 310 and 470.
    float x = 150;
    for (const auto& l : looks) {
        auto b = place<ItemButton>(l.url);
        ASSERT_TRUE(b);
        b->setPosition(x, 1080);
        b->setUnlocked(l.unlocked);
        b->setCount(l.stock);
        b->setUsesLeft(l.uses);
        b->setSelected(l.armed);
        if (l.armed)
            b->startHighlight();
        x += 160;
    }
    // Short on purpose: the collect pulse and the highlight have just begun, and a longer wait
    // could miss the pulse.
    wait(0.15);
    shot("hud");
}

// The value goes to setLanguage() and into the file names. Five tests and two languages make ten
// runs.
INSTANTIATE_TEST_SUITE_P(Languages, AdventureWindowsScreenshot,
                         ::testing::Values("English", "Arabic"));

}  // namespace
}  // namespace play::test
