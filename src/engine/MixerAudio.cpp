// The SDL2_mixer backend. Each source owns one reserved channel for its own
// clip; one-shots take any free channel and remember their source, so a
// source's volume, mute and stop reach them too. The state itself (volumes,
// loops, clips) is kept by SilentAudio.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/SoundClips.h"

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 32;  // the first kAudioSourceCount are the sources' own

class MixerAudio final : public SilentAudio {
public:
    MixerAudio() {
        // The device must be open already; createMixerAudio sees to that. Reserving the first
        // kAudioSourceCount channels keeps Mix_PlayChannel(-1) from handing a source's own channel
        // to a one-shot.
        Mix_AllocateChannels(kChannels);
        Mix_ReserveChannels(kAudioSourceCount);
        for (const std::string& name : soundClipNames()) {
            const std::string wav = encodeWav(synthesizeClip(name, kSampleRate), kSampleRate);
            // The mixer converts the data into a buffer of its own.
            Mix_Chunk* chunk =
                Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
            if (chunk == nullptr) {
                logWarn("audio", "clip ", name, " did not load: ", Mix_GetError());
                // The clip stays out of chunks_, so find gives nullptr and playing it later makes
                // no sound.
                continue;
            }
            chunks_[name] = chunk;
        }
        // 0 would read as the source numbered 0, so channels without a one-shot start at -1.
        owner_.fill(-1);
        scale_.fill(1.0f);
    }

    ~MixerAudio() override {
        // Order matters: channels stop before their chunks are freed, and the chunks go before the
        // mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void setMuted(AudioSource s, bool muted) override {
        SilentAudio::setMuted(s, muted);
        applyVolume(s);
    }

    void setVolume(AudioSource s, float volume) override {
        SilentAudio::setVolume(s, volume);
        applyVolume(s);
    }

    void play(AudioSource s) override {
        const int channel = static_cast<int>(s);
        // Halting first cuts off the previous clip even when the new one has no chunk.
        Mix_HaltChannel(channel);
        SilentAudio::play(s);
        Mix_Chunk* chunk = find(clip(s));
        if (chunk == nullptr)
            return;
        scale_[channel] = 1.0f;
        // Set before the start, so the clip never sounds at an older volume.
        Mix_Volume(channel, mixerVolume(s, 1.0f));
        if (Mix_PlayChannel(channel, chunk, isLooping(s) ? -1 : 0) < 0) {
            logWarn("audio", "cannot play ", clip(s), ": ", Mix_GetError());
        }
    }

    void playOneShot(AudioSource s, const std::string& name, float volumeScale) override {
        SilentAudio::playOneShot(s, name, volumeScale);
        Mix_Chunk* chunk = find(name);
        if (chunk == nullptr)
            return;
        // -1 picks a free unreserved channel; when there is none the sound is dropped, not queued.
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) {
            logDebug("audio", "no free channel for ", name);
            return;
        }
        owner_[channel] = static_cast<int>(s);
        scale_[channel] = std::max(0.0f, volumeScale);
        // The volume can only follow the start, because the mixer picks the channel there; it
        // replaces what the last one-shot left behind.
        Mix_Volume(channel, mixerVolume(s, scale_[channel]));
    }

    void stop(AudioSource s) override {
        SilentAudio::stop(s);
        Mix_HaltChannel(static_cast<int>(s));
        for (int ch = kAudioSourceCount; ch < kChannels; ++ch) {
            // owner_ is not cleared when a one-shot ends, so Mix_Playing tells a live one from a
            // stale entry.
            if (owner_[ch] == static_cast<int>(s) && Mix_Playing(ch))
                Mix_HaltChannel(ch);
        }
    }

    // Asks the source's own channel only; a running one-shot does not count.
    bool isPlaying(AudioSource s) const override { return Mix_Playing(static_cast<int>(s)) != 0; }

private:
    Mix_Chunk* find(const std::string& name) const {
        auto it = chunks_.find(name);
        return it == chunks_.end() ? nullptr : it->second;
    }

    int mixerVolume(AudioSource s, float scale) const {
        if (isMuted(s))
            return 0;
        const float v = volume(s) * scale * MIX_MAX_VOLUME;
        // Volume 0.5 and scale 0.5 give 0.25 * 128 = 32. The lower clamp matters because
        // Mix_Volume takes a negative value as a query and leaves the volume as it was.
        return std::clamp(static_cast<int>(std::lround(v)), 0, MIX_MAX_VOLUME);
    }

    void applyVolume(AudioSource s) {
        const int own = static_cast<int>(s);
        Mix_Volume(own, mixerVolume(s, scale_[own]));
        for (int ch = kAudioSourceCount; ch < kChannels; ++ch) {
            if (owner_[ch] == own)
                Mix_Volume(ch, mixerVolume(s, scale_[ch]));
        }
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::array<int, kChannels> owner_{};  // source of the one-shot on each channel
    std::array<float, kChannels> scale_{};
};

}  // namespace

// Each failure undoes what was already set up and falls back to the silent backend. On success the
// MixerAudio destructor closes the device and quits the subsystem.
std::unique_ptr<Audio> createMixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarn("audio", "no audio (", SDL_GetError(), "); sound stays silent");
        return createSilentAudio();
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        logWarn("audio", "no audio device (", Mix_GetError(), "); sound stays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return createSilentAudio();
    }
    return std::make_unique<MixerAudio>();
}

}  // namespace engine
