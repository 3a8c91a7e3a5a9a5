#include "meta/internal/Packages.h"

#include <string>

#include "ui/Component.h"
#include "ui/Factory.h"
#include "ui/Window.h"

namespace meta::internal {

ui::Component& setFullScreenContent(ui::Window& window, const char* url) {
    std::shared_ptr<ui::Component> content = ui::createObject(url);
    if (!content)
        throw ui::MissingChildError(std::string(url) + " could not be built: " +
                                    ui::lastBuildError());
    ui::Component& pane = *content;
    window.setContentPane(std::move(content));
    window.makeFullScreen();
    window.setModal(true);
    return pane;
}

ui::Controller* requireController(const ui::Component& owner, std::string_view name) {
    if (ui::Controller* c = owner.controller(name))
        return c;
    const std::string& url = owner.resourceUrl();
    throw ui::MissingChildError((url.empty() ? "component '" + owner.name() + "'" : url) +
                                ": no controller '" + std::string(name) + "'");
}

}  // namespace meta::internal
