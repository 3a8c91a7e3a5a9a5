#pragma once
// The content pane of a play window, from its package, and the parts a
// play component cannot do without.

namespace ui {
class Component;
class Controller;
class Window;
}  // namespace ui

namespace play::internal {

// Builds the package component at `url` as the window's content pane and
// returns it; nullptr (logged) when the package cannot build it, in which
// case the window shows nothing and answers nothing.
ui::Component* loadContent(ui::Window& window, const char* url);
// The controller `name` of `c`; a package without it is broken: throws
// ui::MissingChildError naming the component and the controller, as a
// missing child does.
ui::Controller& needController(const ui::Component& c, const char* name);

}  // namespace play::internal
