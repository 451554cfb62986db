/*
 * Reads the words of a move into keys whose times rise, then eases between neighbouring keys on
 * request. The constructor's check on the times is what lets valueAt search the keys by bisection
 * and divide by the gap between two of them.
 */
#include "assetpack/rigs/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "assetpack/recipe/Scope.h"

namespace dusk::pack {

Track::Track(std::span<const Argument> words) {
    if (words.empty()) throw std::runtime_error("a move needs a value");

    const Scope numbers;
    const double spacing = 1.0 / static_cast<double>(std::max<std::size_t>(words.size() - 1, 1));
    for (const Argument& word : words) {
        const std::size_t at = word.value.find('@');
        // Counts all words, timed or not: of three words, the second defaults to 0.5 and the third
        // to 1. A single word stands at 0.
        const double evenTime = spacing * static_cast<double>(keys_.size());
        const double time = at == std::string::npos ? evenTime : numbers.number(word.value.substr(at + 1));
        if (!keys_.empty() && time <= keys_.back().time) throw std::runtime_error("the keys' times must rise");
        keys_.push_back({time, numbers.number(word.value.substr(0, at))});
    }
}

double Track::valueAt(double time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    // Before the first key its value holds, and from the last key on that one's does.
    if (next == keys_.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys_.end()) return previous.value;

    const double progress = (time - previous.time) / (next->time - previous.time);
    // Half a cosine wave: a quarter of the way gives about 0.15 of the change, halfway gives 0.5.
    return std::lerp(previous.value, next->value, (1 - std::cos(std::numbers::pi * progress)) / 2);
}

}  // namespace dusk::pack
