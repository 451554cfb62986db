/*
 * Builds property-list XML by joining strings: text and entry escape the plain text they get,
 * while the other builders insert finished XML unchanged.
 */
#pragma once

#include <string>
#include <string_view>

/// Property-list XML, put together as text.
namespace dusk::pack::plist {

// Replaces the two characters that may not stand bare in XML text; others, ">" included, pass
// through.
inline std::string escaped(std::string_view text) {
    std::string xml;
    for (const char c : text) xml += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return xml;
}

// The inner text goes in as it is, so plain text must be escaped first.
inline std::string element(const std::string& tag, const std::string& inner) {
    return "<" + tag + ">" + inner + "</" + tag + ">\n";
}

inline std::string entry(std::string_view key, const std::string& valueElement) {
    return "<key>" + escaped(key) + "</key>" + valueElement;
}

inline std::string text(std::string_view value) {
    return element("string", escaped(value));
}

inline std::string dictionary(const std::string& entries) {
    return element("dict", "\n" + entries);
}

inline std::string document(const std::string& rootEntries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + dictionary(rootEntries) +
           "</plist>\n";
}

}  // namespace dusk::pack::plist
