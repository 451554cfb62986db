#pragma once

#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/text/TextStyle.h"

namespace dusk {

/// A text as white coverage, cropped to its ink.
struct TextPicture {
    /// The letters; for an outlined text, the widened letters follow below them at the same size.
    Image image;
    /// Where the ink lies in the text's box, from its bottom left corner. It may reach beyond the box.
    Rect inkBox;
};

/// Sets text in the fonts of the system: shaping, fallback and line breaking for every script.
/// Lines are 1.2 times the font size apart whatever face they use. Bytes that are not UTF-8 show as U+FFFD.
class SystemFont {
public:
    /// Chooses among the regional forms of Han characters, for texts set from now on.
    /// Takes "ko", "ja", "zhs" or "zht"; any other code is a language written in Latin letters.
    static void setLanguage(std::string_view code);

    /// The text's box: its dimensions, or what the text needs where they are 0.
    static Size measure(const std::string& text, const TextStyle& style);
    /// The image is empty when the text has no ink.
    static TextPicture rasterise(const std::string& text, const TextStyle& style);
    /// How often `rasterise` has run.
    static size_t rasterisedCount();
};

}  // namespace dusk
