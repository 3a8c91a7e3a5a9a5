#pragma once
// The names of the game's six scenes. src/app registers a factory for each;
// screens load the next one by these names.

namespace shell::scenes {

inline constexpr const char* kStartup = "Startup";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kAdventureMap = "AdventureMap";
inline constexpr const char* kAdventurePlay = "AdventurePlay";
inline constexpr const char* kClassicPlay = "ClassicPlay";
inline constexpr const char* kChallengePlay = "ChallengePlay";

}  // namespace shell::scenes
