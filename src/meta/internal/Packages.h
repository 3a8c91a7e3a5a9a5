#pragma once
// What the meta screens share about their package items: the count format,
// building a window's content pane, and finding a controller for sure.

#include <memory>
#include <string_view>

namespace ui {
class Component;
class Controller;
class Window;
}  // namespace ui

namespace meta::internal {

// The count shown beside an item picture ("×3").
inline constexpr const char* kCountFormat = "×{0}";

// Builds `url` and makes it `window`'s content pane, full screen and modal.
// A package item that cannot be built throws ui::MissingChildError naming it
// and the reason, as a missing child does, so a broken install fails loudly
// at the first showing instead of showing an empty window.
ui::Component& setFullScreenContent(ui::Window& window, const char* url);

// The controller `name` of `owner`; a missing one throws ui::MissingChildError
// naming the component, as child<T>() does for a child.
ui::Controller* requireController(const ui::Component& owner, std::string_view name);

}  // namespace meta::internal
