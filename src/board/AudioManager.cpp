/*
 * Turns named play operations into one-shot or looped clips on four audio sources, and gates
 * vibrations. onCreate claims the singleton and sets up the sources; onStart then reads the
 * vibration switch and brings the toolkit's click in line with the sound switch. Play calls go
 * through playOn, which drops empty clip names and calls made without an audio service. The
 * setters act on the live sources first and then store the preference, so the next start reads the
 * same state back.
 */
#include "board/AudioManager.h"

#include <chrono>
#include <cstddef>
#include <utility>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/SoundClips.h"
#include "sdk/Haptics.h"
#include "ui/Settings.h"

namespace board {

namespace {

using engine::AudioSource;
using std::chrono::milliseconds;

// Local names for the four sources. The heartbeat has no source type of its own and occupies
// Extra.
constexpr AudioSource kEffects = AudioSource::Effects;
constexpr AudioSource kUi = AudioSource::Ui;
constexpr AudioSource kMusic = AudioSource::Music;
constexpr AudioSource kHeartbeat = AudioSource::Extra;

}  // namespace

// Every default comes from the engine's clip list, so a caller who wants other sounds builds an
// AudioClips, replaces single names and passes it to the AudioManager constructor.
AudioClips::AudioClips()
    : pickUpAudioClip(engine::clips::kPickUp),
      putDownAudioClip(engine::clips::kPutDown),
      giveUpAudioClip(engine::clips::kGiveUp),
      winAudioClip(engine::clips::kWin),
      failAudioClip(engine::clips::kFail),
      countScoreAudioClip(engine::clips::kCountScore),
      introStartAudioClip(engine::clips::kIntroStart),
      comboAudioClip0(engine::clips::combo(0)),
      comboAudioClip1(engine::clips::combo(1)),
      comboAudioClip2(engine::clips::combo(2)),
      comboAudioClip3(engine::clips::combo(3)),
      comboAudioClip4(engine::clips::combo(4)),
      comboAudioClip5(engine::clips::combo(5)),
      comboAudioClip6(engine::clips::combo(6)),
      goodAudioClip(engine::clips::kGood),
      greatAudioClip(engine::clips::kGreat),
      excellentAudioClip(engine::clips::kExcellent),
      amazingAudioClip(engine::clips::kAmazing),
      unbelievableAudioClip(engine::clips::kUnbelievable),
      collectFinishedAudioClip(engine::clips::kCollectFinished),
      clickAudioClip(engine::clips::kClick),
      backgroundAudioClip(engine::clips::kBackground),
      tickingClockAudioClip(engine::clips::kTickingClock),
      fillBoardAudioClip(engine::clips::kFillBoard),
      newRecordAudioClip(engine::clips::kNewRecord),
      reviveAudioClip(engine::clips::kRevive),
      openPanelAudioClip(engine::clips::kOpenPanel),
      closePanelAudioClip(engine::clips::kClosePanel),
      blockRotateAudioClip(engine::clips::kBlockRotate),
      tileSuckAudioClip(engine::clips::kTileSuck),
      collectItemAudioClip(engine::clips::kCollectItem),
      fireworksAudioClip(engine::clips::kFireworks),
      bestScoreAudioClip(engine::clips::kBestScore),
      openGiftAudioClip(engine::clips::kOpenGift),
      heartBeatAudioClip(engine::clips::kHeartBeat),
      wheelBoostTickAudioClip(engine::clips::kWheelBoostTick) {
    // The order of this list is the order PlayCollectGem steps through, so collectGem(0) is heard
    // first.
    for (int i = 0; i < engine::clips::kCollectGemClips; ++i)
        collectGemsAudioClips.push_back(engine::clips::collectGem(i));
}

AudioManager::AudioManager(AudioClips clips) : clips_(std::move(clips)) {}

// A duplicate returns here with ownsSources_ still false, which makes its onStart do nothing as
// well. Without that, a second manager would set the running sources up again.
void AudioManager::onCreate() {
    if (!claimSingleton())
        return;  // a later scene's duplicate: its object is already going
    // Set before the audio check, so a process without audio still gets its haptics and click
    // sound set up in onStart.
    ownsSources_ = true;
    if (!engine::hasAudio())
        return;
    auto& audio = engine::audio();
    const bool soundOff = IsSoundOff();

    // Mute and volume are separate settings: switching sound back on only lifts the mute, and the
    // volume given here still applies.
    for (AudioSource s : {kEffects, kUi}) {
        audio.setMuted(s, soundOff);
        audio.setVolume(s, s == kEffects ? kEffectsVolume : kUiVolume);
    }

    // Only prepares the loop; PlayMusic starts it. With nothing stored yet IsMusicOff() is true,
    // so a first run has the music muted.
    audio.setClip(kMusic, clips_.backgroundAudioClip);
    audio.setLoop(kMusic, true);
    audio.setMuted(kMusic, IsMusicOff());
    audio.setVolume(kMusic, kMusicVolume);

    audio.setClip(kHeartbeat, clips_.heartBeatAudioClip);
    audio.setLoop(kHeartbeat, true);
    audio.setMuted(kHeartbeat, soundOff);
    audio.setVolume(kHeartbeat, kHeartbeatVolume);
    // Leaves the heartbeat loaded and looping but silent until something starts that source.
    audio.stop(kHeartbeat);
}

// Runs on the owning manager only. vibrationOff_ is a cached copy of the preference and holds
// false until this point.
void AudioManager::onStart() {
    if (!ownsSources_)
        return;
    sdk::haptics().init();
    vibrationOff_ = engine::prefs().getInt(kVibrationOffKey, 0) == 1;
    setUiSoundsOn(!IsSoundOff());
}

// --- Switches ---

bool AudioManager::IsSoundOff() {
    // Only a stored 1 means off; a missing key or another number leaves sound on.
    return engine::prefs().getInt(kSoundOffKey, 0) == 1;
}

bool AudioManager::IsMusicOff() {
    // The fallback is 1 here, unlike the sound switch, so music stays off until the player turns
    // it on.
    return engine::prefs().getInt(kMusicOffKey, 1) == 1;
}

// The preference and the toolkit click are updated even without an audio service; only the muting
// needs one.
void AudioManager::SetSoundOff(bool off) {
    if (engine::hasAudio()) {
        auto& audio = engine::audio();
        for (AudioSource s : {kEffects, kUi, kHeartbeat})
            audio.setMuted(s, off);
    }
    engine::prefs().setInt(kSoundOffKey, off ? 1 : 0);
    setUiSoundsOn(!off);
}

// Mutes without stopping, so the loop keeps its place while off. It does not start the loop
// either; that takes PlayMusic.
void AudioManager::SetMusicOff(bool off) {
    if (engine::hasAudio())
        engine::audio().setMuted(kMusic, off);
    engine::prefs().setInt(kMusicOffKey, off ? 1 : 0);
}

// Both copies must change together: canVibrate reads only the cached flag, while the stored one is
// read at the next onStart.
void AudioManager::SetVibrationOff(bool off) {
    engine::prefs().setInt(kVibrationOffKey, off ? 1 : 0);
    vibrationOff_ = off;
}

// The toolkit plays its click on the interface source, which sound-off mutes
// already; the click name is also held aside so the toolkit itself has no
// sound to start while the switch is off.
void AudioManager::setUiSoundsOn(bool on) {
    auto& click = ui::settings().buttonClickSound;
    if (!on) {
        // A second switch-off finds the name already empty and leaves the held one alone, so
        // repeated calls cannot lose it.
        if (!click.empty()) {
            heldClickSound_ = click;
            click.clear();
        }
    } else if (!heldClickSound_.empty()) {
        // A click name set while sound was off wins over the held one, which is dropped in either
        // case.
        if (click.empty())
            click = heldClickSound_;
        heldClickSound_.clear();
    }
}

// --- Play operations ---

void AudioManager::playOn(AudioSource source, const std::string& clip, float volumeScale) {
    // The one gate for one-shot sounds, so the play operations need no checks of their own.
    // volumeScale applies on top of the source's volume.
    if (clip.empty() || !engine::hasAudio())
        return;
    engine::audio().playOneShot(source, clip, volumeScale);
}

void AudioManager::PlayPickUp() {
    playOn(kUi, clips_.pickUpAudioClip);
}
void AudioManager::PlayPutDown() {
    playOn(kUi, clips_.putDownAudioClip);
}
void AudioManager::PlayGiveUp() {
    // With the interface source at 0.5, a scale of 0.5 gives 0.25 overall.
    playOn(kUi, clips_.giveUpAudioClip, 0.5f);
}
void AudioManager::PlayRevive() {
    playOn(kUi, clips_.reviveAudioClip);
}
void AudioManager::PlayNewRecord() {
    playOn(kUi, clips_.newRecordAudioClip);
}
void AudioManager::PlayGood() {
    playOn(kUi, clips_.goodAudioClip);
}
void AudioManager::PlayGreat() {
    playOn(kUi, clips_.greatAudioClip);
}
void AudioManager::PlayExcellent() {
    playOn(kUi, clips_.excellentAudioClip);
}
void AudioManager::PlayAmazing() {
    playOn(kUi, clips_.amazingAudioClip);
}
void AudioManager::PlayUnbelievable() {
    playOn(kUi, clips_.unbelievableAudioClip);
}
void AudioManager::PlayOpenPanel() {
    playOn(kUi, clips_.openPanelAudioClip);
}
void AudioManager::PlayClosePanel() {
    playOn(kUi, clips_.closePanelAudioClip);
}
void AudioManager::PlayBlockRotate() {
    playOn(kUi, clips_.blockRotateAudioClip);
}
void AudioManager::PlayTileSuck() {
    playOn(kUi, clips_.tileSuckAudioClip);
}
void AudioManager::PlayCollectItem() {
    playOn(kUi, clips_.collectItemAudioClip);
}
void AudioManager::PlayOpenGift() {
    playOn(kUi, clips_.openGiftAudioClip);
}

void AudioManager::PlayWheelTick() {
    playOn(kUi, clips_.wheelBoostTickAudioClip);
    // Independent of the sound: the tick is still felt with sound off, subject to canVibrate.
    HapticTick();
}

void AudioManager::PlayCombo(int n) {
    // Zero needs its own branch because 0 % 6 would land on case 0 and play clip 6.
    if (n == 0) {
        playOn(kEffects, clips_.comboAudioClip0);
        return;
    }
    // For positive n the six clips cycle: 5 plays clip 5, 6 gives remainder 0 and plays clip 6, 7
    // gives 1 and starts over with clip 1.
    switch (n % 6) {  // the remainder keeps the sign of n
        case 0:
            playOn(kEffects, clips_.comboAudioClip6);
            break;
        case 1:
            playOn(kEffects, clips_.comboAudioClip1);
            break;
        case 2:
            playOn(kEffects, clips_.comboAudioClip2);
            break;
        case 3:
            playOn(kEffects, clips_.comboAudioClip3);
            break;
        case 4:
            playOn(kEffects, clips_.comboAudioClip4);
            break;
        case 5:
            playOn(kEffects, clips_.comboAudioClip5);
            break;
        default:
            break;  // negative
    }
}

void AudioManager::PlayCollectGem() {
    const auto& list = clips_.collectGemsAudioClips;
    if (list.empty())
        return;
    // The index is shared by every manager; one that was left past the end of
    // a longer list starts this one again from the first clip.
    if (gemClipIndex < 0 || gemClipIndex >= static_cast<int>(list.size()))
        gemClipIndex = 0;
    playOn(kEffects, list[static_cast<std::size_t>(gemClipIndex)]);
    // Advances even when playOn stayed silent. With three clips the index goes 0, 1, 2 and, on
    // reaching 3, back to 0, so it is in range for this list after every call.
    gemClipIndex += 1;
    if (gemClipIndex == static_cast<int>(list.size()))
        gemClipIndex = 0;
}

void AudioManager::PlayCollectFinished() {
    playOn(kEffects, clips_.collectFinishedAudioClip);
}
void AudioManager::PlayWin() {
    playOn(kEffects, clips_.winAudioClip);
}
void AudioManager::PlayFail() {
    playOn(kEffects, clips_.failAudioClip);
}
void AudioManager::PlayFillBoard() {
    playOn(kEffects, clips_.fillBoardAudioClip);
}
void AudioManager::PlayIntroStart() {
    playOn(kEffects, clips_.introStartAudioClip);
}
void AudioManager::PlayCountScore() {
    playOn(kEffects, clips_.countScoreAudioClip);
}
void AudioManager::PlayTickingClock() {
    playOn(kEffects, clips_.tickingClockAudioClip);
}

// Leaves interface sounds, music and heartbeat running, since they have sources of their own.
void AudioManager::StopEffects() {
    if (engine::hasAudio())
        engine::audio().stop(kEffects);
}

// Does not look at the music switch: a muted loop is started too, so unmuting later is heard at
// once. The isPlaying test keeps a repeated call from restarting the track.
void AudioManager::PlayMusic() {
    if (clips_.backgroundAudioClip.empty() || !engine::hasAudio())
        return;
    auto& audio = engine::audio();
    if (!audio.isPlaying(kMusic))
        audio.play(kMusic);
}

// --- Haptics ---

bool AudioManager::canVibrate() const {
    // Checked by each haptic operation before it reaches the device.
    return !vibrationOff_ && mobilePlatform_;
}

void AudioManager::HapticTick() {
    if (canVibrate())
        sdk::haptics().vibrate(milliseconds(1));
}

void AudioManager::HapticPulse() {
    if (canVibrate())
        sdk::haptics().vibratePattern({milliseconds(1), milliseconds(1)});
}

// The list alternates wait and vibrate times, so this is two 50 ms buzzes with a 50 ms gap, 150 ms
// in all.
void AudioManager::HapticRefuse() {
    if (canVibrate())
        sdk::haptics().vibratePattern(
            {milliseconds(0), milliseconds(50), milliseconds(50), milliseconds(50)});
}

}  // namespace board
