/*
 * Binds the parts of a modal progress dialog and turns its two buttons into one yes-or-no answer.
 * onInit looks the parts up, ShowProgress puts a round kind and a counter on them, and both
 * buttons end in close, which sends the answer through onClosed. A failed bind can leave part
 * pointers null, so ShowProgress tests them before use.
 */
#include "play/ChallengeProgressDialog.h"

#include "data/MessageFormat.h"
#include "shell/WindowContent.h"
#include "shell/WindowNames.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/TextField.h"

namespace play {

void ChallengeProgressDialog::onInit() {
    if (!shell::setContentFrom(*this, kContentUrl))
        return;
    shell::PopupWindow::onInit();
    center();
    setModal(true);
    playSounds = true;
    ui::Component& content = *contentPane();
    const bool found = shell::findChildren([&] {
        kindPage_ = &content.requireController(kKindController);
        progressText_ = content.child<ui::TextField>(kProgressText);
        retryButton_ = content.child<ui::Button>(kRetryButton);
        closeButton_ = content.child<ui::Button>(shell::names::kClose);
        shell::setMessageTexts(content, {{"body/title", "challenge_retry_title"},
                                         {"body/text", "challenge_retry_text"},
                                         {"body/kindClear", "challenge_kind_clear"},
                                         {"body/kindCollect", "challenge_kind_collect"},
                                         {"body/kindScore", "challenge_kind_score"},
                                         {kRetryButton, "button_retry"}});
    });
    // Both button pointers are used unchecked below, so findChildren has to report success first.
    if (!found)
        return;
    retryButton_->onClick(lifetime(), [this] { OnRetry(); });
    closeButton_->onClick(lifetime(), [this] { OnClose(); });
}

void ChallengeProgressDialog::ShowProgress(int kindIndex, int done, int total) {
    show();
    if (kindPage_)
        kindPage_->setSelectedIndex(kindIndex);
    // With done 2 and total 5 the field reads 2/5.
    if (progressText_)
        progressText_->setText(data::FormatMessage(kProgressFormat, done, total));
}

void ChallengeProgressDialog::close(bool retry) {
    // hide() below runs before onClosed, so a second press during the closing stops at this test.
    if (!isShowing() || isHiding())
        return;
    hide();
    onClosed(retry);
}

}  // namespace play
