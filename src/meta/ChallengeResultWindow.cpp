#include "meta/ChallengeResultWindow.h"

#include "meta/internal/Texts.h"
#include "shell/WindowNames.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/TimerService.h"
#include "ui/Transition.h"

namespace meta {

void ChallengeResultWindow::onInit() {
    setContentPane(ui::createObject(kContentUrl));
    shell::PopupWindow::onInit();
    center();
    setModal(true);
    playSounds = true;

    ui::Component& content = *contentPane();
    kindPage_ = content.controller("kind");
    dayDonePage_ = content.controller("dayDone");
    if (!kindPage_ || !dayDonePage_)
        throw ui::MissingChildError(std::string(kContentUrl) +
                                    ": the controllers 'kind' and 'dayDone'");
    continueButton_ = content.child<ui::Button>("body/continue");
    closeButton_ = content.child<ui::Button>(shell::names::kClose);
    dismissButton_ = content.child<ui::Button>("body/dismiss");
    internal::setMessageText(content, "body/kindClear", "challenge_kind_clear");
    internal::setMessageText(content, "body/kindCollect", "challenge_kind_collect");
    internal::setMessageText(content, "body/kindScore", "challenge_kind_score");
    internal::setMessageText(content, "body/kindDone", "challenge_kind_done");
    internal::setMessageText(content, "body/dayDone", "challenge_day_complete");
    internal::setMessageText(content, "body/continue", "button_continue");
    internal::setMessageText(content, "body/dismiss", "button_ok");

    continueButton_->onClick(lifetime(), [this] { Close(true); });
    closeButton_->onClick(lifetime(), [this] { Close(false); });
    dismissButton_->onClick(lifetime(), [this] { Close(false); });
}

void ChallengeResultWindow::ShowResult(data::RoundKind kind, bool dayDone) {
    show();
    kindPage_->setSelectedIndex(static_cast<int>(kind) - static_cast<int>(data::RoundKind::DailyClear));
    dayDonePage_->setSelectedIndex(dayDone ? 1 : 0);
    contentPane()->setVisible(false);
    ui::timers().once(*this, "reveal", kRevealDelaySec, [this] { Reveal(); });
}

void ChallengeResultWindow::Reveal() {
    ui::Component& content = *contentPane();
    content.setVisible(true);
    if (ui::Transition* t = content.transition(kRevealTransition))
        t->play();
}

void ChallengeResultWindow::Close(bool continueDay) {
    hide();
    onClosed(continueDay);
}

}  // namespace meta
