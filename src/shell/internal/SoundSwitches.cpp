/*
 * Connects three toggles to the audio manager's stored "off" flags, inverting the value in both
 * directions because a selected toggle means on. Titles and lookups come first, then the starting
 * states, and the listeners last. A missing label or switch therefore throws before anything is
 * connected.
 */
#include "shell/internal/SoundSwitches.h"

#include "board/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "shell/WindowContent.h"
#include "shell/WindowNames.h"
#include "ui/Component.h"
#include "ui/Toggle.h"

namespace shell::internal {

namespace {

// Without a manager the stored preference is read directly; an absent key counts as 0, so
// vibration is on by default.
bool vibrationOff() {
    if (auto* audio = board::AudioManager::Instance())
        return audio->IsVibrationOff();
    return engine::prefs().getInt(board::AudioManager::kVibrationOffKey, 0) == 1;
}

}  // namespace

void bindSoundSwitches(ui::Component& content, arch::Lifetime& life) {
    setMessageTexts(content, {{names::kSoundLabel, "settings_sound"},
                              {names::kMusicLabel, "settings_music"},
                              {names::kVibrationLabel, "settings_vibration"}});
    auto* sound = content.child<ui::Toggle>(names::kSoundSwitch);
    auto* music = content.child<ui::Toggle>(names::kMusicSwitch);
    auto* vibration = content.child<ui::Toggle>(names::kVibrationSwitch);
    sound->setSelected(!board::AudioManager::IsSoundOff());
    music->setSelected(!board::AudioManager::IsMusicOff());
    vibration->setSelected(!vibrationOff());
    // The listeners capture nothing and ask for the manager at each change, so they hold no
    // pointer to a manager or a switch. `life` decides how long they stay connected.
    life.add(sound->onStateChanged([](bool on) {
        if (auto* audio = board::AudioManager::Instance())
            audio->SetSoundOff(!on);
    }));
    life.add(music->onStateChanged([](bool on) {
        if (auto* audio = board::AudioManager::Instance())
            audio->SetMusicOff(!on);
    }));
    life.add(vibration->onStateChanged([](bool on) {
        if (auto* audio = board::AudioManager::Instance())
            audio->SetVibrationOff(!on);
    }));
}

}  // namespace shell::internal
