#pragma once
// Child names the game's windows share, so that every window's package
// spells them alike. Controls sit in each window's centred "body".

namespace shell::names {

// Every window's close button.
inline constexpr const char* kClose = "body/close";
// The switches of the settings window and the pause menu.
inline constexpr const char* kSoundSwitch = "body/sound";
inline constexpr const char* kMusicSwitch = "body/music";
inline constexpr const char* kVibrationSwitch = "body/vibration";
// Their rows' titles.
inline constexpr const char* kSoundLabel = "body/soundLabel";
inline constexpr const char* kMusicLabel = "body/musicLabel";
inline constexpr const char* kVibrationLabel = "body/vibrationLabel";

}  // namespace shell::names
