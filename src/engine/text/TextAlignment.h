#pragma once

namespace dusk {

enum class TextHAlignment { left, center, right };
enum class TextVAlignment { top, center, bottom };

/// The share of the spare room that goes before the text.
constexpr float leadingShare(TextHAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}
constexpr float leadingShare(TextVAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace dusk
