#include "meta/internal/Texts.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "ui/Component.h"
#include "ui/Label.h"
#include "ui/TextField.h"

namespace meta::internal {

std::string message(const std::string& msgId) {
    return data::TileDropGame::Instance().gameModel().GetMessage(msgId);
}

void setMessageText(ui::Component& parent, std::string_view path, std::string_view messageId) {
    ui::Object* target = parent.child<ui::Object>(path);
    std::string text = message(std::string(messageId));
    if (text.empty())
        return;
    if (auto* field = dynamic_cast<ui::TextField*>(target))
        field->setText(std::move(text));
    else
        parent.child<ui::Label>(path)->setTitle(std::move(text));
}

void setMessage(const ui::Component& parent, std::string_view path, const std::string& msgId) {
    ui::Object* o = parent.findPath(path);
    if (auto* text = dynamic_cast<ui::TextField*>(o))
        text->setText(message(msgId));
    else if (auto* label = dynamic_cast<ui::Label*>(o))
        label->setTitle(message(msgId));
}

}  // namespace meta::internal
