#pragma once
// What play's windows do to take their package component: build it as the
// content pane and lay it out for the reading direction (their texts come
// from shell::setMessageTexts).

#include <string_view>

namespace ui {
class Component;
class Window;
}  // namespace ui

namespace play::internal {

// Builds `url` and makes it the window's content pane. A package that cannot
// build it is a packaging fault: ui::MissingChildError, naming the package's
// error.
ui::Component& setContent(ui::Window& window, std::string_view url);

// The controller of a component whose package lays it out for either reading
// direction: page 0 left to right, page 1 right to left.
inline constexpr const char* kDirectionController = "dir";
// Selects the page of the UI's reading direction on `component`'s direction
// controller; a component without one throws ui::MissingChildError.
void applyReadingDirection(ui::Component& component);

}  // namespace play::internal
