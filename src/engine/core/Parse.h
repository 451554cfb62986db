#pragma once

#include <cstdint>
#include <string_view>

namespace dusk {

// Lenient readers of the number at the start of a text. Leading blanks are skipped, whatever follows the number is
// ignored, no number gives 0, one that is too large saturates, and the locale plays no part.

int parseInt(std::string_view text);
std::int64_t parseInt64(std::string_view text);
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);

}  // namespace dusk
