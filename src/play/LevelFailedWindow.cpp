/*
 * Shows the lost round's goal at once, with no routines, and turns the retry button into a true
 * answer for the base to deliver.
 */
#include "play/LevelFailedWindow.h"

#include "shell/WindowContent.h"
#include "ui/Button.h"

namespace play {

void LevelFailedWindow::showFailed(ui::Component& /*screenRoot*/, data::RoundKind kind,
                                   const std::vector<data::GemGoal>& goals, int targetScore) {
    // Leaves the goal untouched when the window did not open; otherwise the base has set up the
    // list and text used below.
    if (!showGoalPage(kind))
        return;
    goals_ = goals;
    if (kind == data::RoundKind::CollectGems)
        fillGemRow(goals_);
    else
        showTargetScore(targetScore);
}

void LevelFailedWindow::onContent(ui::Component& pane) {
    retry_ = pane.child<ui::Button>("body/RetryButton");
    shell::setMessageTexts(pane, {{"body/title", "level_failed"},
                                     {"body/subtitle", "level_try_again"},
                                     {"body/RetryButton", "button_retry"}});
    retry_->onClick(lifetime(), [this] { answer(true); });
}

}  // namespace play
