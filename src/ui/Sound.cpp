/*
 * Plays a named one-shot on the UI audio source; an empty name or absent audio is silently
 * skipped.
 */
#include "ui/internal/Sound.h"

#include "engine/Audio.h"
#include "engine/Engine.h"

namespace ui::internal {

void playSound(const std::string& name) {
    if (name.empty() || !engine::hasAudio())
        return;
    engine::audio().playOneShot(engine::AudioSource::Ui, name);
}

}  // namespace ui::internal
