#pragma once
// AudioManager: every sound, the background music and every vibration of the
// game, and the player's sound, music and vibration switches.
//
// One manager lives for the whole process: the first scene puts it on an
// object that survives scene loads, and a later scene that brings its own
// manager object loses that object before any source is touched. Callers reach
// it through Instance() (nullptr before the first scene has made one) and call
// one named play operation per sound; the manager chooses the clip, the audio
// source and the volume. Main thread only.
//
// Sources of the engine's audio it takes over:
//   Effects  0.5  one-shot game sounds                  muted when sound off
//   Ui       0.5  one-shot interface and praise sounds  muted when sound off
//   Music    0.3  the background loop                   muted when music off
//   Extra    1.0  the heartbeat loop, created stopped   muted when sound off
// A muted source keeps playing silently, so a switch turned back on is heard
// at once. Without an installed audio service every sound does nothing.

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Singleton.h"

namespace board {

// The clip chosen for each sound, by the engine's clip names. The defaults are
// the game's own synthesised clips; an empty name plays nothing.
struct AudioClips {
    AudioClips();

    std::string pickUpAudioClip;
    std::string putDownAudioClip;
    std::string giveUpAudioClip;
    std::string winAudioClip;
    std::string failAudioClip;
    std::string countScoreAudioClip;
    std::string introStartAudioClip;
    std::string comboAudioClip0;
    std::string comboAudioClip1;
    std::string comboAudioClip2;
    std::string comboAudioClip3;
    std::string comboAudioClip4;
    std::string comboAudioClip5;
    std::string comboAudioClip6;
    std::string goodAudioClip;
    std::string greatAudioClip;
    std::string excellentAudioClip;
    std::string amazingAudioClip;
    std::string unbelievableAudioClip;
    std::vector<std::string> collectGemsAudioClips;
    std::string collectFinishedAudioClip;
    // Kept with the others, though no sound of the game plays it.
    std::string clickAudioClip;
    std::string backgroundAudioClip;
    std::string tickingClockAudioClip;
    std::string fillBoardAudioClip;
    std::string newRecordAudioClip;
    std::string reviveAudioClip;
    std::string openPanelAudioClip;
    std::string closePanelAudioClip;
    std::string blockRotateAudioClip;
    std::string tileSuckAudioClip;
    std::string collectItemAudioClip;
    // Kept with the others, though no sound of the game plays them.
    std::string fireworksAudioClip;
    std::string bestScoreAudioClip;
    std::string openGiftAudioClip;
    std::string heartBeatAudioClip;
    std::string wheelBoostTickAudioClip;
};

class AudioManager final : public engine::SingletonComponent<AudioManager> {
public:
    // Preference-store keys of the switches, each stored as 0 or 1.
    static constexpr const char* kVibrationOffKey = "vibration_off";  // default 0
    static constexpr const char* kSoundOffKey = "sound_off";          // default 0
    static constexpr const char* kMusicOffKey = "music_off";          // default 1

    static constexpr float kEffectsVolume = 0.5f;
    static constexpr float kUiVolume = 0.5f;
    static constexpr float kMusicVolume = 0.3f;
    static constexpr float kHeartbeatVolume = 1.0f;

    // Next clip of collectGemsAudioClips; 0 at process start and shared by
    // every manager, so successive gems climb through the list across rounds
    // and screens.
    static inline int gemClipIndex = 0;

    explicit AudioManager(AudioClips clips = {});

    // The process's manager, or nullptr.
    static AudioManager* Instance() { return instance(); }

    // Whether haptics can reach a motor at all: true on phone builds, false on
    // the desktop. Tests switch it on to watch the haptics calls.
    static bool IsMobilePlatform() { return mobilePlatform_; }
    static void SetMobilePlatform(bool mobile) { mobilePlatform_ = mobile; }

    const AudioClips& clips() const { return clips_; }

    // --- Switches (read from and written to the preference store; the store
    // writes to disk at its own time) ---
    static bool IsSoundOff();
    static bool IsMusicOff();
    // Mutes or unmutes the effects, interface and heartbeat sources and the UI
    // toolkit's click sound; the music is not touched.
    void SetSoundOff(bool off);
    void SetMusicOff(bool off);
    void SetVibrationOff(bool off);
    bool IsVibrationOff() const { return vibrationOff_; }

    // --- Interface source ---
    void PlayPickUp();
    void PlayPutDown();
    void PlayGiveUp();  // at half the source's volume
    void PlayRevive();
    void PlayNewRecord();
    void PlayGood();
    void PlayGreat();
    void PlayExcellent();
    void PlayAmazing();
    void PlayUnbelievable();
    void PlayOpenPanel();
    void PlayClosePanel();
    void PlayBlockRotate();
    void PlayTileSuck();
    void PlayCollectItem();
    void PlayOpenGift();
    // The wheel's tick sound and a haptic tick.
    void PlayWheelTick();

    // --- Effects source ---
    // 0 plays combo clip 0; from 1 on the clips 1 to 6 repeat in turn (n mod 6,
    // with 0 meaning clip 6); a negative n plays nothing.
    void PlayCombo(int n);
    // The next clip of collectGemsAudioClips; nothing when the list is empty.
    void PlayCollectGem();
    void PlayCollectFinished();
    void PlayWin();
    void PlayFail();
    void PlayFillBoard();
    void PlayIntroStart();
    void PlayCountScore();
    void PlayTickingClock();
    // Cuts every sound still playing on the effects source.
    void StopEffects();

    // Starts the background loop unless it is playing or no clip is set.
    void PlayMusic();

    // --- Haptics: nothing when vibration is off or on a desktop build ---
    void HapticTick();    // 1 ms
    void HapticPulse();   // wait 1 ms, on 1 ms; once
    void HapticRefuse();  // wait 0, on 50, off 50, on 50 ms; once

protected:
    void onCreate() override;
    void onStart() override;

private:
    void playOn(engine::AudioSource source, const std::string& clip, float volumeScale = 1.0f);
    bool canVibrate() const;
    void setUiSoundsOn(bool on);

    AudioClips clips_;
    bool vibrationOff_ = false;
    bool ownsSources_ = false;
    // The UI toolkit's click sound, held here while sound is off; as global
    // as the toolkit's settings it stands for.
    static inline std::string heldClickSound_;

    static inline bool mobilePlatform_ =
#if defined(__ANDROID__)
        true;
#else
        false;
#endif
};

}  // namespace board
