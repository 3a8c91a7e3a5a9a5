#pragma once
// A fixture for the Adventure screen: the play screens' fixture opening an
// Adventure screen whose fields the tests read, on a player past the guide
// in adventure 1 of the shipped tables.

#include <string>
#include <vector>

#include "PlayScreenTestEnv.h"
#include "data/GameModel.h"
#include "data/save/SavedRounds.h"
#include "engine/App.h"
#include "engine/SoundClips.h"
#include "shell/SceneNames.h"
#include "play/GemItem.h"
#include "play/ItemButton.h"
#include "play/JourneyPlayViewController.h"
#include "play/GetItemByAdWindow.h"
#include "play/LevelCompleteWindow.h"
#include "play/LevelFailedWindow.h"
#include "play/LevelTargetIntroWindow.h"
#include "play/RoundGoalWindow.h"
#include "play/UnlockByAdWindow.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/art/PictureAddress.h"
#include "ui/Window.h"

namespace play::test {

class TestJourney final : public JourneyPlayViewController {
public:
    using JourneyPlayViewController::AddScore;
    using JourneyPlayViewController::Board;
    using JourneyPlayViewController::BoardPanel;
    using JourneyPlayViewController::BuildBoardState;
    using JourneyPlayViewController::ComboNum;
    using JourneyPlayViewController::EliminateTimes;
    using JourneyPlayViewController::GoalProgress;
    using JourneyPlayViewController::InputEnabled;
    using JourneyPlayViewController::NonEliminateTimes;
    using JourneyPlayViewController::OnItemButtonClicked;
    using JourneyPlayViewController::PauseMenu;
    using JourneyPlayViewController::PreviewCells;
    using JourneyPlayViewController::ReviveTimes;
    using JourneyPlayViewController::RoundEnded;
    using JourneyPlayViewController::Tray;
    using JourneyPlayViewController::completeWindow;
    using JourneyPlayViewController::failedWindow;
    using JourneyPlayViewController::gemCounterList;
    using JourneyPlayViewController::activityId_;
    using JourneyPlayViewController::gemCountersLeft;
    using JourneyPlayViewController::gemGoals;
    using JourneyPlayViewController::gemGoalsLeft;
    using JourneyPlayViewController::getGemTarget;
    using JourneyPlayViewController::getScore;
    using JourneyPlayViewController::goalKind;
    using JourneyPlayViewController::goalWindow;
    using JourneyPlayViewController::introWindow;
    using JourneyPlayViewController::isRoundOver;
    using JourneyPlayViewController::itemByAdWindow;
    using JourneyPlayViewController::itemModeController;
    using JourneyPlayViewController::openPauseMenu;
    using JourneyPlayViewController::restartRound;
    using JourneyPlayViewController::reviveWindow;
    using JourneyPlayViewController::rotateButton;
    using JourneyPlayViewController::roundId_;
    using JourneyPlayViewController::roundLive_;
    using JourneyPlayViewController::roundOver;
    using JourneyPlayViewController::saveGame;
    using JourneyPlayViewController::scoreBar;
    using JourneyPlayViewController::scorePlacement;
    using JourneyPlayViewController::score_;
    using JourneyPlayViewController::startRound;
    using JourneyPlayViewController::superShapeButton;
    using JourneyPlayViewController::swapButton;
    using JourneyPlayViewController::targetScore;
    using JourneyPlayViewController::uiRoot;

    void move() {
        ui::InputEvent e;
        onTouchMove(e);
    }
    void endRound(bool won) { startRoutine(roundOver(won)); }
    // The score animation of a drop that cleared no line but sent `gems`.
    void animate(std::vector<board::CollectFlyInfo> gems) {
        startRoutine(playScoreAnimation(DropPosition, ScoreData{}, ui::art::colorAddress(1), {}, {},
                                        std::move(gems)));
    }
    // What the board records for a gem of `kind` on cell (x, y) when its
    // line is cleared.
    board::CollectFlyInfo gemRecord(int kind, int x, int y) {
        board::CollectFlyInfo r;
        r.startPos = boardToRoot(Board->GetCell(x, y)->GetPosition());
        const auto target = getGemFlyTarget(kind);
        EXPECT_TRUE(target.has_value()) << "a counter of gem " << kind;
        if (target) {
            r.targetPos = target->position;
            r.targetSize = target->size;
        }
        r.iconUrl = ui::art::gemIconAddress(kind);
        r.gemKind = kind;
        return r;
    }
};

class JourneyTest : public PlayScreenTest<TestJourney> {
protected:
    JourneyTest() = default;
    explicit JourneyTest(bool render) : PlayScreenTest(render) {}

    void SetUp() override {
        PlayScreenTest::SetUp();
        SetUpModel();
        // Where the screen leaves to: empty scenes that note their load.
        for (const char* name : {shell::scenes::kAdventureMap, shell::scenes::kAdventurePlay,
                                 shell::scenes::kHome})
            app->registerScene(name, [this, name](engine::App&) { loadedScene_ = name; });
    }
    // The scene loaded since the screen opened, waiting up to two seconds
    // for one; empty when none. The screen is gone with a load.
    std::string sceneLoaded() {
        for (int i = 0; i < 240 && loadedScene_.empty(); ++i)
            step();
        if (!loadedScene_.empty()) {
            object_ = nullptr;
            screen_ = nullptr;
        }
        return loadedScene_;
    }
    // The player of these tests, in the model now in use.
    void SetUpModel() {
        data::GameModel& m = model();
        m.guideCompleted.set(1);
        m.activityId.set(1);
        m.playMode = data::PlayMode::Adventure;
    }

    // Opens round `roundId` of adventure 1; with `playIntro` the intro runs
    // to its end, so the round has started.
    TestJourney& openRound(int roundId, bool playIntro = true) {
        model().currentRoundId.set(roundId);
        loadedScene_.clear();
        TestJourney& screen = open();
        // The screen asks for 120 frames a second; drawn tests take fewer.
        if (framesPerSecond > 0)
            device.fps = framesPerSecond;
        if (playIntro)
            wait(3);
        return screen;
    }

    // Gem icons flying on the UI root.
    int flyers() {
        int n = 0;
        for (const auto& c : ui.root().children())
            if (auto* l = dynamic_cast<ui::Loader*>(c.get()); l && l->url().find("gem") != std::string::npos)
                ++n;
        return n;
    }

    int framesPerSecond = 0;  // 0: the screen's own rate
    std::string loadedScene_;
    bool saved() const { return data::SavedRounds::Exists(data::PlayMode::Adventure); }
};

}  // namespace play::test
