#pragma once
// Full-screen panes: a package component laid out at a fixed design size and
// shown over a screen of any height (the design is 720 wide and as tall as
// the device's shape makes it).
//
// Fitting a pane sizes it; its child named "bg", when there is one,
// stretches with it, and its child named "body", when there is one, keeps
// its own size and stays centred vertically, and its child named "footer",
// when there is one, keeps its size and sits on the bottom edge (a bar that
// belongs under the thumb on every screen shape). Other children stay where
// the package put them.

#include "engine/Renderer.h"

namespace ui {

class Component;

void fitFullScreen(Component& pane, engine::Vec2 size);
// Fits `pane` to the installed root now and again whenever the root's size
// changes, until either is disposed. Without a root, nothing happens.
void keepFullScreen(Component& pane);

}  // namespace ui
