/*
 * Writes a title to two texts through setText and holds the hard mark solely as the controller's
 * page, with no field of its own.
 */
#include "play/StateTitleButton.h"

#include "ui/Controller.h"
#include "ui/TextField.h"

namespace play {

void StateTitleButton::onConstruct() {
    ui::Button::onConstruct();
    stateController_ = &requireController(kStateController);
    secondTitle_ = child<ui::TextField>(kSecondTitleName);
}

void StateTitleButton::setText(std::string text) {
    // Copied here first, since the next line moves the string away.
    secondTitle_->setText(text);
    setTitle(std::move(text));
}

void StateTitleButton::setHardMark(bool marked) {
    stateController_->setSelectedIndex(marked ? 1 : 0);
}

bool StateTitleButton::hasHardMark() const {
    return stateController_->selectedIndex() == 1;
}

}  // namespace play
