/*
 * Strips what `from_chars` would refuse, lets it read the number at the start, and turns its
 * failures into 0 or a limit of the type.
 */
#include "engine/core/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace dusk {
namespace {

std::string_view withoutLead(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // `from_chars` takes no plus sign. The plus in "+-5" stays, so that text gives 0 and not -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class Number>
Number parse(std::string_view text) {
    using Limits = std::numeric_limits<Number>;
    text = withoutLead(text);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` leaves `value` untouched here, so the text decides: as a float, "1e-50" has a
    // minus after its first character and gives 0, while "-1e50" gives the lowest float.
    if (error == std::errc::result_out_of_range) {
        const std::string_view digits(text.data(), end);
        const bool isTiny = digits.find('-', 1) != digits.npos;
        if (isTiny) return 0;
        return text.starts_with('-') ? Limits::lowest() : Limits::max();
    }
    // Words such as "infected" and "nano" are no numbers.
    return std::isfinite(value) ? value : 0;
}

}  // namespace

int parseInt(std::string_view text) {
    return parse<int>(text);
}
std::int64_t parseInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}
float parseFloat(std::string_view text) {
    return parse<float>(text);
}
double parseDouble(std::string_view text) {
    return parse<double>(text);
}

}  // namespace dusk
