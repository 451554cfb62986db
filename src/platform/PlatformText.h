#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// Whether two texts are equal once A to Z are folded to lower case.
bool iequals(std::string_view a, std::string_view b);

/// The same for the first `count` characters of each.
inline bool iequalsPrefix(std::string_view a, std::string_view b, std::size_t count) {
    return iequals(a.substr(0, count), b.substr(0, count));
}

/// The pieces between the bars of "a|b||c". Empty pieces are kept, except at the very end.
std::vector<std::string> splitAtBars(std::string_view text);

}  // namespace dusk
