#include "ui/internal/Sound.h"

#include "engine/Engine.h"

namespace ui::internal {

void playSound(const std::string& name) {
    if (name.empty() || !engine::hasAudio())
        return;
    // The engine's audio interface is not there yet; the click sound is
    // wired to it once it is.
}

}  // namespace ui::internal
