/*
 * Keeps each clip as a recipe, a list of timed notes, and turns a recipe into samples on demand.
 * The recipe table is built once, on first use, and the name list, the lengths and the synthesis
 * all read it, so they agree. Synthesis adds the notes of a recipe into one buffer of doubles,
 * then limits the sum and rounds it to 16 bits. The WAV encoder knows nothing of recipes and puts
 * a 44-byte header before the samples it is given.
 */
#include "engine/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace engine {

namespace clips {
std::string combo(int index) {
    return "combo" + std::to_string(index);
}
std::string collectGem(int index) {
    return "collectGem" + std::to_string(index);
}
}  // namespace clips

namespace {

enum class Wave { Sine, Triangle, Square, Noise };

// One tone: a wave gliding from freq0 to freq1 under an envelope that rises
// for `attack` seconds and then falls as (1 - t/duration)^decay.
struct Note {
    Wave wave = Wave::Sine;
    double start = 0;  // seconds into the clip
    double duration = 0.1;
    double freq0 = 440;
    // Equal to freq0 for a steady pitch; a glide is linear in hertz.
    double freq1 = 440;
    double gain = 0.5;
    // Length of a linear rise that is multiplied with the fall, which also starts at the beginning
    // of the note.
    double attack = 0.005;
    // A larger exponent dies away faster: at half the duration 2.0 leaves 0.25 and 3.0 leaves
    // 0.125.
    double decay = 2.0;
};

using Recipe = std::vector<Note>;

// Equal temperament with note 69 at 440 Hz: note 72 gives 440 * 2^(3/12), about 523.25 Hz.
double midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Note tone(double start, double duration, double freq, double gain, Wave wave = Wave::Sine,
          double decay = 2.0) {
    return Note{wave, start, duration, freq, freq, gain, 0.005, decay};
}

Note glide(double start, double duration, double from, double to, double gain,
           Wave wave = Wave::Sine) {
    return Note{wave, start, duration, from, to, gain, 0.004, 1.5};
}

// A bell-like chime: a tone and its octave, the octave quieter.
void chime(Recipe& r, double start, double freq, double gain, double duration = 0.35) {
    // The octave below is shorter and has a steeper fall, so the chime ends on the plain base
    // tone.
    r.push_back(tone(start, duration, freq, gain, Wave::Sine, 2.5));
    r.push_back(tone(start, duration * 0.7, freq * 2, gain * 0.35, Wave::Sine, 3.0));
}

// Each note but the last rings for 1.6 steps and so overlaps the next one. With step 0.1 and four
// notes the starts are 0, 0.1, 0.2 and 0.3 s, and the last note rings for `last` seconds. An empty
// list adds nothing.
void arpeggio(Recipe& r, double start, double step, const std::vector<int>& notes, double gain,
              double last = 0.4) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool isLast = i + 1 == notes.size();
        chime(r, start + step * i, midi(notes[i]), gain, isLast ? last : step * 1.6);
    }
}

// Eight seconds of C - Am - F - G: a soft arpeggio over a bass note, every
// note over before the loop point so the loop joins without a click.
Recipe backgroundLoop() {
    Recipe r;
    const int roots[4] = {48, 45, 41, 43};  // C3, A2, F2, G2
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 0, 1};  // 3 = the octave
    const double beat = 0.25;
    for (int bar = 0; bar < 4; ++bar) {
        const double barStart = bar * 2.0;
        for (int half = 0; half < 2; ++half) {
            Note bass = tone(barStart + half, 0.95, midi(roots[bar]), 0.22, Wave::Sine, 1.5);
            bass.attack = 0.03;
            r.push_back(bass);
        }
        for (int i = 0; i < 8; ++i) {
            const int k = pattern[i];
            // In bar 0 the pattern value 3 gives 60 + 12 = 72; the tone below adds another 12, so
            // that note sounds at 84.
            const int note = k == 3 ? chords[bar][0] + 12 : chords[bar][k];
            Note n =
                tone(barStart + i * beat, beat * 0.95, midi(note + 12), 0.11, Wave::Triangle, 2.5);
            n.attack = 0.01;
            r.push_back(n);
        }
    }
    return r;
}

