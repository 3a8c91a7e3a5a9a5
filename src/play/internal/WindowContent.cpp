/*
 * Maps the UI's right-to-left setting to a page index on the component's direction controller.
 */
#include "play/internal/WindowContent.h"

#include "ui/Component.h"
#include "ui/Controller.h"
#include "ui/Settings.h"

namespace play::internal {

void applyReadingDirection(ui::Component& component) {
    component.requireController(kDirectionController)
        .setSelectedIndex(ui::settings().rightToLeft ? 1 : 0);
}

}  // namespace play::internal
