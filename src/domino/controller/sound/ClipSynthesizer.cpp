/*
 * Computes the game's sound effects and music from formulas. Each clip function adds Note and
 * Noise events to a Mixdown, whose Finish turns the mix into a clip. The kMakers table pairs the
 * clip names with these functions, and ClipAt keeps one made clip per entry and mode, shared by
 * the library's providers, MakeAhead and the two list getters. The functions run either with
 * samples or for the length alone, and both ways give the same number of frames.
 */
#include "domino/controller/sound/ClipSynthesizer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <future>
#include <mutex>
#include <numbers>
#include <string>
#include <system_error>
#include <utility>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/ThreadSupport.h"

namespace VornTemplates::Domino::Controller {
using Engine::AudioClip;

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

enum class Wave { Sine, Triangle, Bell };

// Times are in seconds and frequencies in hertz. The clip functions fill this with designated
// initializers, which must follow the order of the fields, so moving a field breaks them.
struct Note {
    double start = 0.0;
    double duration = 0.1;
    double frequency = 440.0;
    double glideTo = 0.0;  // end frequency of a slide; 0 keeps the pitch
    double amplitude = 0.5;
    Wave wave = Wave::Sine;
    double attack = 0.003;
    // The default is so long that the fade stays at practically 1, and the note holds its level
    // until its release.
    double decay = 1.0e9;  // time constant of the exponential fade
    double pan = 0.0;      // -1 left … +1 right
};

struct Noise {
    double start = 0.0;
    double duration = 0.05;
    double amplitude = 0.5;
    double attack = 0.001;
    double decay = 0.02;
    double smoothing = 0.3;  // one-pole low-pass coefficient: small is dull, 1 is bright
    double pan = 0.0;
};

double Tone(Wave wave, double phase) {
    switch (wave) {
        case Wave::Triangle: {
            // The start of a cycle gives 1, a quarter 0 and the half -1. The wave therefore begins
            // at its peak, and only the attack keeps such a note from starting with a jump.
            const double cycle = phase / kTwoPi - std::floor(phase / kTwoPi);
            return 4.0 * std::abs(cycle - 0.5) - 1.0;
        }
        // The three partials can add up to 1.47, beyond the range of the other waves. That does no
        // harm, because Finish scales the whole mix afterwards.
        case Wave::Bell:
            // Inharmonic partials give the glassy ring of a struck bar.
            return std::sin(phase) + 0.35 * std::sin(2.76 * phase) + 0.12 * std::sin(5.40 * phase);
        case Wave::Sine:
            break;
    }
    return std::sin(phase);
}

// Smooth start and end of every event, so nothing clicks.
double Shape(double t, double duration, double attack) {
    // The last 8 ms fall in a straight line, so with 4 ms left the level is halved. Attack and
    // release multiply: an event shorter than the two together never reaches its full level.
    constexpr double kRelease = 0.008;
    // An attack of 0 starts at full level and must skip the division.
    double level = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    const double left = duration - t;
    if (left < kRelease) {
        level *= std::max(0.0, left / kRelease);
    }
    return level;
}

// A stereo float buffer that notes and noise are added into. A looping buffer has a fixed length
// and wraps what runs past its end to the start, so the loop joins without a seam.
//
// Measuring only works out the length the clip would have, without computing a sample.
class Mixdown {
public:
    enum class Mode { Samples, LengthOnly };

    // With `loopSeconds` at 0 the buffer starts empty and grows as events are added. In LengthOnly
    // mode the sample buffers stay empty, so nothing may reach Put.
    explicit Mixdown(Mode mode, double loopSeconds = 0.0)
        : _mode(mode),
          _loop(loopSeconds > 0.0),
          _frames(Frames(loopSeconds)),
          _left(mode == Mode::Samples ? _frames : 0),
          _right(_left.size()) {}

