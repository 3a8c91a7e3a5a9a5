#pragma once
// Fixed texts of the meta screens' packages, translated into the game's
// language when they are built.

#include <string_view>

namespace ui {
class Component;
}

namespace meta::internal {

// Gives the text field, label or button at `path` under `parent` the
// translated string of `key` ("group.item"); without a translation the
// package's own text stays. A missing child throws ui::MissingChildError,
// as Component::child does.
void translate(ui::Component& parent, std::string_view path, std::string_view key);

}  // namespace meta::internal
