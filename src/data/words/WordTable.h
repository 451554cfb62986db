#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dusk {

// The look-ups behind every strToVar and varToStr. A vocabulary is either a list of words indexed by value, with ""
// for a value that has no word, or (for bit flags) a list of pairs.

struct Word {
    std::string_view text;
    int value;
};

int valueOfWord(std::span<const std::string_view> words, std::string_view word, int unknown = 0);
int valueOfWord(std::span<const Word> words, std::string_view word);
std::string wordOfValue(std::span<const std::string_view> words, int value, std::string_view unknown);

}  // namespace dusk