    void Add(const Note& note) {
        const std::size_t first = Frames(note.start);
        const std::size_t count = Frames(note.duration);
        if (Measure(first, count)) {
            return;
        }
        // Without a glide the end equals the start and the step is exactly 1. A slide from 523.25
        // to 783.99 Hz passes about 640 Hz halfway, the geometric mean, which the ear hears as the
        // middle.
        const double end = note.glideTo > 0.0 ? note.glideTo : note.frequency;
        // The slide and the fade are geometric, so each step is one multiplication.
        const double glideStep =
            std::pow(end / note.frequency, 1.0 / static_cast<double>(std::max<std::size_t>(count, 1)));
        // After `decay` seconds the level is down to 1/e, about 0.37. A note of 0.12 s with a
        // decay of 0.03 runs through four such spans and ends near 0.02, before the release is
        // counted.
        const double fadeStep = std::exp(-1.0 / (note.decay * kRate));
        const Pan pan = PanOf(note.pan);
        double frequency = note.frequency;
        double fade = 1.0;
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The phase is summed step by step, not taken as frequency times time, so the wave
            // stays continuous while the pitch slides.
            phase += kTwoPi * frequency / kRate;
            frequency *= glideStep;
            const double value =
                note.amplitude * fade * Shape(t, note.duration, note.attack) * Tone(note.wave, phase);
            fade *= fadeStep;
            Put(first + i, value, pan);
        }
    }

    void Add(const Noise& noise) {
        const std::size_t first = Frames(noise.start);
        const std::size_t count = Frames(noise.duration);
        if (Measure(first, count)) {
            return;
        }
        const Pan pan = PanOf(noise.pan);
        const double fadeStep = std::exp(-1.0 / (noise.decay * kRate));
        double fade = 1.0;
        double filtered = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // Each step covers the fraction `smoothing` of the way to a new random value. With 0.3
            // and two values of 1 in a row, the output goes from 0 to 0.3 and then to 0.51.
            filtered += noise.smoothing * (NextNoise() - filtered);
            Put(first + i, noise.amplitude * fade * Shape(t, noise.duration, noise.attack) * filtered, pan);
            fade *= fadeStep;
        }
    }

    // The loudest sample of either channel ends up at `peak`, so amplitudes only set the balance
    // within a clip and `peak` sets how loud it is. A loudest value of 1.6 with a peak of 0.8
    // halves everything. One factor serves both channels, which keeps the panning as mixed.
    std::shared_ptr<const AudioClip> Finish(std::string_view name, double peak) const {
        if (_mode == Mode::LengthOnly) {
            return AudioClip::LengthOnly(std::string(name), _frames);
        }
        double loudest = 0.0;
        for (std::size_t i = 0; i < _left.size(); ++i) {
            loudest = std::max(
                {loudest, static_cast<double>(std::abs(_left[i])), static_cast<double>(std::abs(_right[i]))});
        }
        // A silent mix has nothing to scale, and the 0 avoids a division by zero.
        const double scale = loudest > 0.0 ? peak / loudest : 0.0;
        std::vector<std::int16_t> samples;
        // Each frame becomes two samples, left before right.
        samples.reserve(_left.size() * 2);
        for (std::size_t i = 0; i < _left.size(); ++i) {
            samples.push_back(ToSample(_left[i] * scale));
            samples.push_back(ToSample(_right[i] * scale));
        }
        return std::make_shared<const AudioClip>(std::string(name), std::move(samples));
    }

