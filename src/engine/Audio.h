#pragma once
// Audio: four sources (music, effects, UI, extra), each with mute, volume,
// loop and its own clip, plus overlapping one-shots; clips by name from the
// game's synthesised clip library (engine/SoundClips.h).
//
// Two backends: SDL2_mixer for real sound, and a silent one for headless
// runs and tests that plays nothing but records every play.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AudioSource { Music = 0, Effects = 1, Ui = 2, Extra = 3 };
inline constexpr int kAudioSourceCount = 4;

class Audio {
public:
    virtual ~Audio() = default;

    // A muted source keeps playing, silently, so unmuting is heard at once.
    virtual void setMuted(AudioSource source, bool muted) = 0;
    virtual bool isMuted(AudioSource source) const = 0;
    // 0-1 (clamped); applies to the source's clip and to its one-shots.
    virtual void setVolume(AudioSource source, float volume) = 0;
    virtual float volume(AudioSource source) const = 0;
    virtual void setLoop(AudioSource source, bool loop) = 0;
    virtual bool isLooping(AudioSource source) const = 0;
    // The source's own clip, started by play(). Empty: none.
    virtual void setClip(AudioSource source, const std::string& clip) = 0;
    virtual std::string clip(AudioSource source) const = 0;

    // Starts the source's clip from the beginning (looping when set). An
    // empty or unknown clip plays nothing.
    virtual void play(AudioSource source) = 0;
    // Plays `clip` once on the source, over anything already sounding there,
    // at the source's volume times `volumeScale`.
    virtual void playOneShot(AudioSource source, const std::string& clip,
                             float volumeScale = 1.0f) = 0;
    // Stops the source's clip and cuts every one-shot still sounding on it.
    virtual void stop(AudioSource source) = 0;
    // Whether the source's own clip is playing (one-shots do not count).
    virtual bool isPlaying(AudioSource source) const = 0;

    virtual bool hasClip(const std::string& name) const = 0;
};

// SDL2_mixer output; the silent backend (with a logged warning) when no
// audio device opens.
std::unique_ptr<Audio> createMixerAudio();
std::unique_ptr<Audio> createSilentAudio();

// One recorded start of a clip.
struct AudioPlay {
    AudioSource source = AudioSource::Effects;
    std::string clip;
    float volume = 1;  // source volume x one-shot scale (mute aside)
    bool muted = false;
    bool loop = false;
    bool oneShot = false;
};

// The silent backend: keeps every source's state and records each play, for
// tests. Time does not pass by itself: advance() ends a non-looping clip once
// its length has gone by. Also the state keeper of the mixer backend.
class SilentAudio : public Audio {
public:
    void setMuted(AudioSource source, bool muted) override;
    bool isMuted(AudioSource source) const override;
    void setVolume(AudioSource source, float volume) override;
    float volume(AudioSource source) const override;
    void setLoop(AudioSource source, bool loop) override;
    bool isLooping(AudioSource source) const override;
    void setClip(AudioSource source, const std::string& clip) override;
    std::string clip(AudioSource source) const override;
    void play(AudioSource source) override;
    void playOneShot(AudioSource source, const std::string& clip,
                     float volumeScale = 1.0f) override;
    void stop(AudioSource source) override;
    bool isPlaying(AudioSource source) const override;
    bool hasClip(const std::string& name) const override;

    const std::vector<AudioPlay>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    void advance(double seconds);

protected:
    struct Source {
        bool muted = false;
        float volume = 1;
        bool loop = false;
        std::string clip;
        bool playing = false;
        double remainingSeconds = 0;
    };
    Source& at(AudioSource s) { return sources_[static_cast<int>(s)]; }
    const Source& at(AudioSource s) const { return sources_[static_cast<int>(s)]; }

private:
    std::array<Source, kAudioSourceCount> sources_{};
    std::vector<AudioPlay> plays_;
};

}  // namespace engine
