/*
 * Synthesizes the sounds, horn calls and battle music and saves them as MP3 files. A `Track` holds
 * one growing buffer of samples: `play` mixes a note into it, `tune` sends a row of scale steps
 * through `play`, and `save` encodes the result. `play` and `tune` return the track, so a sound
 * can be built in one chained expression that ends in `save`.
 */
#include "content/Sounds.h"

#include "content/Canvas.h"
#include "content/Content.h"
#include "content/Mp3.h"
#include "content/Output.h"

namespace sample {
namespace {

/// A struck sound: a few overtones and some noise that die away together.
struct Instrument {
    std::array<double, 3> overtones;  ///< As multiples of the pitch; each is half as loud as the one before.
    double attack;                    ///< Seconds.
    double length;
    double noise = 0;
    double droop = 0;  ///< The share of its pitch that it loses on the way.
};

constexpr Instrument kZither{{1, 2, 3}, 0.004, 1.4};
constexpr Instrument kHorn{{1, 2, 3}, 0.06, 0.9};
constexpr Instrument kDrum{{1, 1.6, 2.3}, 0.002, 0.35, 0.1, 0.5};
constexpr Instrument kBlade{{1, 1.47, 2.09}, 0.001, 0.22, 0.7};
constexpr Instrument kBowstring{{1, 2, 3}, 0.002, 0.16, 0.5, 0.4};

/// The pitch of a step of the five-note scale on D.
double note(int step) {
    constexpr std::array kSemitones{0, 3, 5, 7, 10};
    constexpr int kSteps = kSemitones.size();
    constexpr double kLowD = 146.83;
    // Step 8 is one octave plus entry 3: 12 + 7 = 19 semitones, or 440 Hz. Steps must not be
    // negative, since they index the table; `tune` filters out `kRest` first.
    const int semitones = step / kSteps * 12 + kSemitones[step % kSteps];
    return kLowD * std::exp2(semitones / 12.0);
}

/// Notes mixed into one sound.
class Track {
public:
    Track& play(const Instrument& instrument, double pitch, double start = 0, double volume = 0.3) {
        const auto first = static_cast<size_t>(start * kSampleRate);
        const auto count = static_cast<size_t>(instrument.length * kSampleRate);
        // Grows to the end of the latest note and never shrinks, so notes can be added in any
        // order.
        samples_.resize(std::max(samples_.size(), first + count));
        double phase = 0;
        for (size_t i = 0; i < count; ++i) {
            const double seconds = static_cast<double>(i) / kSampleRate;
            const double left = 1 - seconds / instrument.length;
            // Summing the phase sample by sample lets the pitch slide without a jump in the wave:
            // a `kDrum` at 80 Hz ends near 40.
            phase += kTurn * pitch * (1 - instrument.droop * (1 - left)) / kSampleRate;
            double value = instrument.noise * scatter_.between(-1, 1);
            double share = 1;
            // The shares are 1/2, 1/4 and 1/8, so the overtones together stay within 0.875.
            for (const double overtone : instrument.overtones) value += (share /= 2) * std::sin(overtone * phase);
            const double envelope = std::min(1.0, seconds / instrument.attack) * left * left * left;
            samples_[first + i] += static_cast<float>(volume * envelope * value);
        }
        return *this;
    }

    Track& tune(const Instrument& instrument, const std::vector<int>& steps, double beat, double volume = 0.3) {
        double start = 0;
        for (const int step : steps) {
            // A rest is silent but still takes its beat. A note rings on into the next beats if
            // its instrument is longer than one.
            if (step != kRest) play(instrument, note(step), start, volume);
            start += beat;
        }
        return *this;
    }

    void save(const std::string& path) const {
        const std::string file = encodeMp3(samples_);
        if (file.empty()) fail(path);
        writeFile(path, file);
    }

    static constexpr int kRest = -1;

private:
    std::vector<float> samples_;
    Scatter scatter_;
};

std::string pathOf(Sound sound) {
    return "music/backgroundMusic/panel/" + fileOf(sound);
}

// `Clash` and `Start` are both named 1.mp3; the separate folders keep them apart.
std::string pathOf(Voice voice) {
    return "music/generals/" + std::to_string(static_cast<int>(voice)) + ".mp3";
}

void writeMusic() {
    constexpr double kBeat = 0.35;
    constexpr int o = Track::kRest;
    Track music;
    // The last of the 29 steps starts after 28 beats and lasts 1.4 s, or 4 beats. So the melody,
    // the 8 long notes below it and the 8 bars of drums all end after 32 beats, about 11.2 s.
    music.tune(kZither, {5, o, 7, 8, 9, o, 8, 7, 8, o, 7, 6, 5, o, o, 4, 5, o, 7, 8, 10, o, 9, 8, 7, 8, 6, 4, 5}, kBeat,
               0.12);
    music.tune(kZither, {0, 3, 1, 3, 0, 2, 3, 0}, 4 * kBeat, 0.12);
    for (int bar = 0; bar < 8; ++bar) {
        music.play(kDrum, 80, 4 * bar * kBeat, 0.2).play(kDrum, 110, (4 * bar + 3) * kBeat, 0.08);
    }
    music.save("music/battle.mp3");
}

}  // namespace

void writeSounds() {
    Track().play(kBlade, 1900).save(pathOf(Sound::Clash));
    Track().play(kBowstring, 330).save(pathOf(Sound::Bow));
    Track().play(kDrum, 150).save(pathOf(Sound::Fall));
    Track().play(kDrum, 70).play(kDrum, 62, 0.25).save(pathOf(Sound::March));
    Track().tune(kZither, {8, 10, 12, 13}, 0.05, 0.2).play(kDrum, 90).save(pathOf(Sound::Skill));
    Track().tune(kZither, {5, 8, 10}, 0.12).save(pathOf(Sound::Capture));
    Track().tune(kHorn, {3, 3, 5}, 0.25).save(pathOf(Voice::Start));
    Track().tune(kHorn, {5, 8}, 0.12).save(pathOf(Voice::Skill));
    Track().tune(kHorn, {3, 1, 0}, 0.25).save(pathOf(Voice::Die));
    Track().tune(kHorn, {5, 7, 8, 10}, 0.18).save(pathOf(Voice::Win));
    writeMusic();
}

}  // namespace sample