private:
    // Grows the measured length by an event of `count` frames from `first`; true when only measuring.
    bool Measure(std::size_t first, std::size_t count) {
        // A loop keeps the length it was given, because its overrun wraps. Otherwise the latest
        // end counts: events ending at 0.18 s and 0.23 s give a clip of 0.23 s.
        if (!_loop && count > 0) {
            _frames = std::max(_frames, first + count);
        }
        return _mode == Mode::LengthOnly;
    }

    static std::size_t Frames(double seconds) {
        return static_cast<std::size_t>(std::lround(seconds * kRate));
    }

    static std::int16_t ToSample(double value) {
        // The clamp comes before the conversion because a value outside the 16-bit range would not
        // survive it. Full scale is 32767 in both directions.
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
    }

    struct Pan {
        double left;
        double right;
    };
    // Equal-power pan keeps a sound as loud wherever it sits.
    static Pan PanOf(double pan) {
        // Maps -1..1 to an angle of 0..pi/2, so the squares of the two gains add up to 1. The
        // centre gives each side about 0.707, and -1 gives the left 1 and the right 0.
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
        return {std::cos(angle), std::sin(angle)};
    }

    void Put(std::size_t frame, double value, Pan pan) {
        if (_loop) {
            // In the eight-second loop a frame meant for 8.25 s is added to what already sounds at
            // 0.25 s.
            frame %= _left.size();
        } else if (frame >= _left.size()) {
            // Both channels grow together so that one index fits either. Frames skipped before a
            // later start are filled with silence.
            _left.resize(frame + 1, 0.0f);
            _right.resize(frame + 1, 0.0f);
        }
        _left[frame] += static_cast<float>(value * pan.left);
        _right[frame] += static_cast<float>(value * pan.right);
    }

    // Its own generator, so making sounds never shifts the game's random sequence.
    double NextNoise() {
        // The unsigned product wraps at 64 bits, which is well defined and part of how the
        // generator works.
        _noiseState = _noiseState * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the upper 53 bits, as many as a double holds exactly. Dividing gives 0
        // up to but not including 1, which is then stretched to -1..1.
        return static_cast<double>(_noiseState >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

    // Members are initialised in the order they are declared: `_left` takes its size from
    // `_frames` and `_right` from `_left`, so these three must stay in this order.
    Mode _mode;
    bool _loop;
    std::size_t _frames;
    // Single precision is far finer than the 16-bit samples made from it, and halves what the eight
    // seconds of music hold while they are mixed.
    std::vector<float> _left;
    std::vector<float> _right;
    // Every Mixdown starts from the same state, so a clip's noise comes out the same each time it
    // is made.
    std::uint64_t _noiseState = 0x9E3779B97F4A7C15ULL;
};

// Note frequencies, equal temperament.
constexpr double C3 = 130.81, G3 = 196.00, A3 = 220.00, B3 = 246.94, F3 = 174.61;
constexpr double C4 = 261.63, D4 = 293.66, Eb4 = 311.13, E4 = 329.63, G4 = 392.00;
constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99, B5 = 987.77;
constexpr double C6 = 1046.50, E6 = 1318.51, G6 = 1567.98, C7 = 2093.00;

// A knock built from three layers: a burst of noise, a low tone falling from 190 to 120 Hz and a
// short higher tap. The low tone lasts longest and sets the length of 0.12 s.
std::shared_ptr<const AudioClip> TileOnBoard(Mixdown::Mode mode) {
    Mixdown mix(mode);
    mix.Add(Noise{.duration = 0.09, .amplitude = 0.6, .decay = 0.018, .smoothing = 0.35});
    mix.Add(Note{.duration = 0.12, .frequency = 190, .glideTo = 120, .amplitude = 0.8, .decay = 0.03});
    mix.Add(Note{.duration = 0.05, .frequency = 620, .amplitude = 0.25, .decay = 0.012});
    return mix.Finish(ClipSynthesizer::kTileOnBoard, 0.8);
}

// Two brief sines a fifth apart, 1760 and 2640 Hz, kept quieter than the knock of TileOnBoard by
// the lower peak.
std::shared_ptr<const AudioClip> TileMatch(Mixdown::Mode mode) {
    Mixdown mix(mode);
    mix.Add(Note{.duration = 0.06, .frequency = 1760, .amplitude = 0.6, .decay = 0.015});
    mix.Add(Note{.duration = 0.04, .frequency = 2640, .amplitude = 0.2, .decay = 0.008});
    return mix.Finish(ClipSynthesizer::kTileMatch, 0.45);
}

// The second bell enters at 0.09 s while the first still rings, one a little to the left and the
// other a little to the right.
std::shared_ptr<const AudioClip> ScoreFive(Mixdown::Mode mode) {
    Mixdown mix(mode);
    mix.Add(Note{.duration = 0.5, .frequency = E5, .wave = Wave::Bell, .decay = 0.18, .pan = -0.2});
    mix.Add(Note{
        .start = 0.09, .duration = 0.45, .frequency = B5, .wave = Wave::Bell, .decay = 0.18, .pan = 0.2});
    return mix.Finish(ClipSynthesizer::kScoreFive, 0.7);
}

std::shared_ptr<const AudioClip> ScoreTen(Mixdown::Mode mode) {
    Mixdown mix(mode);
    const double notes[] = {C6, E6, G6, C7};
    for (int i = 0; i < 4; ++i) {
        // The four notes start 0.08 s apart and move from left to right, with pans of -0.3, -0.1,
        // 0.1 and 0.3. The last and highest is softer so that it does not stand out.
        mix.Add(Note{.start = 0.08 * i,
                     .duration = 0.55,
                     .frequency = notes[i],
                     .amplitude = i == 3 ? 0.35 : 0.5,
                     .wave = Wave::Bell,
                     .decay = 0.2,
                     .pan = -0.3 + 0.2 * i});
    }
    return mix.Finish(ClipSynthesizer::kScoreTen, 0.75);
}

std::shared_ptr<const AudioClip> Domino(Mixdown::Mode mode) {
    Mixdown mix(mode);
    const double rise[] = {G4, C5, E5};
    for (int i = 0; i < 3; ++i) {
        // Each note lasts 0.13 s but the next starts after 0.12 s, so it enters just before the 8
        // ms release of the one before and no gap is heard.
        mix.Add(Note{
            .start = 0.12 * i, .duration = 0.13, .frequency = rise[i], .wave = Wave::Triangle, .decay = 0.2});
    }
    // The closing chord starts where a fourth rising note would. Its top note is the loudest and
    // sits in the centre, with the two softer ones to either side.
    mix.Add(Note{.start = 0.36, .duration = 0.85, .frequency = G5, .wave = Wave::Triangle, .decay = 0.5});
    mix.Add(Note{.start = 0.36,
                 .duration = 0.85,
                 .frequency = C5,
                 .amplitude = 0.3,
                 .wave = Wave::Triangle,
                 .decay = 0.5,
                 .pan = -0.4});
    mix.Add(Note{.start = 0.36,
                 .duration = 0.85,
                 .frequency = E5,
                 .amplitude = 0.3,
                 .wave = Wave::Triangle,
                 .decay = 0.5,
                 .pan = 0.4});
    mix.Add(Note{.start = 0.36,
                 .duration = 0.6,
                 .frequency = C7,
                 .amplitude = 0.12,
                 .wave = Wave::Bell,
                 .decay = 0.2});
    return mix.Finish(ClipSynthesizer::kDomino, 0.8);
}

std::shared_ptr<const AudioClip> Refill(Mixdown::Mode mode) {
    Mixdown mix(mode);
    // Seven clicks 0.055 s apart alternate between left and right, and their tones climb from 300
    // to 510 Hz.
    for (int i = 0; i < 7; ++i) {
        const double pan = i % 2 == 0 ? -0.35 : 0.35;
        mix.Add(Noise{.start = 0.055 * i, .duration = 0.03, .decay = 0.008, .smoothing = 0.5, .pan = pan});
        mix.Add(Note{.start = 0.055 * i,
                     .duration = 0.04,
                     .frequency = 300.0 + 35.0 * i,
                     .amplitude = 0.35,
                     .decay = 0.012,
                     .pan = pan});
    }
    return mix.Finish(ClipSynthesizer::kRefill, 0.65);
}

std::shared_ptr<const AudioClip> TakeTile(Mixdown::Mode mode) {
    Mixdown mix(mode);
    // The long attack makes the noise swell instead of strike. The thud that follows starts at
    // 0.16 s, just before the noise ends at 0.18 s.
    mix.Add(Noise{.duration = 0.18, .amplitude = 0.5, .attack = 0.06, .decay = 0.08, .smoothing = 0.15});
    mix.Add(Note{
        .start = 0.16, .duration = 0.07, .frequency = 240, .glideTo = 160, .amplitude = 0.6, .decay = 0.02});
    return mix.Finish(ClipSynthesizer::kTakeTile, 0.6);
}

// Soft and short, so that ten of them in a row warn without nagging.
std::shared_ptr<const AudioClip> CountdownTick(Mixdown::Mode mode) {
    Mixdown mix(mode);
    mix.Add(
        Note{.duration = 0.05, .frequency = 1040, .amplitude = 0.25, .wave = Wave::Triangle, .decay = 0.015});
    mix.Add(Noise{.duration = 0.012, .amplitude = 0.08, .decay = 0.004, .smoothing = 0.6});
    return mix.Finish(ClipSynthesizer::kCountdownTick, 0.4);
}

std::shared_ptr<const AudioClip> UIButton(Mixdown::Mode mode) {
    Mixdown mix(mode);
    // The falling pitch carries the click, and the short triangle tone above it only sharpens the
    // start.
    mix.Add(Note{.duration = 0.07, .frequency = 880, .glideTo = 620, .amplitude = 0.7, .decay = 0.025});
    mix.Add(
        Note{.duration = 0.03, .frequency = 1320, .amplitude = 0.2, .wave = Wave::Triangle, .decay = 0.01});
    return mix.Finish(ClipSynthesizer::kUIButton, 0.55);
}

std::shared_ptr<const AudioClip> ScoreReachTarget(Mixdown::Mode mode) {
    Mixdown mix(mode);
    mix.Add(Note{.duration = 0.12, .frequency = B5, .amplitude = 0.5, .wave = Wave::Bell, .decay = 0.06});
    // Enters at 0.07 s, before the first note ends at 0.12 s, so the two run together as one
    // upward step.
    mix.Add(Note{.start = 0.07, .duration = 0.35, .frequency = E6, .wave = Wave::Bell, .decay = 0.14});
    return mix.Finish(ClipSynthesizer::kScoreReachTarget, 0.65);
}

std::shared_ptr<const AudioClip> PopupOpen(Mixdown::Mode mode) {
    Mixdown mix(mode);
    // One note sliding up a fifth. Its attack of 0.02 s is longer than the default, which gives it
    // a soft start.
    mix.Add(Note{.duration = 0.16, .frequency = C5, .glideTo = G5, .attack = 0.02, .decay = 0.1});
    return mix.Finish(ClipSynthesizer::kPopupOpen, 0.45);
}

std::shared_ptr<const AudioClip> Win(Mixdown::Mode mode) {
    Mixdown mix(mode);
    const double rise[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i) {
        mix.Add(Note{.start = 0.13 * i,
                     .duration = 0.14,
                     .frequency = rise[i],
                     .wave = Wave::Triangle,
                     .decay = 0.12});
    }
    const double chord[] = {E5, G5, C6};
    // The chord enters at 0.42 s, just after the last rising note has ended at 0.40 s, and spreads
    // its notes over pans of -0.4, 0 and 0.4.
    for (int i = 0; i < 3; ++i) {
        mix.Add(Note{.start = 0.42,
                     .duration = 1.1,
                     .frequency = chord[i],
                     .amplitude = 0.35,
                     .wave = Wave::Triangle,
                     .decay = 0.5,
                     .pan = -0.4 + 0.4 * i});
    }
    mix.Add(Note{.start = 0.42,
                 .duration = 0.7,
                 .frequency = C7,
                 .amplitude = 0.15,
                 .wave = Wave::Bell,
                 .decay = 0.25});
    return mix.Finish(ClipSynthesizer::kWin, 0.8);
}

std::shared_ptr<const AudioClip> Lose(Mixdown::Mode mode) {
    Mixdown mix(mode);
    mix.Add(Note{.duration = 0.35, .frequency = G4, .wave = Wave::Triangle, .attack = 0.02, .decay = 0.3});
    mix.Add(Note{.start = 0.32,
                 .duration = 0.35,
                 .frequency = Eb4,
                 .wave = Wave::Triangle,
                 .attack = 0.02,
                 .decay = 0.3});
    // The last of three falling notes sags by 3 percent, from about 262 to 254 Hz. The sine added
    // next lies an octave below its starting pitch.
    mix.Add(Note{.start = 0.64,
                 .duration = 0.9,
                 .frequency = C4,
                 .glideTo = C4 * 0.97,
                 .wave = Wave::Triangle,
                 .attack = 0.02,
                 .decay = 0.45});
    mix.Add(Note{
        .start = 0.64, .duration = 0.9, .frequency = C3, .amplitude = 0.3, .attack = 0.02, .decay = 0.45});
    return mix.Finish(ClipSynthesizer::kLose, 0.6);
}

// Eight seconds, four chords of two seconds: a soft pad, a low root and a slow arpeggio. Notes that
// ring past the end wrap round to the start, so the loop has no seam.
std::shared_ptr<const AudioClip> MusicLoop(Mixdown::Mode mode) {
    constexpr double kBar = 2.0;
    Mixdown mix(mode, 4 * kBar);
    const double chords[4][3] = {{C4, E4, G4}, {A3, C4, E4}, {F3, A3, C4}, {G3, B3, D4}};
    const int pattern[] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int bar = 0; bar < 4; ++bar) {
        const double start = bar * kBar;
        for (int tone = 0; tone < 3; ++tone) {
            // The pad lasts half a second longer than its bar, exactly the attack of the next
            // chord, so the chords cross-fade. The fourth pad runs to 8.5 s and wraps under the
            // attack of the first.
            mix.Add(Note{.start = start,
                         .duration = kBar + 0.5,
                         .frequency = chords[bar][tone],
                         .amplitude = 0.12,
                         .attack = 0.5,
                         .decay = 2.0,
                         .pan = -0.5 + 0.5 * tone});
        }
        // The root is the chord's first note an octave lower.
        mix.Add(Note{.start = start,
                     .duration = kBar,
                     .frequency = chords[bar][0] / 2.0,
                     .amplitude = 0.16,
                     .wave = Wave::Triangle,
                     .attack = 0.05,
                     .decay = 1.0});
        for (int step = 0; step < 8; ++step) {
            // Eight steps of 0.25 s fill the bar, and each note rings for two steps. They sound an
            // octave above the pad, on alternating sides.
            mix.Add(Note{.start = start + 0.25 * step,
                         .duration = 0.5,
                         .frequency = chords[bar][pattern[step]] * 2.0,
                         .amplitude = 0.06,
                         .wave = Wave::Bell,
                         .attack = 0.01,
                         .decay = 0.22,
                         .pan = step % 2 == 0 ? 0.3 : -0.3});
        }
    }
    return mix.Finish(ClipSynthesizer::kMusicLoop, 0.35);
}

}  // namespace

