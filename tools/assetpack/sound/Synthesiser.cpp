/*
 * Renders a score to samples by adding up its notes, each played once by an oscillator and an
 * optional low-pass filter. synthesise mixes the voices, adds reverb, folds the overhang into a
 * loop and scales the result to the peak, in that order. playNote renews the settings of
 * Oscillator and Filter per block, while their phases and states run on from sample to sample.
 * Levels on the way may pass 1, as only the final scaling sets the volume.
 */
#include "assetpack/sound/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "assetpack/jobs/Hash.h"

namespace dusk::pack {
namespace {

using Samples = std::vector<float>;
constexpr double fullTurn = 2 * std::numbers::pi;
constexpr double reverbTail = 1.6;
/// Pitch, filter and envelope move once per block of this many samples.
constexpr std::size_t blockSize = 16;

double sineOf(double turns) {
    constexpr int steps = 4096;
    static const auto table = [] {
        std::array<float, steps> values{};
        for (int i = 0; i < steps; ++i) values[i] = static_cast<float>(std::sin(fullTurn * i / steps));
        return values;
    }();
    // The mask wraps whole turns, negative ones too, because steps is a power of two: 1.25 turns
    // is index 5120 & 4095 = 1024, a quarter turn.
    return table[static_cast<long>(turns * steps) & (steps - 1)];
}

/// A saw tooth with its jump rounded off against aliasing.
double sawOf(double phase, double step) {
    // The distance from the jump in samples, negative just before it. Within one sample the
    // rounding pulls the value towards the middle: at phase 0 it gives -1 + 1 = 0.
    const double fromJump = phase < 0.5 ? phase / step : (phase - 1) / step;
    const double rounding = std::abs(fromJump) < 1 ? std::copysign(std::pow(1 - std::abs(fromJump), 2), fromJump) : 0;
    return 2 * phase - 1 + rounding;
}

/// A state-variable filter, stable at every setting.
class Filter {
public:
    void tune(double turnsPerSample, double resonance) {
        gain_ = std::tan(std::numbers::pi * std::clamp(turnsPerSample, 1e-4, 0.45));
        damping_ = 1 / std::max(resonance, 0.1);
    }

    void feed(double input) {
        // Solves the band output with this sample's own feedback instead of the last one's; low
        // then builds on it, and the states move on last.
        band = (bandState_ + gain_ * (input - lowState_)) / (1 + gain_ * (gain_ + damping_));
        low = lowState_ + gain_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
    }

    double low = 0;
    double band = 0;

private:
    double gain_ = 0, damping_ = 1, bandState_ = 0, lowState_ = 0;
};

/// The raw wave of one note.
class Oscillator {
public:
    explicit Oscillator(const Timbre& timbre) : timbre_(timbre), spread_(std::exp2(timbre.detune / 1200)) {}

    /// `fade` is the note's decay so far: overtones die away with it.
    void tune(double turnsPerSample, double fade) {
        step_ = std::min(turnsPerSample, 0.45);
        fade_ = fade;
        if (timbre_.wave == Wave::noise) noiseBand_.tune(step_, timbre_.resonance);
    }

    double next() {
        if (timbre_.wave == Wave::noise) {
            noiseBand_.feed(dice_.next() * 2 - 1);
            // Band-passed noise gets stronger with its centre frequency and resonance; dividing by
            // the root of both keeps the loudness about even.
            return noiseBand_.band * 0.5 / std::sqrt(step_ * std::max(timbre_.resonance, 0.1));
        }
        modulator_ += step_ * timbre_.fmRatio;
        if (timbre_.detune == 0) return advance(phases_[0], step_);
        return (advance(phases_[0], step_) + advance(phases_[1], step_ * spread_) +
                advance(phases_[2], step_ / spread_)) /
               2;
    }

private:
    double advance(double& phase, double step) const {
        phase += step;
        if (phase >= 1) phase -= 1;
        switch (timbre_.wave) {
            case Wave::triangle: return 1 - 4 * std::abs(phase - 0.5);
            case Wave::saw: return sawOf(phase, step);
            // Two saws half a turn apart leave a flat -1 in the first half and +1 in the second,
            // with both edges rounded.
            case Wave::square: return sawOf(phase, step) - sawOf(phase < 0.5 ? phase + 0.5 : phase - 0.5, step);
            case Wave::string:
                // The overtones fade with the first, second and third power of the decay: at 0.5
                // their shares are 0.2, 0.0625 and 0.025.
                return 0.7 * sineOf(phase) +
                       fade_ * (0.4 * sineOf(2 * phase) +
                                fade_ * (0.25 * sineOf(3 * phase) + fade_ * 0.2 * sineOf(5 * phase)));
            // Only sine gets here, since next deals with noise itself, so fm has an effect on this
            // wave alone. The depth is in radians, hence the division.
            default: return sineOf(phase + sineOf(modulator_) * timbre_.fmDepth * fade_ / fullTurn);
        }
    }

