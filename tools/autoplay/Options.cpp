/*
 * Turns the command line's words into an Options that starts from its defaults. parse handles the
 * two bare flags itself and hands every other option, with the word after it, to readValue, which
 * picks the reader by name. The first reader to return false ends the parse with nothing, so
 * half-filled options never get out.
 */
#include "autoplay/Options.h"

#include <algorithm>
#include <charconv>

namespace dusk::autoplay {
namespace {

template <class Number>
bool readNumber(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The number has to use up the whole text: "12x" stops at the x and fails, as do an empty text
    // and a value too large for the type.
    return result.ec == std::errc{} && result.ptr == end;
}

/// "A-B", or one number.
bool readStages(std::string_view text, Options& options) {
    const std::size_t dash = text.find('-');
    // "3-7" gives 3 and 7. For "5" there is no dash, so both calls read the whole text and the
    // range is 5 to 5.
    return readNumber(text.substr(0, dash), options.firstStage) &&
           readNumber(dash == text.npos ? text : text.substr(dash + 1), options.lastStage);
}

bool readKind(std::string_view text, Options& options) {
    // Starting from the full list again makes a second --kind replace the first instead of
    // filtering what that one left.
    options.kinds = Options().kinds;
    std::erase_if(options.kinds, [text](StageKind kind) { return text != nameOf(kind); });
    return !options.kinds.empty();
}

bool readValue(std::string_view option, std::string_view value, Options& options) {
    if (option == "--seed") return readNumber(value, options.seed);
    if (option == "--stages") return readStages(value, options);
    if (option == "--kind") return readKind(value, options);
    if (option == "--assets") options.assets = value;
    return option == "--assets";
}

}  // namespace

const char* const Options::usage = R"(usage: autoplay [OPTION...]
Plays stages with a scripted hero, and succeeds only if he wins them all.
  --kind normal|dungeon|defence   only stages of this kind
  --stages A-B                    only the stages with these numbers
  --seed N                        other luck
  --earned                        one new game that has only what it earns, in place of the player expected at each stage
  --idle                          the hero stands still
  --assets DIR                    other tables than those of this build
)";

std::optional<Options> Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // This refers to the string, not the iterator, so it still names the option once argument
        // has moved on to the value.
        const std::string& option = *argument;
        if (option == "--earned") {
            options.earned = true;
        } else if (option == "--idle") {
            options.idle = true;
        } else if (++argument == arguments.end() || !readValue(option, *argument, options)) {
            return std::nullopt;
        }
    }
    return options;
}

const char* nameOf(StageKind kind) {
    return kind == StageKind::normal ? "normal" : kind == StageKind::dungeon ? "dungeon" : "defence";
}

}  // namespace dusk::autoplay
