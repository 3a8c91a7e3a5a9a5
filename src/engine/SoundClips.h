#pragma once
// The game's sound clips, synthesised by our own code when audio starts
// (tones and noise with envelopes), so no sound file ships with the game.
// This is the one list of clip names.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::clips {

inline constexpr const char* kPickUp = "pickUp";
inline constexpr const char* kPutDown = "putDown";
inline constexpr const char* kGiveUp = "giveUp";
inline constexpr const char* kWin = "win";
inline constexpr const char* kFail = "fail";  // round lost, game over
inline constexpr const char* kCountScore = "countScore";
inline constexpr const char* kIntroStart = "introStart";
// Line clears, one pitch a combo step: "combo0" to "combo6".
std::string combo(int index);
inline constexpr int kComboClips = 7;
// Praise words.
inline constexpr const char* kGood = "good";
inline constexpr const char* kGreat = "great";
inline constexpr const char* kExcellent = "excellent";
inline constexpr const char* kAmazing = "amazing";
inline constexpr const char* kUnbelievable = "unbelievable";
// Gem collects climbing in pitch: "collectGem0" to "collectGem4".
std::string collectGem(int index);
inline constexpr int kCollectGemClips = 5;
inline constexpr const char* kCollectFinished = "collectFinished";
inline constexpr const char* kClick = "click";
inline constexpr const char* kBackground = "background";      // quiet music loop
inline constexpr const char* kTickingClock = "tickingClock";  // countdown
inline constexpr const char* kFillBoard = "fillBoard";
inline constexpr const char* kNewRecord = "newRecord";
inline constexpr const char* kRevive = "revive";
inline constexpr const char* kOpenPanel = "openPanel";
inline constexpr const char* kClosePanel = "closePanel";
inline constexpr const char* kBlockRotate = "blockRotate";
inline constexpr const char* kTileSuck = "tileSuck";
inline constexpr const char* kCollectItem = "collectItem";  // coins and rewards
inline constexpr const char* kFireworks = "fireworks";
inline constexpr const char* kBestScore = "bestScore";
inline constexpr const char* kOpenGift = "openGift";
inline constexpr const char* kHeartBeat = "heartBeat";
inline constexpr const char* kWheelBoostTick = "wheelBoostTick";

}  // namespace engine::clips

namespace engine {

// Every clip name, in a fixed order.
const std::vector<std::string>& soundClipNames();
bool isSoundClip(const std::string& name);
// Length in seconds; 0 for an unknown name.
double soundClipSeconds(const std::string& name);
// Mono 16-bit samples at `sampleRate`; empty for an unknown name.
std::vector<std::int16_t> synthesizeClip(const std::string& name, int sampleRate);
// A mono 16-bit PCM WAV file in memory.
std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace engine
