#include "data/words/WordTable.h"

#include <algorithm>
#include <utility>

namespace dusk {

int valueOfWord(std::span<const std::string_view> words, std::string_view word, int unknown) {
    const auto found = std::find(words.begin(), words.end(), word);
    return word.empty() || found == words.end() ? unknown : static_cast<int>(found - words.begin());
}

int valueOfWord(std::span<const Word> words, std::string_view word) {
    for (const Word& entry : words) {
        if (entry.text == word) return entry.value;
    }
    return 0;
}

std::string wordOfValue(std::span<const std::string_view> words, int value, std::string_view unknown) {
    const bool hasWord = value >= 0 && std::cmp_less(value, words.size()) && !words[value].empty();
    return std::string(hasWord ? words[value] : unknown);
}

}  // namespace dusk
