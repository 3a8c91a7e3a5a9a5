#pragma once
// The player's texts of the meta screens, from the message table in the
// game's language.

#include <string>
#include <string_view>

namespace ui {
class Component;
}

namespace meta::internal {

// The message `msgId` in the player's language (empty when unknown).
std::string message(const std::string& msgId);

// Gives the text field, label or button at `path` under `parent` the
// message `messageId` (a MsgData id); without one the package's own text
// stays. A missing child throws ui::MissingChildError, as
// Component::child does.
void setMessageText(ui::Component& parent, std::string_view path, std::string_view messageId);

// Sets the text of the text field or label at `path` under `parent` to the
// message `msgId`; a missing child is skipped (the package may leave it out).
void setMessage(const ui::Component& parent, std::string_view path, const std::string& msgId);

}  // namespace meta::internal
