/*
 * Cuts a text at a separator into pieces that own their characters, and lets callers read past the
 * last one without a check.
 */
#include "data/csv/StringVector.h"

namespace dusk {

void StringVector::seperatedVectorByCharacter(std::string_view text, char separator) {
    // Stops once nothing is left: "a,,b," gives "a", an empty piece and "b".
    while (!text.empty()) {
        const auto end = text.find(separator);
        emplace_back(text.substr(0, end));
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
    }
}

const std::string& StringVector::piece(std::size_t index) const {
    // Static, so that the returned reference outlives the call.
    static const std::string missing;
    return index < size() ? (*this)[index] : missing;
}

}  // namespace dusk
