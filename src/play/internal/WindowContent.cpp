#include "play/internal/WindowContent.h"

#include <string>

#include "play/internal/Messages.h"
#include "ui/Factory.h"
#include "ui/Controller.h"
#include "ui/Label.h"
#include "ui/Settings.h"
#include "ui/TextField.h"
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

void setMessageTexts(ui::Component& content, std::initializer_list<MessageText> texts) {
    for (const MessageText& t : texts) {
        ui::Object* o = content.findPath(t.path);
        if (auto* field = dynamic_cast<ui::TextField*>(o))
            field->setText(message(t.messageId));
        else if (auto* label = dynamic_cast<ui::Label*>(o))
            label->setTitle(message(t.messageId));
        else
            content.child<ui::TextField>(t.path);  // throws, naming the path
    }
}

}  // namespace play::internal
