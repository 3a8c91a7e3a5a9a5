#pragma once
// Plays a UI sound through the engine's audio when one is installed.

#include <string>

namespace ui::internal {

void playSound(const std::string& name);

}  // namespace ui::internal
