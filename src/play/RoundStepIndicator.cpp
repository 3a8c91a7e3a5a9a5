/*
 * Mirrors a step number onto a controller page, keeping the number as given even when no page
 * matches it.
 */
#include "play/RoundStepIndicator.h"

#include "ui/Controller.h"

namespace play {

void RoundStepIndicator::onConstruct() {
    stepPage_ = &requireController(kStepController);
}

void RoundStepIndicator::SetStep(int step) {
    step_ = step;
    stepPage_->setSelectedIndex(step);
}

}  // namespace play
