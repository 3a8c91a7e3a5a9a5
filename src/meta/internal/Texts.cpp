/*
 * Fetches one message by id and writes it to the child at a path, as text or as a title.
 */
#include "meta/internal/Texts.h"

#include <string>

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "ui/Label.h"
#include "ui/TextField.h"

namespace meta::internal {

void setMessageText(ui::Component& parent, std::string_view path, std::string_view messageId) {
    // Looked up before the message, so a wrong path fails even where the message is empty.
    ui::Object* target = parent.child<ui::Object>(path);
    std::string text =
        data::TileDropGame::Instance().gameModel().GetMessage(std::string(messageId));
    if (text.empty())
        return;
    if (auto* field = dynamic_cast<ui::TextField*>(target))
        field->setText(std::move(text));
    else
        parent.child<ui::Label>(path)->setTitle(std::move(text));
}

}  // namespace meta::internal
