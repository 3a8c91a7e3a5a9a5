#pragma once
// LevelCompleteWindow: shown after a won Adventure round. Repeats the goal
// (the target score, or the gem goals turning done one after another),
// offers the next round (with a hard mark when that round is hard), a second
// continue button and home, and answers true (next, continue) or false
// (home). On the finished page (markAdventureFinished) the adventure's end
// is shown and continue takes the place of next.
//
// The gem reveal and the buttons' entrance are routines on ui::timers() that
// touch this window, so they end when it is disposed.

#include <vector>

#include "engine/Routine.h"
#include "play/LevelResultWindow.h"

namespace play {

class StateTitleButton;

class LevelCompleteWindow : public LevelResultWindow {
public:
    static constexpr const char* kUrl = "ui://Main/LevelCompleteWindow";
    // The next button, a StateTitleButton whose marked page says "hard".
    static constexpr const char* kNextButtonUrl = "ui://Main/NextLevelButton";
    static constexpr double kRevealStepSec = 0.05;
    static constexpr double kButtonDelaySec = 0.3;
    static constexpr float kButtonPopSec = 1.0f;
    static constexpr float kButtonFromScale = 0.5f;

    LevelCompleteWindow() : LevelResultWindow(kUrl) {}

    // GameModel.currentRoundId must already be the following round (0 after
    // the last): the hard mark describes it.
    void showComplete(ui::Component& screenRoot, data::RoundKind kind,
                      const std::vector<data::GemGoal>& goals, int targetScore);
    void markAdventureFinished();
    bool isAdventureFinishedShown() const;

    StateTitleButton* nextButton() const { return next_; }
    ui::Button* continueButton() const { return continue_; }

protected:
    void onContent(ui::Component& pane) override;

private:
    engine::Routine gemRevealSequence();
    engine::Routine buttonPopSequence();

    std::vector<data::GemGoal> goals_;
    StateTitleButton* next_ = nullptr;  // owned by the content pane
    ui::Button* continue_ = nullptr;
    ui::Controller* finished_ = nullptr;
};

}  // namespace play
