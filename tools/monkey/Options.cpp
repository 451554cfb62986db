/*
 * Turns the command line into `Options`, starting from the defaults and giving up with nullopt at
 * the first argument it cannot take.
 */
#include "monkey/Options.h"

#include <charconv>

namespace dusk::monkey {
namespace {

// `from_chars` stops at the first character that does not fit, so the end must be compared too:
// "12x" reads 12 and is still refused. Empty text, a number out of range, and a minus sign for an
// unsigned type fail as well.
template <class Number>
bool readNumber(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

const char* const Options::usage = R"(usage: monkey [OPTION...]
Plays the whole game with random touches, keys, trips to the background, clock jumps and answers of the Java side,
from a new install and from advanced saves. It fails, naming the seed to replay, when the game crashes, misses an
asset, lets a balance go negative, loses or doubles an item, saves what does not load back the same, or shows a
screen that neither a tap nor the back key leaves.
  --seed N      which run (1 by default); the same seed plays the same game
  --frames M    how long, in frames of 1/60 s (20000 by default)
  --verbose     print every action
  --server-delay MS
                let the servers wait up to MS milliseconds before each answer, for times that no seed
                decides; the seed still plays the same game
)";

std::optional<Options> Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--verbose") {
            options.verbose = true;
            continue;
        }
        // Refers to the string and not to the iterator, so it still names the option once
        // `argument` has moved on to the value.
        const std::string& option = *argument;
        if (++argument == arguments.end()) return std::nullopt;
        // An unknown option ends as false, and so does a value out of range: "--frames 0" is read
        // but refused. A repeated option keeps its last value.
        const bool read = option == "--seed"           ? readNumber(*argument, options.seed)
                          : option == "--frames"       ? readNumber(*argument, options.frames) && options.frames > 0
                          : option == "--server-delay" ? readNumber(*argument, options.serverDelayMilliseconds) &&
                                                             options.serverDelayMilliseconds >= 0
                                                       : false;
        if (!read) return std::nullopt;
    }
    return options;
}

}  // namespace dusk::monkey
