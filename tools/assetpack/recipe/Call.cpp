/*
 * Splits a statement into a name and its arguments, and looks arguments up by key or as bare
 * words.
 */
#include "assetpack/recipe/Call.h"

#include <algorithm>
#include <stdexcept>

#include "assetpack/recipe/Outline.h"

namespace dusk::pack {

Call::Call(std::string_view text) {
    for (std::string& word : splitOutside(text, ' ')) {
        if (name.empty()) {
            name = std::move(word);
            continue;
        }
        Argument& argument = arguments.emplace_back();
        // The equals sign must come before any quote or bracket, so "size=3" has a key, while a
        // quoted "a=b" or a call such as f(a==b) stays one bare value.
        if (const std::size_t equals = word.find('='); equals < word.find_first_of("\"(")) {
            argument.key = word.substr(0, equals);
            word.erase(0, equals + 1);
        }
        // The length test keeps a lone quote mark from counting as both the opening and the
        // closing one.
        argument.isQuoted = word.size() >= 2 && word.front() == '"' && word.back() == '"';
        argument.value = argument.isQuoted ? word.substr(1, word.size() - 2) : word;
    }
}

std::string Call::option(std::string_view key, std::string_view fallback) const {
    for (const Argument& argument : arguments) {
        // Each match overwrites the fallback and the search goes on, so the last one wins.
        if (argument.key == key) fallback = argument.value;
    }
    return std::string(fallback);
}

bool Call::hasFlag(std::string_view word) const {
    return std::any_of(arguments.begin(), arguments.end(),
                       [&](const Argument& argument) { return argument.key.empty() && argument.value == word; });
}

void failUnknown(std::string_view kind, std::string_view name) {
    throw std::runtime_error("unknown " + std::string(kind) + " \"" + std::string(name) + "\"");
}

}  // namespace dusk::pack
