/*
 * Maps a kind's total and done count to controller pages and passes the start button's click on as
 * onStart. SetTotal leaves the progress page alone, so a SetDone has to follow it.
 */
#include "meta/ChallengeRoundRow.h"

#include "ui/Button.h"
#include "meta/internal/RightToLeft.h"
#include "ui/Controller.h"
#include "ui/Settings.h"

namespace meta {

void ChallengeRoundRow::onConstruct() {
    progress_ = &requireController("progress");
    layout_ = &requireController("layout");
    startButton_ = child<ui::Button>("start");
    startButton_->onClick(lifetime(), [this] { onStart.emit(); });
    if (ui::settings().rightToLeft)
        internal::mirrorChildren(*this);
}

void ChallengeRoundRow::SetTotal(int total) {
    total_ = total;
    layout_->setSelectedIndex(total == 1 ? 0 : 1);
}

void ChallengeRoundRow::SetDone(int done) {
    if (done > total_)
        return;
    done_ = done;
    // With a total of 3, 2 done shows page 2 and 3 done page 3; with a total of 1, 1 done goes
    // straight to page 3.
    progress_->setSelectedIndex(done == total_ ? kCompletePage : done);
}

}  // namespace meta
