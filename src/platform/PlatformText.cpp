/*
 * Compares texts without regard to ASCII case and cuts texts at bars.
 */
#include "platform/PlatformText.h"

#include <algorithm>

namespace dusk {

bool iequals(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

std::vector<std::string> splitAtBars(std::string_view text) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string& piece = pieces.emplace_back(text.substr(0, text.find('|')));
        // The last piece may have no bar behind it, so the cut is limited to what remains. "a|"
        // yields just "a".
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

}  // namespace dusk
