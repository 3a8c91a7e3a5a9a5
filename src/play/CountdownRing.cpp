/*
 * Plays a tick on each new value and switches a controller page at one exact value.
 */
#include "play/CountdownRing.h"

#include "ui/Controller.h"
#include "ui/Transition.h"

namespace play {

void CountdownRing::onConstruct() {
    state_ = &requireController(kStateController);
    state_->setSelectedIndex(0);
}

void CountdownRing::reset() {
    state_->setSelectedIndex(0);
}

void CountdownRing::setValue(double value) {
    ui::ProgressBar::setValue(value);
    if (ui::Transition* tick = transition(kTickTransition))
        tick->playOnce();
    // Equality, not a threshold: going from 4 to 3 switches the page, later values leave it alone.
    if (value == kHurryValue)
        state_->setSelectedIndex(1);
}

}  // namespace play
