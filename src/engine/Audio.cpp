/*
 * Keeps the state of each audio source and a log of started clips without making any sound.
 * Setters only change a source; play() and playOneShot() copy its current settings into the log,
 * so later changes do not alter past entries. Time moves only through advance(), which is what
 * ends a clip that does not loop.
 */
#include "engine/Audio.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SoundClips.h"

namespace engine {

void SilentAudio::setMuted(AudioSource s, bool muted) {
    at(s).muted = muted;
}
bool SilentAudio::isMuted(AudioSource s) const {
    return at(s).muted;
}
void SilentAudio::setVolume(AudioSource s, float volume) {
    at(s).volume = std::clamp(volume, 0.0f, 1.0f);
}
float SilentAudio::volume(AudioSource s) const {
    return at(s).volume;
}
void SilentAudio::setLoop(AudioSource s, bool loop) {
    at(s).loop = loop;
}
bool SilentAudio::isLooping(AudioSource s) const {
    return at(s).loop;
}
void SilentAudio::setClip(AudioSource s, const std::string& clip) {
    at(s).clip = clip;
}
std::string SilentAudio::clip(AudioSource s) const {
    return at(s).clip;
}

void SilentAudio::play(AudioSource s) {
    Source& src = at(s);
    // An empty or unknown clip returns before anything changes, so a source that was already
    // playing stays so.
    if (src.clip.empty() || !hasClip(src.clip)) {
        if (!src.clip.empty())
            logDebug("audio", "no clip named ", src.clip);
        return;
    }
    src.playing = true;
    src.remainingSeconds = soundClipSeconds(src.clip);
    plays_.push_back(AudioPlay{s, src.clip, src.volume, src.muted, src.loop, false});
}

void SilentAudio::playOneShot(AudioSource s, const std::string& clip, float volumeScale) {
    if (clip.empty() || !hasClip(clip)) {
        if (!clip.empty())
            logDebug("audio", "no clip named ", clip);
        return;
    }
    const Source& src = at(s);
    // One-shots are logged but leave `playing` alone. The scale has a floor of 0 and no ceiling:
    // volume 0.5 with scale 3 is logged as 1.5.
    plays_.push_back(
        AudioPlay{s, clip, src.volume * std::max(0.0f, volumeScale), src.muted, false, true});
}

void SilentAudio::stop(AudioSource s) {
    at(s).playing = false;
}

bool SilentAudio::isPlaying(AudioSource s) const {
    return at(s).playing;
}

bool SilentAudio::hasClip(const std::string& name) const {
    return isSoundClip(name);
}

void SilentAudio::advance(double seconds) {
    for (Source& src : sources_) {
        // A looping source is not counted down, so when its loop is switched off it still has the
        // full length that play() set. A 1.5 second clip survives advance(1.0) with 0.5 left and
        // ends on the next one.
        if (!src.playing || src.loop)
            continue;
        src.remainingSeconds -= seconds;
        if (src.remainingSeconds <= 0)
            src.playing = false;
    }
}

std::unique_ptr<Audio> createSilentAudio() {
    return std::make_unique<SilentAudio>();
}

}  // namespace engine
