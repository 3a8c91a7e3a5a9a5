/*
 * Announces a finished kind of rounds and reports the player's choice. ShowResult sets the two
 * controllers while the content is hidden and starts a timer, whose Reveal makes the content
 * visible and plays its transition. All three buttons end in Close, which differs only in the flag
 * it passes on: continue gives true, close and dismiss give false.
 */
#include "meta/ChallengeResultWindow.h"

#include "shell/WindowNames.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/TimerService.h"
#include "ui/Transition.h"

namespace meta {

void ChallengeResultWindow::onInit() {
    shell::requireContentFrom(*this, kContentUrl);
    shell::PopupWindow::onInit();
    center();
    setModal(true);
    playSounds = true;

    ui::Component& content = *contentPane();
    kindPage_ = &content.requireController("kind");
    dayDonePage_ = &content.requireController("dayDone");
    continueButton_ = content.child<ui::Button>("body/continue");
    closeButton_ = content.child<ui::Button>(shell::names::kClose);
    dismissButton_ = content.child<ui::Button>("body/dismiss");
    shell::setMessageTexts(content, {{"body/kindClear", "challenge_kind_clear"},
                                     {"body/kindCollect", "challenge_kind_collect"},
                                     {"body/kindScore", "challenge_kind_score"},
                                     {"body/kindDone", "challenge_kind_done"},
                                     {"body/dayDone", "challenge_day_complete"},
                                     {"body/continue", "button_continue"},
                                     {"body/dismiss", "button_ok"}});

    continueButton_->onClick(lifetime(), [this] { Close(true); });
    closeButton_->onClick(lifetime(), [this] { Close(false); });
    dismissButton_->onClick(lifetime(), [this] { Close(false); });
}

void ChallengeResultWindow::ShowResult(data::RoundKind kind, bool dayDone) {
    show();
    // The offset from DailyClear turns the kind into a page: DailyClear gives page 0. This relies
    // on clear, collect and score being consecutive in the enum and in the same order as the
    // pages.
    kindPage_->setSelectedIndex(static_cast<int>(kind) - static_cast<int>(data::RoundKind::DailyClear));
    dayDonePage_->setSelectedIndex(dayDone ? 1 : 0);
    // Only the content is hidden; the window itself is already on show during the delay.
    contentPane()->setVisible(false);
    ui::timers().once(*this, "reveal", kRevealDelaySec, [this] { Reveal(); });
}

void ChallengeResultWindow::Reveal() {
    ui::Component& content = *contentPane();
    content.setVisible(true);
    // The transition is optional: without it the content simply appears.
    if (ui::Transition* t = content.transition(kRevealTransition))
        t->play();
}

void ChallengeResultWindow::Close(bool continueDay) {
    // Hiding comes first, so the handler of onClosed runs after the window has been told to close.
    hide();
    onClosed(continueDay);
}

}  // namespace meta
