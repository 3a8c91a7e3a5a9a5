#pragma once
// What the meta screens share about their package items: the count format
// and building a full-screen window's content pane.

namespace ui {
class Component;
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

}  // namespace meta::internal
