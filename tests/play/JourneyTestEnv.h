#pragma once
// A fixture for the Adventure screen: the play screens' fixture opening an
// Adventure screen whose fields the tests read, on a player past the guide
// in adventure 1 of the shipped tables.

#include <string>
#include <vector>

#include "PlayScreenTestEnv.h"
#include "data/GameModel.h"
#include "data/save/SavedRounds.h"
#include "play/GemItem.h"
#include "play/ItemButton.h"
#include "play/JourneyPlayViewController.h"
#include "play/LevelTargetIntroWindow.h"
#include "ui/List.h"
#include "ui/Window.h"

namespace play::test {

class TestJourney final : public JourneyPlayViewController {
public:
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
    using JourneyPlayViewController::gemCountersLeft;
    using JourneyPlayViewController::gemGoalsLeft;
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
};

class JourneyTest : public PlayScreenTest<TestJourney> {
protected:
    JourneyTest() = default;
    explicit JourneyTest(bool render) : PlayScreenTest(render) {}

    void SetUp() override {
        PlayScreenTest::SetUp();
        data::GameModel& m = model();
        m.guideCompleted.set(1);
        m.activityId.set(1);
        m.playMode = data::PlayMode::Adventure;
    }

    // Opens round `roundId` of adventure 1; with `playIntro` the intro runs
    // to its end, so the round has started.
    TestJourney& openRound(int roundId, bool playIntro = true) {
        model().currentRoundId.set(roundId);
        TestJourney& screen = open();
        // The screen asks for 120 frames a second; drawn tests take fewer.
        if (framesPerSecond > 0)
            device.fps = framesPerSecond;
        if (playIntro)
            wait(3);
        return screen;
    }

    int framesPerSecond = 0;  // 0: the screen's own rate
    bool saved() const { return data::SavedRounds::Exists(data::PlayMode::Adventure); }
};

}  // namespace play::test
