#pragma once

#include <string>
#include <vector>

namespace dusk::pack {

enum class Wave { sine, triangle, saw, square, string, noise };

/// How a voice sounds. Times are seconds.
struct Timbre {
    Wave wave = Wave::sine;
    double attack = 0;
    double decay = 0;  ///< The time in which the note dies away; 0 holds it.
    double release = 0;
    double fmRatio = 0;
    double fmDepth = 0;
    double detune = 0;   ///< Cents between three stacked oscillators; 0 plays one.
    double vibrato = 0;  ///< Semitones.
    double vibratoRate = 0;
    double cutoffStart = 0;  ///< A low-pass filter's sweep in hertz; 0 has none.
    double cutoffEnd = 0;
    double resonance = 0;  ///< Of that filter; for noise, how narrow its band is.
    double drive = 0;
};

struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;  ///< Hertz, sliding to `endPitch`. For noise, the centre of its band.
    double endPitch = 0;
    double gain = 1;
};

struct Voice {
    Timbre timbre;
    std::vector<Note> notes;
};

/// A sound or a piece of music, ready to be synthesised.
struct Score {
    int sampleRate = 44100;
    double loopLength = 0;  ///< Above 0, the sound is this long and what rings on wraps round to its start.
    double peak = 0;
    double reverb = 0;
    std::vector<Voice> voices;
};

}  // namespace dusk::pack
