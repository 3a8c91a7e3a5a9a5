/*
 * Writes a day's count and keeps its state in the package's state controller, with no copy in the
 * class.
 */
#include "meta/SignInDayCell.h"

#include "data/MessageFormat.h"
#include "meta/internal/Packages.h"
#include "ui/Controller.h"
#include "ui/TextField.h"

namespace meta {

void SignInDayCell::onConstruct() {
    countText_ = child<ui::TextField>("count");
    stateController_ = &requireController("state");
}

void SignInDayCell::SetCount(int count) {
    countText_->setText(data::FormatMessage(internal::kCountFormat, count));
}

void SignInDayCell::SetState(SignInDayState state) {
    // The enum's values are the page indexes, so Claimed selects page 2; state() casts back the
    // same way.
    stateController_->setSelectedIndex(static_cast<int>(state));
}

SignInDayState SignInDayCell::state() const {
    return static_cast<SignInDayState>(stateController_->selectedIndex());
}

}  // namespace meta
