#pragma once
// What play's windows add to the shell's content helpers: laying a
// component out for the reading direction.

namespace ui {
class Component;
}  // namespace ui

namespace play::internal {

// The controller of a component whose package lays it out for either reading
// direction: page 0 left to right, page 1 right to left.
inline constexpr const char* kDirectionController = "dir";
// Selects the page of the UI's reading direction on `component`'s direction
// controller; a component without one throws ui::MissingChildError.
void applyReadingDirection(ui::Component& component);

}  // namespace play::internal
