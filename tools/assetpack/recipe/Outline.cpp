/*
 * Reads indented text into a tree of statements. parseOutline strips comments, joins continued
 * lines and hangs each statement under the nearest one above it with less indentation. A control
 * statement with its body on the same line is unfolded into the same shape. splitOutside, used for
 * words and option values, cuts a text only outside quotes and brackets.
 */
#include "assetpack/recipe/Outline.h"

#include <algorithm>
#include <sstream>

namespace dusk::pack {
namespace {

constexpr auto nowhere = std::string_view::npos;

std::string_view withoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        // Only a "#" followed by a space or the end of the line opens a comment, so the colour in
        // "color=#fff" survives.
        if (!quoted && line[i] == '#' && (i + 1 == line.size() || line[i + 1] == ' ')) return line.substr(0, i);
    }
    return line;
}

bool goesOn(const std::string& text) {
    // A statement continues after a backslash, or, when it starts with "<", until its text ends
    // with ">".
    return text.ends_with('\\') || (text.starts_with('<') && !text.ends_with('>'));
}

/// Turns "for ...: statement" into a line with a body, and answers the innermost statement.
Line& unfold(Line& line) {
    const bool isControl =
        line.text.starts_with("for ") || line.text.starts_with("if ") || line.text.starts_with("else:");
    const std::size_t colon = line.text.find(": ");
    if (!isControl || colon == nowhere) return line;
    // "if a: if b: emit x" becomes "if a" holding "if b" holding "emit x". The body is copied out
    // before the text is cut at the colon.
    line.body.push_back({line.place, std::string(trimmed(std::string_view(line.text).substr(colon + 2))), {}});
    line.text.resize(colon);
    return unfold(line.body.back());
}

}  // namespace

std::vector<Line> parseOutline(const std::string& fileName, std::string_view text) {
    std::vector<Line> top;
    // Adding to a list may move its lines, but the loop below first drops the statements at the
    // same or a deeper indentation, so no pointer into that list is left.
    std::vector<std::pair<std::size_t, Line*>> open;  // The enclosing statements with their indentation.
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(stream, raw);) {
        Line line{fileName + ":" + std::to_string(++number), std::string(trimmed(withoutComment(raw))), {}};
        if (line.text.empty()) continue;
        // Measured before the next loop reads further lines into raw. A tab counts as one
        // character.
        const std::size_t indent = raw.find_first_not_of(" \t");
        while (goesOn(line.text) && std::getline(stream, raw)) {
            ++number;
            if (line.text.ends_with('\\')) line.text.pop_back();
            line.text += ' ';
            line.text += trimmed(withoutComment(raw));
        }

        while (!open.empty() && open.back().first >= indent) open.pop_back();
        auto& siblings = open.empty() ? top : open.back().second->body;
        siblings.push_back(std::move(line));
        // Deeper lines that follow belong to the innermost unfolded statement, not to the control
        // statement that opened the line.
        open.emplace_back(indent, &unfold(siblings.back()));
    }
    return top;
}

std::string_view trimmed(std::string_view text) {
    // The "\r" removes what Windows line endings leave behind.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == nowhere) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> splitOutside(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The index runs one past the end so that the last piece is closed too. Splitting "emit
        // at=(1, 2)" at spaces gives "emit" and "at=(1, 2)", because the inner space lies at depth
        // 1.
        if (i == text.size() || (text[i] == separator && !quoted && depth == 0)) {
            // Empty pieces are dropped, so repeated separators act as one.
            if (const auto piece = trimmed(text.substr(start, i - start)); !piece.empty()) pieces.emplace_back(piece);
            start = i + 1;
        } else if (text[i] == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            depth += (text[i] == '(' || text[i] == '{') - (text[i] == ')' || text[i] == '}');
        }
    }
    return pieces;
}

}  // namespace dusk::pack
