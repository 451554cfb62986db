#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/text/TextAlignment.h"

namespace dusk {

/// Everything but the words that decides how a system-font text is set.
struct TextStyle {
    std::string fontName;  ///< a family; empty or unknown gives the default font
    float fontSize = 12;
    Size dimensions{};  ///< 0 is "as the text needs"; a width wraps the text
    TextHAlignment hAlignment = TextHAlignment::left;
    TextVAlignment vAlignment = TextVAlignment::top;
    float outlineWidth = 0;
};

}  // namespace dusk
