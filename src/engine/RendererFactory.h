#pragma once
// The two renderer backends. Both draw through SDL_Renderer; the software one
// renders into a surface, so headless runs and tests can read pixels and save
// screenshots without a display.

#include <memory>

#include "engine/Renderer.h"

struct SDL_Window;

namespace engine {

// Accelerated renderer for `window`, vsync off (the app paces frames). Falls
// back to SDL's software renderer for the window when no accelerated one
// exists. nullptr (with a logged error) when no renderer can be created.
// The window must outlive the renderer.
std::unique_ptr<Renderer> createSdlRenderer(SDL_Window* window);

// Headless renderer into an RGBA surface of the given size in pixels.
// nullptr (with a logged error) for a non-positive size or an SDL failure.
// Its pixel size is fixed: setPixelSize() logs and keeps the old size.
std::unique_ptr<Renderer> createSoftwareRenderer(int pixelWidth, int pixelHeight);

}  // namespace engine