namespace {

using Make = std::shared_ptr<const AudioClip> (*)(Mixdown::Mode);
// The music loop, by far the longest to make, comes last: a thread making them all ahead of their first
// use has the effects ready first.
constexpr std::pair<std::string_view, Make> kMakers[] = {
    {ClipSynthesizer::kTileOnBoard, TileOnBoard},
    {ClipSynthesizer::kTileMatch, TileMatch},
    {ClipSynthesizer::kScoreFive, ScoreFive},
    {ClipSynthesizer::kScoreTen, ScoreTen},
    {ClipSynthesizer::kDomino, Domino},
    {ClipSynthesizer::kRefill, Refill},
    {ClipSynthesizer::kTakeTile, TakeTile},
    {ClipSynthesizer::kUIButton, UIButton},
    {ClipSynthesizer::kScoreReachTarget, ScoreReachTarget},
    {ClipSynthesizer::kPopupOpen, PopupOpen},
    {ClipSynthesizer::kWin, Win},
    {ClipSynthesizer::kLose, Lose},
    {ClipSynthesizer::kCountdownTick, CountdownTick},
    {ClipSynthesizer::kMusicLoop, MusicLoop}};
// Sizes the slot arrays, so a new row in the table gets its slot and its provider without further
// changes.
constexpr std::size_t kClipCount = std::size(kMakers);

// One clip of one kind, made once by whichever thread asks first; the others wait for that one only.
struct MadeClip {
    std::once_flag once;
    // Tells another thread whether the clip exists without waiting for it, which a once_flag
    // cannot do.
    std::atomic<bool> made{false};
    std::shared_ptr<const AudioClip> clip;
};

// The arrays are built in place on first use and never resized, since a once_flag and an atomic
// can be neither copied nor moved. Each mode has its own slots, so a clip measured for its length
// never stands in for one with samples.
MadeClip& Slot(std::size_t index, Mixdown::Mode mode) {
    static std::array<MadeClip, kClipCount> withSamples;
    static std::array<MadeClip, kClipCount> lengthOnly;
    return (mode == Mixdown::Mode::Samples ? withSamples : lengthOnly)[index];
}

const std::shared_ptr<const AudioClip>& ClipAt(std::size_t index, Mixdown::Mode mode) {
    MadeClip& slot = Slot(index, mode);
    // If making the clip throws, the flag stays unset and the next caller tries again. The
    // returned reference stays valid because the slots are static.
    std::call_once(slot.once, [&slot, index, mode] {
        slot.clip = kMakers[index].second(mode);
        // Set after the clip is stored. The release pairs with the acquire in RegisterInto, so a
        // thread that reads true also sees the finished clip.
        slot.made.store(true, std::memory_order_release);
    });
    return slot.clip;
}

// The list holds shared pointers to the clips in the slots, in table order, so no samples are
// copied.
std::vector<std::shared_ptr<const AudioClip>> MakeAll(Mixdown::Mode mode) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (std::size_t index = 0; index < kClipCount; ++index) {
        clips.push_back(ClipAt(index, mode));
    }
    return clips;
}

