/*
 * Exercises sound playback at three levels: a silent backend that only records what would have
 * been heard, the clip synthesiser with its WAV encoder, and the mixer backend on an SDL device.
 * The silent tests set up a source with clip, loop, volume or mute, trigger a play, then read the
 * recorded list or move a simulated time forward with advance(). The clip tests work on the raw
 * samples and header bytes, so they need no audio device. The mixer test repeats the source calls
 * through the object that createMixerAudio() returns.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/SoundClips.h"

namespace engine {
namespace {

TEST(SilentAudio, RecordsPlaysWithTheSourceState) {
    SilentAudio audio;
    audio.setVolume(AudioSource::Ui, 0.5f);
    // The scale multiplies the source volume instead of replacing it: 0.5 x 0.5 gives the 0.25
    // expected below.
    audio.playOneShot(AudioSource::Ui, clips::kGiveUp, 0.5f);
    // Muting does not drop a play from the record. The entry is still added and carries the muted
    // flag, so the total below is three and not two.
    audio.setMuted(AudioSource::Effects, true);
    audio.playOneShot(AudioSource::Effects, clips::combo(3));
    // A play() entry describes the source as it is configured, so clip, loop and volume are all
    // set before the call.
    audio.setClip(AudioSource::Music, clips::kBackground);
    audio.setLoop(AudioSource::Music, true);
    audio.setVolume(AudioSource::Music, 0.3f);
    audio.play(AudioSource::Music);

    const auto& p = audio.plays();
    // ASSERT rather than EXPECT, because the lines below index p[0] to p[2] and must not run on a
    // shorter list.
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].clip, clips::kGiveUp);
    EXPECT_FLOAT_EQ(p[0].volume, 0.25f);  // source volume x one-shot scale
    EXPECT_TRUE(p[0].oneShot);
    EXPECT_EQ(p[1].source, AudioSource::Effects);
    EXPECT_TRUE(p[1].muted);
    EXPECT_EQ(p[2].clip, clips::kBackground);
    EXPECT_TRUE(p[2].loop);
    EXPECT_FALSE(p[2].oneShot);
    EXPECT_FLOAT_EQ(p[2].volume, 0.3f);
}

TEST(SilentAudio, PlayingEndsWithStopOrTheClipLength) {
    SilentAudio audio;
    // A one-shot does not make the source "playing".
    audio.playOneShot(AudioSource::Effects, clips::kWin);
    EXPECT_FALSE(audio.isPlaying(AudioSource::Effects));

    audio.setClip(AudioSource::Extra, clips::kHeartBeat);
    audio.setLoop(AudioSource::Extra, true);
    audio.play(AudioSource::Extra);
    // advance() counts in seconds, the unit soundClipSeconds() returns in the calls below. A
    // looping source has no end time, so only stop() can end it.
    audio.advance(60);
    EXPECT_TRUE(audio.isPlaying(AudioSource::Extra));  // loops keep going
    audio.stop(AudioSource::Extra);
    EXPECT_FALSE(audio.isPlaying(AudioSource::Extra));

    audio.setClip(AudioSource::Effects, clips::kFail);
    audio.play(AudioSource::Effects);
    // Half the clip length is still inside the clip. The next step adds a whole length, 1.5
    // lengths in total, so the end is clearly passed and no rounding at the exact boundary can
    // matter.
    audio.advance(soundClipSeconds(clips::kFail) * 0.5);
    EXPECT_TRUE(audio.isPlaying(AudioSource::Effects));
    audio.advance(soundClipSeconds(clips::kFail));
    EXPECT_FALSE(audio.isPlaying(AudioSource::Effects));

    // Muting keeps the source playing.
    audio.play(AudioSource::Effects);
    // The clip set earlier is still assigned after it ran out, so play() alone started it again.
    audio.setMuted(AudioSource::Effects, true);
    EXPECT_TRUE(audio.isPlaying(AudioSource::Effects));
}

TEST(SilentAudio, EmptyOrUnknownClipsPlayNothing) {
    SilentAudio audio;
    audio.play(AudioSource::Music);  // no clip set
    audio.playOneShot(AudioSource::Ui, "");
    audio.playOneShot(AudioSource::Ui, "noSuchClip");
    // An unknown name set as the source clip has the same outcome as no clip: play() records
    // nothing and the source does not count as playing.
    audio.setClip(AudioSource::Music, "noSuchClip");
    audio.play(AudioSource::Music);
    EXPECT_TRUE(audio.plays().empty());
    EXPECT_FALSE(audio.isPlaying(AudioSource::Music));
    // Volumes above full scale are clamped, so 3.0 reads back as 1.0.
    audio.setVolume(AudioSource::Ui, 3.0f);
    EXPECT_FLOAT_EQ(audio.volume(AudioSource::Ui), 1.0f);
}

TEST(SoundClips, EveryClipSynthesisesToAValidWav) {
    constexpr int kRate = 22050;
    EXPECT_GE(soundClipNames().size(), 40u);
    for (const std::string& name : soundClipNames()) {
        SCOPED_TRACE(name);
        const auto samples = synthesizeClip(name, kRate);
        ASSERT_FALSE(samples.empty());
        // The length in seconds times the rate need not be a whole number, so the count may differ
        // by up to two samples.
        EXPECT_NEAR(samples.size(), soundClipSeconds(name) * kRate, 2.0);
        int peak = 0;
        // Each sample is widened to int before abs(), because the magnitude of the lowest 16-bit
        // value, -32768, does not fit in 16 bits.
        for (auto s : samples)
            peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 1000);  // audible
        const std::string wav = encodeWav(samples, kRate);
        // A plain PCM WAV has a 44-byte header followed by two bytes for each mono 16-bit sample,
        // so 100 samples make 244 bytes.
        ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
        EXPECT_EQ(wav.compare(0, 4, "RIFF"), 0);
        // Bytes 4 to 7 hold the RIFF size and are passed over. The form type and the first chunk's
        // id follow directly, hence one comparison of eight bytes.
        EXPECT_EQ(wav.compare(8, 8, "WAVEfmt "), 0);
        std::uint32_t dataBytes = 0;
        // Offset 40 holds the size of the data chunk, the last header field. Copying the bytes
        // avoids a misaligned read, and the stored little-endian order matches the host's on the
        // usual platforms.
        std::memcpy(&dataBytes, wav.data() + 40, 4);
        EXPECT_EQ(dataBytes, samples.size() * 2);
    }
    // An unknown name gives no samples and a length of zero, not an error.
    EXPECT_TRUE(synthesizeClip("noSuchClip", kRate).empty());
    EXPECT_EQ(soundClipSeconds("noSuchClip"), 0.0);
}

TEST(SoundClips, GameClipsExistAndTheMusicLoopsQuietlyWithoutAClick) {
    for (int i = 0; i < clips::kComboClips; ++i)
        EXPECT_TRUE(isSoundClip(clips::combo(i)));
    for (int i = 0; i < clips::kCollectGemClips; ++i)
        EXPECT_TRUE(isSoundClip(clips::collectGem(i)));
    const auto music = synthesizeClip(clips::kBackground, 22050);
    EXPECT_GE(soundClipSeconds(clips::kBackground), 4.0);
    // Both ends near silence, so the loop point does not click.
    EXPECT_LT(std::abs(int(music.front())), 300);
    // 300 is about one percent of the 16-bit full scale of 32767.
    EXPECT_LT(std::abs(int(music.back())), 300);
    // Summed as double because the square of one loud sample is already near 2^30, so a 32-bit sum
    // would overflow after a few samples.
    double sumSquares = 0;
    for (auto s : music)
        sumSquares += double(s) * s;
    const double rms = std::sqrt(sumSquares / music.size());
    // The limit is an RMS of about 9830, which measures the loudness of the whole clip where a
    // peak would show only its loudest moment.
    EXPECT_LT(rms, 32767 * 0.3);  // quiet background
}

// With SDL's dummy audio driver the mixer opens, so the real backend runs.
TEST(MixerAudio, PlaysLoopsAndStopsOnTheDummyDevice) {
    auto audio = createMixerAudio();
    ASSERT_NE(audio, nullptr);
    audio->setClip(AudioSource::Music, clips::kBackground);
    audio->setLoop(AudioSource::Music, true);
    audio->setVolume(AudioSource::Music, 0.3f);
    audio->play(AudioSource::Music);
    EXPECT_TRUE(audio->isPlaying(AudioSource::Music));
    // Muting must silence the source without ending it, the same rule the silent backend follows.
    audio->setMuted(AudioSource::Music, true);
    EXPECT_TRUE(audio->isPlaying(AudioSource::Music));
    // Forty one-shots are started with no pause between them, so they pile up on one source.
    // Nothing is asserted about them: the backend only has to get through the burst and the stop()
    // that follows.
    for (int i = 0; i < 40; ++i)
        audio->playOneShot(AudioSource::Effects, clips::kCountScore);
    audio->stop(AudioSource::Effects);
    audio->stop(AudioSource::Music);
    EXPECT_FALSE(audio->isPlaying(AudioSource::Music));
    // This clip was not played above, so hasClip() has to answer for clips that no source has used
    // yet.
    EXPECT_TRUE(audio->hasClip(clips::kPickUp));
}

}  // namespace
}  // namespace engine
