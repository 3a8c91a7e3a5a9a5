#include "play/internal/WindowContent.h"

#include <string>

#include "engine/Log.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/Window.h"

namespace play::internal {

ui::Component* loadContent(ui::Window& window, const char* url) {
    window.setContentPane(ui::createObject(url));
    if (!window.contentPane())
        engine::logError("play", url, " could not be built: ", ui::lastBuildError());
    return window.contentPane();
}

ui::Controller& needController(const ui::Component& c, const char* name) {
    ui::Controller* found = c.controller(name);
    if (!found)
        throw ui::MissingChildError(c.resourceUrl() + ": controller '" + name + "' missing");
    return *found;
}

}  // namespace play::internal
