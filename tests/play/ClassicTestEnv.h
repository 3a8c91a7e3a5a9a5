#pragma once
// A fixture for the Classic screen: the play screens' fixture opening a
// Classic screen whose fields the tests read.

#include "PlayScreenTestEnv.h"
#include "data/save/SavedRounds.h"
#include "play/ClassicPlayViewController.h"

namespace play::test {

class TestClassic final : public ClassicPlayViewController {
public:
    using ClassicPlayViewController::BeginnerGuideStep;
    using ClassicPlayViewController::BestAtStart;
    using ClassicPlayViewController::BestScoreLabel;
    using ClassicPlayViewController::Board;
    using ClassicPlayViewController::BoardPanel;
    using ClassicPlayViewController::ComboBadge;
    using ClassicPlayViewController::ComboNum;
    using ClassicPlayViewController::EliminateTimes;
    using ClassicPlayViewController::GameOverWindow;
    using ClassicPlayViewController::GuideHand;
    using ClassicPlayViewController::InputEnabled;
    using ClassicPlayViewController::NewBestWindow;
    using ClassicPlayViewController::NonEliminateTimes;
    using ClassicPlayViewController::PauseButton;
    using ClassicPlayViewController::PauseMenu;
    using ClassicPlayViewController::PreviewCells;
    using ClassicPlayViewController::RecordCelebrated;
    using ClassicPlayViewController::ReviveTimes;
    using ClassicPlayViewController::ReviveWindow;
    using ClassicPlayViewController::RoundEnded;
    using ClassicPlayViewController::ScoreDisplay;
    using ClassicPlayViewController::ShareTimes;
    using ClassicPlayViewController::Tray;
    using ClassicPlayViewController::buildBoardState;
    using ClassicPlayViewController::openPauseMenu;
    using ClassicPlayViewController::refreshComboBadge;
    using ClassicPlayViewController::roundOver;
    using ClassicPlayViewController::scorePlacement;
    using ClassicPlayViewController::score_;
    using ClassicPlayViewController::setScore;
    using ClassicPlayViewController::startRound;
    using ClassicPlayViewController::uiRoot;

    void move() {
        ui::InputEvent e;
        onTouchMove(e);
    }
    void endRound() { startRoutine(roundOver(false)); }
};

class ClassicTest : public PlayScreenTest<TestClassic> {
protected:
    ClassicTest() = default;
    explicit ClassicTest(bool render) : PlayScreenTest(render) {}

    // Closes the screen and drops the game it saved, so the next opens anew.
    void closeAndForget() {
        close();
        data::SavedRounds::Delete(data::PlayMode::Classic);
    }
    bool saved() const { return data::SavedRounds::Exists(data::PlayMode::Classic); }
};

}  // namespace play::test
