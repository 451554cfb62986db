#pragma once

#include <string>
#include <string_view>

namespace dusk {

/// Convert between standard UTF-8 and Java's UTF-16. Whatever is malformed becomes U+FFFD.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
/// Replaces the contents of `utf16`, and so reuses its memory.
void toUtf16(std::string_view utf8, std::u16string& utf16);

}  // namespace dusk
