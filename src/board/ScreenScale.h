#pragma once
// GetScreenScale: how far content shrinks on screens narrower than 9 : 16.

namespace board {

// The design layouts are laid out for a 9 : 16 portrait screen. With
// r = width / height of the device's screen in pixels (single precision),
// the result is r / 0.5625 when r < 0.5625 and 1 otherwise; a 9 : 20 phone
// gives 0.8. Without a device, or with a screen of no height, 1.
float GetScreenScale();
// The same rule for a given size in pixels.
float GetScreenScale(int widthPx, int heightPx);

}  // namespace board
