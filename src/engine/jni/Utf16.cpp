/*
 * Converts between UTF-8 and UTF-16 one code point at a time: `takeCodePoint` removes one from the
 * front of the input, and `append` encodes it in the other form. Pure ASCII skips this and is
 * copied unit by unit. Malformed input never stops a conversion, since every step consumes at
 * least one unit.
 */
#include "engine/jni/Utf16.h"

#include <algorithm>
#include <bit>

namespace dusk {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t lastCodePoint = 0x10FFFF;
constexpr char32_t firstPaired = 0x10000;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
/// By the number of continuation bytes: the first code point that needs so many.
constexpr char32_t firstWithTail[] = {0, 0x80, 0x800, firstPaired};

bool isHighSurrogate(char32_t unit) {
    return (unit & ~0x3FFu) == highSurrogates;
}
bool isLowSurrogate(char32_t unit) {
    return (unit & ~0x3FFu) == lowSurrogates;
}
bool isSurrogate(char32_t unit) {
    return isHighSurrogate(unit) || isLowSurrogate(unit);
}

char32_t takeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones of the first byte give the sequence length: 0xE2 has three, so two bytes
    // follow. A stray continuation byte gives 0 here and is refused below.
    const int tail = std::countl_one(lead) - 1;
    if (tail < 1 || tail > 3) return replacement;

    // Keeps the payload bits of the lead. For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
    char32_t point = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        // The offending byte is not consumed, so it can start the next code point.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return replacement;
        point = point << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Refuses overlong forms, such as C0 80 for zero, and surrogates encoded as UTF-8.
    return point < firstWithTail[tail] || point > lastCodePoint || isSurrogate(point) ? replacement : point;
}

char32_t takeCodePoint(std::u16string_view& utf16) {
    const char32_t first = utf16.front();
    utf16.remove_prefix(1);
    if (!isSurrogate(first)) return first;
    if (!isHighSurrogate(first) || utf16.empty() || !isLowSurrogate(utf16.front())) return replacement;

    const char32_t second = utf16.front();
    utf16.remove_prefix(1);
    // Each half carries ten bits: D83D DE00 gives 0x3D << 10 | 0x200, which is 0xF600, and so
    // U+1F600.
    return firstPaired + ((first - highSurrogates) << 10 | (second - lowSurrogates));
}

void append(std::string& utf8, char32_t point) {
    constexpr unsigned char leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    // Finds the shortest form; the zero in the table ends the search.
    int tail = 3;
    while (point < firstWithTail[tail]) --tail;

    utf8 += static_cast<char>(leadMarks[tail] | point >> 6 * tail);
    while (tail-- > 0) utf8 += static_cast<char>(0x80 | (point >> 6 * tail & 0x3F));
}

void append(std::u16string& utf16, char32_t point) {
    if (point < firstPaired) {
        utf16 += static_cast<char16_t>(point);
    } else {
        utf16 += static_cast<char16_t>(highSurrogates + ((point - firstPaired) >> 10));
        utf16 += static_cast<char16_t>(lowSurrogates + (point & 0x3FF));
    }
}

/// A cloud save is hundreds of kilobytes of plain ASCII, which needs no decoding.
template <class Char>
bool isAscii(std::basic_string_view<Char> text) {
    unsigned allBits = 0;
    // One high bit anywhere survives the OR. A negative `char` widens to a large value and fails
    // the test as well.
    for (const Char unit : text) allBits |= static_cast<unsigned>(unit);
    return allBits < 0x80;
}

template <class View, class Text>
void copyUnits(View source, Text& text) {
    text.resize(source.size());
    std::ranges::copy(source, text.data());
}

}  // namespace

void toUtf16(std::string_view utf8, std::u16string& utf16) {
    if (isAscii(utf8)) return copyUnits(utf8, utf16);

    utf16.clear();
    // Enough for any input, as no sequence yields more units than it has bytes.
    utf16.reserve(utf8.size());
    while (!utf8.empty()) append(utf16, takeCodePoint(utf8));
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string utf16;
    toUtf16(utf8, utf16);
    return utf16;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string utf8;
    if (isAscii(utf16)) {
        copyUnits(utf16, utf8);
        return utf8;
    }

    // Only a lower bound, because one unit can need three bytes; the string grows as required.
    utf8.reserve(utf16.size());
    while (!utf16.empty()) append(utf8, takeCodePoint(utf16));
    return utf8;
}

}  // namespace dusk
