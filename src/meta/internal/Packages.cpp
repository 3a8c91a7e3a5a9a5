/*
 * Gives a window its content pane, makes it full screen and modal, and returns the pane so the
 * caller can look up children.
 */
#include "meta/internal/Packages.h"

#include <string>

#include "shell/WindowContent.h"
#include "ui/Component.h"
#include "ui/Factory.h"
#include "ui/Window.h"

namespace meta::internal {

ui::Component& setFullScreenContent(ui::Window& window, const char* url) {
    ui::Component& pane = shell::requireContentFrom(window, url);
    window.makeFullScreen();
    window.setModal(true);
    return pane;
}

}  // namespace meta::internal
