#include "shell/StateLabel.h"

#include "engine/Image.h"
#include "ui/Controller.h"
#include "ui/TextField.h"

namespace shell {

void StateLabel::onConstruct() {
    stateController_ = controller(kControllerName);
}

void StateLabel::SetLabelState(LabelState state) {
    if (stateController_)
        stateController_->setSelectedIndex(static_cast<int>(state));
    ui::TextField* title = titleField();
    if (!title)
        return;
    engine::Color colour{255, 255, 255, 255};
    // A colour text that does not parse leaves the title as it was.
    if (state == LabelState::Active || engine::parseColor(kDimTitleColor, colour))
        title->setColor(colour);
}

}  // namespace shell
