/*
 * Reads a line of words into notes with a start, a length and pitches in hertz. readNotes keeps
 * the running time and splits each word into tones; pitchOf resolves a tone, using the time to
 * find the chord for a degree, and leaves named pitches to namedPitch.
 */
#include "assetpack/sound/Notation.h"

#include <array>
#include <cmath>

#include "assetpack/recipe/Call.h"
#include "assetpack/recipe/Outline.h"
#include "assetpack/recipe/Scope.h"

namespace dusk::pack {
namespace {

constexpr double concertA = 440;
// Added up steps may end a hair before a bar line or the end; this slack counts them as there.
constexpr double timeSlack = 1e-3;

double raised(double hertz, double semitones) {
    return hertz * std::exp2(semitones / 12);
}

double namedPitch(const std::string& word) {
    if (const auto hertz = parseNumber(word); hertz && *hertz > 0) return *hertz;
    // A letter's index is its distance from c in semitones, with dots for the notes between. For
    // "a4" the sum below is 0, which gives 440; for "a#3" it is -11, about 233.
    const std::size_t letter = std::string_view("c.d.ef.g.a.b").find(word[0]);
    // An accidental needs a third character, so "b4" is the note b and "bb3" is b flat.
    const int accidental = word.size() < 3 ? 0 : word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const auto octave = parseNumber(word.substr(accidental ? 2 : 1));
    if (letter == std::string_view::npos || !octave) failUnknown("pitch", word);
    return raised(concertA, static_cast<int>(letter) - 9 + accidental + 12 * (*octave - 4));
}

double pitchOf(const std::string& word, double time, const Phrasing& phrasing) {
    if (!word.starts_with('^')) return raised(namedPitch(word), phrasing.semitones);

    static constexpr std::array major{0, 2, 4, 5, 7, 9, 11}, minor{0, 2, 3, 5, 7, 8, 10};
    const int degree = static_cast<int>(parseNumber(word.substr(1)).value_or(0)) - 1;
    if (degree < 0 || phrasing.chords.empty()) failUnknown("chord degree", word);
    // The chords take turns, one to a bar, and start over after the last.
    const auto bar = static_cast<std::size_t>((time + timeSlack) / phrasing.barLength);
    std::string chord = phrasing.chords[bar % phrasing.chords.size()];
    const bool isMinor = chord.ends_with('m');
    if (isMinor) chord.pop_back();
    // "^5" over "a3m" lies 7 semitones above a3, and "^8" an octave above the chord's root.
    return raised(namedPitch(chord), (isMinor ? minor : major)[degree % 7] + degree / 7 * 12 + phrasing.semitones);
}

}  // namespace

std::vector<Note> readNotes(const std::string& text, const Phrasing& phrasing) {
    const auto words = splitOutside(text, ' ');
    std::vector<Note> notes;
    double time = phrasing.start;
    const bool repeats = phrasing.repeatUntil > 0 && !words.empty();
    // Reads the words once, or round and round until repeatUntil; the last note may last beyond
    // it.
    for (std::size_t i = 0; repeats ? time + timeSlack < phrasing.repeatUntil : i < words.size(); ++i) {
        const std::string& word = words[i % words.size()];
        const std::size_t star = word.find('*');
        const double length = phrasing.step * (star == std::string::npos ? 1 : Scope().number(word.substr(star + 1)));
        // The least length also makes sure that a repeating line moves on and ends.
        if (length < timeSlack || time < 0) failUnknown("time for the note", word);

        // In "a3+c4>e4*2" both tones start together and last two steps, while the second glides
        // from c4 to e4.
        for (const std::string& tone : splitOutside(word.substr(0, star), '+')) {
            if (tone == "-") continue;
            const std::size_t arrow = tone.find('>');
            const double pitch = pitchOf(tone.substr(0, arrow), time, phrasing);
            const double endPitch =
                arrow == std::string::npos ? pitch : pitchOf(tone.substr(arrow + 1), time, phrasing);
            notes.push_back({time, length, pitch, endPitch, phrasing.gain});
        }
        // Rests move the time on as well.
        time += length;
    }
    return notes;
}

}  // namespace dusk::pack