    const Timbre& timbre_;
    double spread_;
    std::array<double, 3> phases_{0, 0.31, 0.73};
    double modulator_ = 0, step_ = 0, fade_ = 1;
    Filter noiseBand_;
    Dice dice_;
};

// Moves by equal ratios, as the ear hears pitch: 800 to 200 is at 400 halfway. Past the end it
// stays at `to`, which holds the pitch through the release.
double slide(double from, double to, double share) {
    return from == to ? from : from * std::pow(to / from, std::min(share, 1.0));
}

Samples playNote(const Timbre& timbre, const Note& note, int rate) {
    constexpr double decayDepth = 5;  // e^-5 is as good as silent.
    const double duration = note.length + timbre.release;
    Samples samples(static_cast<std::size_t>(duration * rate));
    Oscillator oscillator(timbre);
    Filter lowPass;
    double level = 0;
    for (std::size_t block = 0; block < samples.size(); block += blockSize) {
        // The block's end, so that the level ramps towards it sample by sample instead of
        // stepping.
        const double time = static_cast<double>(block + blockSize) / rate;
        const double fade =
            timbre.decay > 0 ? std::exp(-decayDepth * std::max(0.0, time - timbre.attack) / timbre.decay) : 1;
        const double wobble = std::exp2(timbre.vibrato / 12 * sineOf(time * timbre.vibratoRate));
        oscillator.tune(slide(note.pitch, note.endPitch, time / note.length) * wobble / rate, fade);
        if (timbre.cutoffStart > 0) {
            lowPass.tune(slide(timbre.cutoffStart, timbre.cutoffEnd, time / note.length) / rate, timbre.resonance);
        }
        // Stays at 1 until the note's length is over, then falls to 0 across the release: with
        // length 1 and release 0.2 it is 0.5 at 1.1 seconds, squared 0.25.
        const double closing = std::clamp((duration - time) / timbre.release, 0.0, 1.0);
        const double levelStep = (std::min(1.0, time / timbre.attack) * fade * closing * closing - level) / blockSize;

        for (std::size_t i = block; i < std::min(block + blockSize, samples.size()); ++i) {
            double value = oscillator.next();
            // Distorting before the filter lets the low-pass take off overtones that this adds.
            if (timbre.drive > 0) value = std::tanh(value * (1 + timbre.drive));
            if (timbre.cutoffStart > 0) {
                lowPass.feed(value);
                value = lowPass.low;
            }
            samples[i] = static_cast<float>(value * (level += levelStep));
        }
    }
    return samples;
}

void mixVoice(Samples& mix, const Voice& voice, int rate) {
    std::map<std::array<double, 3>, Samples> played;  // Music repeats its notes.
    for (const Note& note : voice.notes) {
        // Start and gain are left out of the key, as they are applied while mixing. The timbre is
        // too, so the map must not be shared between voices.
        Samples& samples = played[{note.pitch, note.endPitch, note.length}];
        if (samples.empty()) samples = playNote(voice.timbre, note, rate);
        const auto start = static_cast<std::size_t>(note.start * rate);
        mix.resize(std::max(mix.size(), start + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i] * static_cast<float>(note.gain);
    }
}

/// A stone hall: damped echoes side by side, then all-pass filters to blur them.
void addReverb(Samples& mix, double share, int rate) {
    mix.resize(mix.size() + static_cast<std::size_t>(reverbTail * rate));
    Samples wet(mix.size());
    for (const double delay : {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619}) {
        Samples echo(static_cast<std::size_t>(delay * rate));
        // Apart from the damping, each echo loses 60 dB over the tail whatever its delay: 0.0297
        // seconds gives a feedback of about 0.88.
        const auto feedback = static_cast<float>(std::pow(0.001, delay / reverbTail));
        float damped = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            float& slot = echo[i % echo.size()];
            wet[i] += slot;
            damped += (slot - damped) * 0.6f;
            slot = mix[i] + damped * feedback;
        }
    }
    for (const double delay : {0.0051, 0.0126, 0.0017}) {
        Samples echo(static_cast<std::size_t>(delay * rate));
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& slot = echo[i % echo.size()];
            // Both factors must be the same for the filter to pass all frequencies equally loud
            // and only smear them in time.
            const float output = slot - 0.6f * wet[i];
            slot = wet[i] + 0.6f * output;
            wet[i] = output;
        }
    }
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i] * static_cast<float>(share * 0.3);
}

void wrapInto(Samples& mix, std::size_t length) {
    // The modulo also folds overhangs longer than the loop: with length 4, sample 9 lands on 1. A
    // mix shorter than the loop is padded with silence by the resize.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

}  // namespace

std::vector<float> synthesise(const Score& score) {
    Samples mix;
    for (const Voice& voice : score.voices) mixVoice(mix, voice, score.sampleRate);
    if (score.reverb > 0) addReverb(mix, score.reverb, score.sampleRate);
    const auto loopSamples = static_cast<std::size_t>(score.loopLength * score.sampleRate);
    if (loopSamples > 0) wrapInto(mix, loopSamples);

    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // An empty mix ends here too, so the trimming below has a last sample to look at and stops at
    // the loudest one at the latest.
    if (!(loudest > 0)) throw std::runtime_error("the sound is silent");
    constexpr float inaudible = 0.002f;
    while (loopSamples == 0 && std::abs(mix.back()) < loudest * inaudible) mix.pop_back();
    for (float& sample : mix) sample *= static_cast<float>(score.peak) / loudest;
    return mix;
}

}  // namespace dusk::pack
