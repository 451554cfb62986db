#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dusk::pack {

/// One statement of a recipe, with the statements indented below it.
struct Line {
    std::string place;  ///< "file:line"
    std::string text;
    std::vector<Line> body;
};

/// Splits a recipe into its statements. "# " starts a comment; a line that ends in a backslash or inside an SVG tag
/// goes on with the next; "for ...: statement" and "if ...: statement" get the statement as their body.
std::vector<Line> parseOutline(const std::string& fileName, std::string_view text);

std::string_view trimmed(std::string_view text);

/// The pieces between the separators that are outside quotes and brackets, trimmed, without the empty ones.
std::vector<std::string> splitOutside(std::string_view text, char separator);

}  // namespace dusk::pack
