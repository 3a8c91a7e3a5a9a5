/*
 * Binds a counting number to the label's text child at construction and passes shown values on to
 * it.
 */
#include "play/AnimatedNumberLabel.h"

#include "ui/TextField.h"

namespace play {

void AnimatedNumberLabel::onConstruct() {
    number_ = internal::CountingText(*this, *child<ui::TextField>(kTextName));
}

void AnimatedNumberLabel::showValue(int value, bool animate) {
    number_.show(value, animate);
}

}  // namespace play