// Built on the first call and not changed afterwards, so iterators and references into it stay
// valid.
const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> all = [] {
        std::map<std::string, Recipe> m;
        using namespace clips;
        m[kPickUp] = {glide(0, 0.08, 520, 780, 0.45)};
        // Noise ignores its frequency, which is why the second note passes 0.
        m[kPutDown] = {glide(0, 0.1, 240, 150, 0.55, Wave::Triangle),
                       tone(0, 0.02, 0, 0.12, Wave::Noise, 3)};
        m[kGiveUp] = {glide(0, 0.18, 320, 180, 0.4, Wave::Triangle)};
        {
            Recipe r;
            arpeggio(r, 0, 0.1, {72, 76, 79, 84}, 0.35, 0.5);
            m[kWin] = r;
        }
        m[kFail] = {tone(0, 0.22, midi(67), 0.35, Wave::Triangle),
                    tone(0.2, 0.22, midi(64), 0.35, Wave::Triangle),
                    tone(0.4, 0.6, midi(60), 0.35, Wave::Triangle, 1.5)};
        m[kCountScore] = {tone(0, 0.03, 1200, 0.12, Wave::Square, 3)};
        m[kIntroStart] = {glide(0, 0.35, 300, 900, 0.3), glide(0.05, 0.3, 600, 1800, 0.1)};
        for (int i = 0; i < kComboClips; ++i) {
            // Whole-tone steps up from C5: each combo step sounds a little brighter.
            Recipe r;
            // Index 0 is note 72 and index 6 is note 84, one octave higher.
            const double f = midi(72 + 2 * i);
            chime(r, 0, f, 0.35, 0.3);
            chime(r, 0.06, f * 1.5, 0.2, 0.3);
            m[combo(i)] = r;
        }
        {
            Recipe r;
            arpeggio(r, 0, 0.09, {72, 79}, 0.3);
            m[kGood] = r;
        }
        {
            Recipe r;
            arpeggio(r, 0, 0.09, {72, 76, 79}, 0.3);
            m[kGreat] = r;
        }
        {
            Recipe r;
            arpeggio(r, 0, 0.08, {74, 79, 83, 86}, 0.3);
            m[kExcellent] = r;
        }
        {
            Recipe r;
            arpeggio(r, 0, 0.08, {76, 79, 84, 88}, 0.3, 0.5);
            m[kAmazing] = r;
        }
        {
            Recipe r;
            arpeggio(r, 0, 0.07, {72, 76, 79, 84, 88, 91}, 0.28, 0.6);
            m[kUnbelievable] = r;
        }
        // The array takes its size from kCollectGemClips: raising the constant without adding a
        // note would leave a 0 here, a pitch of about 8 Hz.
        const int gemNotes[kCollectGemClips] = {81, 83, 85, 88, 90};  // a pentatonic climb
        for (int i = 0; i < kCollectGemClips; ++i) {
            Recipe r;
            chime(r, 0, midi(gemNotes[i]), 0.3, 0.15);
            m[collectGem(i)] = r;
        }
        {
            Recipe r;
            arpeggio(r, 0, 0.08, {88, 93}, 0.3, 0.35);
            m[kCollectFinished] = r;
        }
        m[kClick] = {tone(0, 0.015, 1000, 0.2, Wave::Square, 2)};
        m[kBackground] = backgroundLoop();
        // Without the silent last note the clip would end at 0.53 s and its two ticks would not
        // repeat evenly in a loop.
        m[kTickingClock] = {
            tone(0, 0.03, 1500, 0.3, Wave::Sine, 3), tone(0, 0.008, 0, 0.1, Wave::Noise, 2),
            tone(0.5, 0.03, 1100, 0.3, Wave::Sine, 3), tone(0.5, 0.008, 0, 0.1, Wave::Noise, 2),
            tone(0.99, 0.01, 0, 0.0, Wave::Sine)};  // pads the clip to 1 s
        {
            Recipe r;
            for (int row = 0; row < 8; ++row) {
                r.push_back(tone(0.07 * row, 0.09, midi(48 + 2 * row), 0.3, Wave::Triangle, 2));
            }
            m[kFillBoard] = r;
        }
        {
            Recipe r;
            arpeggio(r, 0, 0.12, {67, 72, 76, 79}, 0.32, 0.7);
            // Enters with the last note of the arpeggio, at 3 * 0.12 = 0.36 s, and ends with it.
            r.push_back(tone(0.36, 0.7, midi(60), 0.15, Wave::Triangle, 1.5));
            m[kNewRecord] = r;
        }
        m[kRevive] = {glide(0, 0.45, 400, 1200, 0.3), glide(0.1, 0.4, 800, 2400, 0.1)};
        m[kOpenPanel] = {glide(0, 0.07, 600, 900, 0.25)};
        m[kClosePanel] = {glide(0, 0.07, 900, 600, 0.25)};
        m[kBlockRotate] = {glide(0, 0.05, 700, 1000, 0.3, Wave::Triangle)};
        m[kTileSuck] = {glide(0, 0.05, 1000, 1600, 0.2)};
        m[kCollectItem] = {tone(0, 0.08, midi(83), 0.3, Wave::Triangle, 1),
                           tone(0.08, 0.3, midi(88), 0.3, Wave::Triangle, 2)};
        m[kFireworks] = {tone(0, 0.6, 0, 0.35, Wave::Noise, 4),
                         tone(0.15, 0.4, 0, 0.2, Wave::Noise, 4)};
        {
            Recipe r;
            arpeggio(r, 0, 0.1, {72, 76, 79, 84}, 0.3, 0.6);
            m[kBestScore] = r;
        }
        {
            Recipe r{glide(0, 0.25, 0, 0, 0.15, Wave::Noise)};
            arpeggio(r, 0.15, 0.07, {79, 84, 88}, 0.28, 0.45);
            m[kOpenGift] = r;
        }
        m[kHeartBeat] = {glide(0, 0.12, 70, 50, 0.6), glide(0.25, 0.12, 65, 45, 0.45),
                         tone(0.79, 0.01, 0, 0.0, Wave::Sine)};  // pads the loop to 0.8 s
        m[kWheelBoostTick] = {tone(0, 0.012, 2000, 0.25, Wave::Square, 2)};
        return m;
    }();
    return all;
}

