#include "play/StateTitleButton.h"

#include "ui/Controller.h"
#include "ui/TextField.h"

namespace play {

void StateTitleButton::onConstruct() {
    state_ = &requireController(kStateController);
    secondTitle_ = child<ui::TextField>(kSecondTitleName);
    secondTitle_->setText(title());
}

void StateTitleButton::setText(std::string text) {
    secondTitle_->setText(text);
    setTitle(std::move(text));
}

void StateTitleButton::setHardMark(bool marked) {
    state_->setSelectedIndex(marked ? 1 : 0);
}

bool StateTitleButton::hasHardMark() const {
    return state_->selectedIndex() == 1;
}

}  // namespace play
