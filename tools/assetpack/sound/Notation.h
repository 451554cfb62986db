#pragma once

#include <string>

#include "assetpack/sound/Score.h"

namespace dusk::pack {

/// What a voice's notes are read against. Times are seconds.
struct Phrasing {
    double start = 0;
    double step = 1;         ///< The length of a note without "*N".
    double repeatUntil = 0;  ///< Above 0, the notes go round until then.
    double semitones = 0;
    double gain = 1;
    std::vector<std::string> chords;  ///< One for each bar: "d3m" is D minor on d3, "f3" F major.
    double barLength = 1;
};

/// Reads notes separated by spaces: a pitch ("a4", "f#3", "bb2", "440", or "^1", "^3", "^5", "^8"... for a degree of
/// the bar's chord), a slide "800>200", several at once "c4+e4", or a rest "-"; "*2" after one doubles its length.
/// Throws std::runtime_error at anything else.
std::vector<Note> readNotes(const std::string& text, const Phrasing& phrasing);

}  // namespace dusk::pack