// The latest end of all notes, not the sum of their durations, since notes overlap; 0 for an empty
// recipe.
double recipeSeconds(const Recipe& r) {
    double end = 0;
    for (const Note& n : r)
        end = std::max(end, n.start + n.duration);
    return end;
}

}  // namespace

const std::vector<std::string>& soundClipNames() {
    // Copied from the map's keys, so the order is sorted by name.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& [name, recipe] : recipes())
            v.push_back(name);
        return v;
    }();
    return names;
}

bool isSoundClip(const std::string& name) {
    return recipes().count(name) != 0;
}

double soundClipSeconds(const std::string& name) {
    auto it = recipes().find(name);
    return it == recipes().end() ? 0.0 : recipeSeconds(it->second);
}

std::vector<std::int16_t> synthesizeClip(const std::string& name, int sampleRate) {
    auto it = recipes().find(name);
    // A rate of zero or less cannot size the buffer or divide the time, so it gives an empty
    // result as an unknown name does.
    if (it == recipes().end() || sampleRate <= 0)
        return {};
    const Recipe& recipe = it->second;
    // Rounded up to hold a last partial sample: 0.015 s at 44100 Hz is 661.5 and gives 662
    // samples.
    const std::size_t total =
        static_cast<std::size_t>(std::ceil(recipeSeconds(recipe) * sampleRate));
    std::vector<double> mix(total, 0.0);
    std::uint32_t noise = 0x12345678u;  // fixed seed: a clip sounds the same every start
    for (const Note& n : recipe) {
        const std::size_t first = static_cast<std::size_t>(n.start * sampleRate);
        const std::size_t count = static_cast<std::size_t>(n.duration * sampleRate);
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < total; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double u = t / n.duration;
            const double freq = n.freq0 + (n.freq1 - n.freq0) * u;
            // The phase is counted in cycles and summed sample by sample, because freq * t would
            // give a wrong pitch while the frequency glides. Dropping the whole cycles keeps it in
            // the range 0 to 1 that the triangle and square waves expect.
            phase += freq / sampleRate;
            phase -= std::floor(phase);
            double v = 0;
            switch (n.wave) {
                case Wave::Sine:
                    v = std::sin(2 * std::numbers::pi * phase);
                    break;
                case Wave::Triangle:
                    // Runs from 1 at phase 0 down to -1 at 0.5 and back up.
                    v = 4 * std::fabs(phase - 0.5) - 1;
                    break;
                case Wave::Square:
                    v = phase < 0.5 ? 0.6 : -0.6;
                    break;
                case Wave::Noise:
                    // Unsigned arithmetic wraps around by definition. The state carries over
                    // between notes, so two noise notes in one clip differ.
                    noise = noise * 1664525u + 1013904223u;
                    v = (noise >> 8) / double(1 << 24) * 2 - 1;
                    break;
            }
            // With attack 0.005, duration 0.1 and decay 2, the time 0.0025 s gives a rise of 0.5
            // and a fall of 0.975^2, about 0.951, so the envelope is 0.475. The floor of 1e-4
            // avoids dividing by an attack of zero.
            const double env = std::min(1.0, t / std::max(n.attack, 1e-4)) *
                               std::pow(std::max(0.0, 1 - u), n.decay);
            mix[first + i] += v * env * n.gain;
        }
    }
    std::vector<std::int16_t> out(total);
    for (std::size_t i = 0; i < total; ++i) {
        // Soft limit, so stacked notes round off instead of clipping harshly.
        const double v = std::tanh(mix[i] * 1.2) * 0.85;
        // tanh stays within 1 either way, so the result stays within about 27852 and the cast
        // cannot overflow.
        out[i] = static_cast<std::int16_t>(std::lround(v * 32767));
    }
    return out;
}

// Numbers are written low byte first, as WAV requires, one byte at a time, so the host's byte
// order does not matter.
std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    auto put32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [](std::string& s, std::uint16_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>(v >> 8);
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string w;
    w.reserve(44 + dataBytes);
    w += "RIFF";
    // This size counts what follows the field: 36 more header bytes and the data. 1000 samples
    // make 2000 data bytes and a value of 2036.
    put32(w, 36 + dataBytes);
    w += "WAVEfmt ";
    put32(w, 16);  // PCM format chunk
    put16(w, 1);   // PCM
    put16(w, 1);   // mono
    put32(w, static_cast<std::uint32_t>(sampleRate));
    put32(w, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(w, 2);   // block align
    put16(w, 16);  // bits per sample
    w += "data";
    put32(w, dataBytes);
    for (std::int16_t s : samples)
        put16(w, static_cast<std::uint16_t>(s));
    return w;
}

}  // namespace engine
