/*
 * Keeps the stored target, the bar's maximum and the visible number in step through setTarget,
 * once construction has found the text.
 */
#include "play/ScoreTargetBar.h"

#include "data/MessageFormat.h"
#include "ui/TextField.h"

namespace play {

void ScoreTargetBar::onConstruct() {
    targetText_ = child<ui::TextField>(kTargetName);
}

void ScoreTargetBar::setTarget(int target) {
    target_ = target;
    setMax(target);
    targetText_->setText(data::FormatMessage("{0}", target));
}

}  // namespace play
