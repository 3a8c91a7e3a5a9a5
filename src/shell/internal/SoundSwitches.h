#pragma once
// The sound, music and vibration switches that the settings window and the
// pause menu share.

namespace arch {
class Lifetime;
}
namespace ui {
class Component;
}

namespace shell::internal {

// Titles the three switch rows (names::kSoundLabel, ...), finds the three
// switches (names::kSoundSwitch, ...) in `content`, shows the player's
// switches on them (on = not switched off) and writes every change
// to board::AudioManager at once. The switches show what the store holds now;
// they are not updated later. Throws ui::MissingChildError for a missing
// switch or label (call it inside findChildren). Without a manager the switches show
// the stored state and changing them does nothing.
void bindSoundSwitches(ui::Component& content, arch::Lifetime& life);

}  // namespace shell::internal
