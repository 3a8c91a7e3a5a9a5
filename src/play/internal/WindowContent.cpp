#include "play/internal/WindowContent.h"

#include <string>

#include "ui/Factory.h"
#include "ui/Controller.h"
#include "ui/Settings.h"
#include "ui/Window.h"

namespace play::internal {

ui::Component& setContent(ui::Window& window, std::string_view url) {
    auto content = ui::createObject(url);
    if (!content)
        throw ui::MissingChildError(std::string(url) + ": " + ui::lastBuildError());
    ui::Component& pane = *content;
    window.setContentPane(std::move(content));
    return pane;
}

void applyReadingDirection(ui::Component& component) {
    component.requireController(kDirectionController)
        .setSelectedIndex(ui::settings().rightToLeft ? 1 : 0);
}

}  // namespace play::internal
