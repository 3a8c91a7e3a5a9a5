#pragma once
// The game's component classes for their UI package items.

namespace app {

// Fills shell::ClassRegistry, each layer's rows in the start-up order (the
// board's first); the start-up screen registers them with the UI toolkit.
// Runs once, before the first scene.
void fillClassRegistry();

}  // namespace app
