#pragma once

#include "engine/text/Label.h"

namespace dusk {

/// The game's label: system-font text with a black drop shadow.
///
/// It is set `ResizeRatio` times larger and shown at the inverse scale, so that it is sharp on large screens. Sizes
/// given to it are design pixels; its content size, and so its children's coordinates, are the enlarged ones.
///
/// So that no language is clipped, a text that overflows its box is set smaller, down to half the size asked for.
/// The box is the dimensions when both are given, or whatever `fitInto` names.
class OutLineLabel : public Label {
public:
    static inline float ResizeRatio = 1;

    static OutLineLabel* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                              Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::left,
                                              TextVAlignment vAlign = TextVAlignment::top);
    /// Uses the platform's default font, whatever `fontFile` says.
    static OutLineLabel* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                       Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::left,
                                       TextVAlignment vAlign = TextVAlignment::top);
    /// Empty, unscaled and without a shadow.
    static OutLineLabel* create();

    void setString(const std::string& text);
    /// The size asked for, however the text had to shrink.
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    void setContentDimension(Size dimensions);
    /// Keeps this and every later text within `box`. A side of 0 sets no limit.
    void fitInto(Size box);

    /// The text's box in design pixels.
    Size getShownSize() const { return getContentSize() * (1 / ResizeRatio); }

private:
    void applyFontSize();
    bool fitsAt(float size) const;

    float fontSize_ = TextStyle{}.fontSize;
    Size fitBox_;
};

}  // namespace dusk
