#pragma once
// The steps the three window bases share: the strip, the panel sounds and the
// fade of the toolkit's one modal layer.

#include <functional>

namespace ui {
class Window;
}

namespace shell::internal {

// Modal fades and the content's entrance take this long.
inline constexpr float kShowSec = 0.3f;
inline constexpr float kHideSec = 0.3f;
// The slide-out and the shrink end earlier than the fade.
inline constexpr float kContentHideSec = 0.2f;

// Sizes the strip child of the window's content pane to (root width,
// (screen height − safe-area top) × 0.5) as the screen is now.
void sizeWindowStrip(ui::Window& window);
// The open panel sound when `playSounds`; then tweens the modal layer's alpha
// from where it stands to 1 in 0.3 s with quadratic ease-in, sets it to 1 at
// the end and calls `shown`. Targeted at the window, so a disposed window
// calls nothing.
void showModal(ui::Window& window, bool playSounds, std::function<void()> shown);
// The close panel sound when `playSounds`; then the same fade to 0, after
// which the alpha goes back to 1 (the layer is shared) and `hidden` runs.
void hideModal(ui::Window& window, bool playSounds, std::function<void()> hidden);

}  // namespace shell::internal
