#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// The pieces of a text: the cells of a row, or the entries of a list inside a cell.
struct StringVector : std::vector<std::string> {
    StringVector() = default;
    StringVector(std::string_view text, char separator) { seperatedVectorByCharacter(text, separator); }

    /// Appends the pieces. Two separators in a row give an empty piece; a trailing one, or an empty text, gives none.
    void seperatedVectorByCharacter(std::string_view text, char separator);

    /// The piece, or an empty text when there are not that many.
    const std::string& piece(std::size_t index) const;
};

}  // namespace dusk
