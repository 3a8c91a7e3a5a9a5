#pragma once
// Fixed texts of the meta screens' packages, from the message table in the
// game's language, set when they are built.

#include <string_view>

namespace ui {
class Component;
}

namespace meta::internal {

// Gives the text field, label or button at `path` under `parent` the
// message `messageId` (a MsgData id); without one the package's own text
// stays. A missing child throws ui::MissingChildError, as
// Component::child does.
void setMessageText(ui::Component& parent, std::string_view path, std::string_view messageId);

}  // namespace meta::internal
