/*
 * Fills the won-round window for one showing and animates it. showComplete opens the window
 * through the base, which must succeed before the child pointers found in onContent are used, then
 * sets the goal and starts routines that run side by side. Both forward buttons give the same
 * answer, which the base delivers after the hide.
 */
#include "play/LevelCompleteWindow.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/tables/RoundTable.h"
#include "play/GemItem.h"
#include "play/StateTitleButton.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/TimerService.h"

namespace play {

void LevelCompleteWindow::showComplete(ui::Component& /*screenRoot*/, data::RoundKind kind,
                                       const std::vector<data::GemGoal>& goals,
                                       int targetScore) {
    if (!showGoalPage(kind))
        return;
    // The id read here is already that of the next round, so the model must have advanced before
    // this call. When no row is found, the hard mark stays off.
    const int following = data::TileDropGame::Instance().gameModel().currentRoundId;
    const data::RoundData* row = data::RoundTable::Instance().GetById(following);
    next_->setHardMark(row && row->difficult == 1);
    // Hidden before its routine starts, so the button cannot be seen during the delay that
    // precedes its pop.
    next_->setAlpha(0);
    // Copied into the window because the reveal routine reads the goals from this member, not from
    // the caller's reference.
    goals_ = goals;
    if (kind == data::RoundKind::CollectGems)
        ui::timers().startRoutine(gemRevealSequence(), {this});
    else
        showTargetScore(targetScore);
    ui::timers().startRoutine(buttonPopSequence(), {this});
}

void LevelCompleteWindow::markAdventureFinished() {
    // On a new window this has an effect only after showComplete, since onContent sets the
    // pointer.
    if (finished_)  // none before the first showing
        finished_->setSelectedIndex(1);
}

bool LevelCompleteWindow::isAdventureFinishedShown() const {
    return finished_ && finished_->selectedIndex() == 1;
}

void LevelCompleteWindow::onContent(ui::Component& pane) {
    finished_ = &pane.requireController("finished");
    next_ = pane.child<StateTitleButton>("body/NextButton");
    continue_ = pane.child<ui::Button>("body/ContinueButton");
    shell::setMessageTexts(pane, {{"body/title", "level_complete"},
                                     {"body/finishedText", "adventure_complete"},
                                     {"body/NextButton/hardTag/text", "level_hard"},
                                     {"body/ContinueButton", "button_continue"}});
    next_->setText(shell::message("button_next"));
    next_->onClick(lifetime(), [this] { answer(true); });
    continue_->onClick(lifetime(), [this] { answer(true); });
}

engine::Routine LevelCompleteWindow::gemRevealSequence() {
    std::vector<GemItem*> slots = fillGemRow(goals_);
    // All slots are hidden first, then shown kRevealStepSec apart: with four gems, at about 0,
    // 0.05, 0.1 and 0.15 seconds.
    for (GemItem* slot : slots)
        slot->setVisible(false);
    for (GemItem* slot : slots) {
        slot->setVisible(true);
        slot->showDone();
        co_await engine::waitSeconds(kRevealStepSec);
    }
}

engine::Routine LevelCompleteWindow::buttonPopSequence() {
    co_await engine::waitSeconds(kButtonDelaySec);
    // The small scale is set before the alpha, so the button first appears at half size and grows
    // from there.
    next_->setScale(kButtonFromScale, kButtonFromScale);
    next_->setAlpha(1);
    next_->tweenScale({1, 1}, kButtonPopSec).setEase(ui::Ease::BackOut);
    continue_->tweenScale({1, 1}, kButtonPopSec).setEase(ui::Ease::BackOut);
}

}  // namespace play