// Whether a thread of its own is making the clips ahead of their first use.
std::atomic<bool>& MakingAhead() {
    static std::atomic<bool> making{false};
    return making;
}

}  // namespace

void ClipSynthesizer::RegisterInto(Engine::AudioClipLibrary& library) {
    // The library outlives its providers, and asks each again once its clips are to be heard. Each clip
    // is made when it is first asked for. A clip being made ahead is ready once made; without a thread
    // making them ahead, a clip is as ready as it will ever be and is made when asked for.
    for (std::size_t index = 0; index < kClipCount; ++index) {
        library.AddProvider(Engine::AudioClipLibrary::NamedProvider{
            .name = std::string(kMakers[index].first),
            .make =
                [index](bool audible) {
                    return ClipAt(index, audible ? Mixdown::Mode::Samples : Mixdown::Mode::LengthOnly);
                },
            .ready =
                [index](bool audible) {
                    // A clip that is not to be heard needs only its length, so it counts as ready
                    // at once. While the thread is still mixing the music loop, the effects before
                    // it in the table already report ready.
                    return !audible || !MakingAhead().load() ||
                           Slot(index, Mixdown::Mode::Samples).made.load(std::memory_order_acquire);
                }});
    }
}

// Keep the returned future: one from std::async waits for its task when destroyed, so dropping it
// would hold the caller until every clip is made. It is empty when no thread was started.
std::future<void> ClipSynthesizer::MakeAhead() {
    if constexpr (!Engine::kCanStartThreads) {
        return {};
    }
    // Set before the thread starts, so that a provider asked in between reports an unmade clip as
    // not ready.
    MakingAhead().store(true);
    try {
        return std::async(std::launch::async, [] { GameClips(); });
    } catch (const std::system_error&) {
        // No thread is coming, so the flag must go back. Otherwise the providers would keep
        // reporting clips as not ready while nobody makes them.
        MakingAhead().store(false);
        return {};
    }
}

// The first call makes the clips that are still missing and waits for one that another thread is
// making. Later calls return the same list.
const std::vector<std::shared_ptr<const AudioClip>>& ClipSynthesizer::GameClips() {
    static const std::vector<std::shared_ptr<const AudioClip>> clips = MakeAll(Mixdown::Mode::Samples);
    return clips;
}

// The same clips in the same order, with lengths but no samples computed.
const std::vector<std::shared_ptr<const AudioClip>>& ClipSynthesizer::SilentGameClips() {
    static const std::vector<std::shared_ptr<const AudioClip>> clips = MakeAll(Mixdown::Mode::LengthOnly);
    return clips;
}

}  // namespace VornTemplates::Domino::Controller
