#include "play/ScoreTargetBar.h"

#include "play/internal/MessageText.h"
#include "ui/TextField.h"

namespace play {

void ScoreTargetBar::onConstruct() {
    targetText_ = child<ui::TextField>(kTargetName);
}

void ScoreTargetBar::setTarget(int target) {
    target_ = target;
    setMax(target);
    targetText_->setText(internal::countText(target));
}

}  // namespace play
