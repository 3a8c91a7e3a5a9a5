/*
 * Runs the cycle of one showing: showGoalPage opens the window and clears the old answer, answer
 * records a choice and starts the hide, and onHide reports it. The flag answered_ separates a hide
 * caused by a button from any other, which reports nothing.
 */
#include "play/LevelResultWindow.h"

#include "data/MessageFormat.h"
#include "play/GemItem.h"
#include "play/internal/WindowContent.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/List.h"
#include "ui/TextField.h"

namespace play {

void LevelResultWindow::onInit() {
    ui::Component& pane = initContent(url_, true);
    kind_ = &pane.requireController("kind");
    score_ = pane.child<ui::TextField>("body/ScoreText");
    gemList_ = pane.child<ui::List>("body/GemList");
    home_ = pane.child<ui::Button>("body/HomeButton");
    internal::applyReadingDirection(*home_);
    shell::setMessageTexts(pane, {{"body/goalCaption", "level_goal_title"},
                                     {"body/HomeButton", "button_home"}});
    home_->onClick(lifetime(), [this] { answer(false); });
    onContent(pane);
}

void LevelResultWindow::onHide() {
    PlayWindow::onHide();
    if (!answered_)
        return;
    // Cleared before the callback, so a handler that shows this window again starts from a clean
    // flag.
    answered_ = false;
    onResult(result_);
}

bool LevelResultWindow::showGoalPage(data::RoundKind kind) {
    if (!open())
        return false;
    answered_ = false;
    // The enum value is the page index, so RoundKind and the controller's pages must keep the same
    // order.
    kind_->setSelectedIndex(static_cast<int>(kind));
    return true;
}

std::vector<GemItem*> LevelResultWindow::fillGemRow(const std::vector<data::GemGoal>& goals) {
    return GemItem::fillList(*gemList_, GemItem::kRowUrl, goals);
}

void LevelResultWindow::showTargetScore(int targetScore) {
    score_->setText(data::FormatMessage("{0}", targetScore));
}

void LevelResultWindow::answer(bool value) {
    // If home is tapped and next follows during the closing animation, result_ stays false.
    if (!isShowing() || isClosing())
        return;
    answered_ = true;
    result_ = value;
    hide();
}

}  // namespace play
