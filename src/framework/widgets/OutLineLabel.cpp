/*
 * Sets text at an enlarged font size, shows it scaled back, and shrinks it to fit a box. Changes
 * of text, size or box lead to applyFontSize, which starts again from fontSize_ and asks fitsAt
 * about each size, so a shorter text can grow back.
 */
#include "framework/widgets/OutLineLabel.h"

#include <algorithm>

#include "engine/text/SystemFont.h"

namespace dusk {
namespace {

constexpr float smallestShare = 0.5f;
constexpr float shrinkStep = 0.94f;
/// One line is never too tall: many boxes are drawn tight around it.
constexpr float oneLineHeight = 1.3f;

}  // namespace

OutLineLabel* OutLineLabel::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                                 Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    OutLineLabel* label = create();
    label->setHorizontalAlignment(hAlign);
    label->setVerticalAlignment(vAlign);
    label->setSystemFontName(fontName);
    label->setFontSize(fontSize);
    label->setContentDimension(dimensions);
    // The text comes after font and box, because fitsAt passes an empty text without measuring it.
    label->setString(text);
    label->enableShadow({0, 0, 0, 255}, {2, -2});
    return label;
}

OutLineLabel* OutLineLabel::createWithTTF(const std::string& text, const std::string& /*fontFile*/, float fontSize,
                                          Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createWithSystemFont(text, "", fontSize, dimensions, hAlign, vAlign);
}

OutLineLabel* OutLineLabel::create() {
    return makeAutoreleased<OutLineLabel>();
}

void OutLineLabel::setString(const std::string& text) {
    if (text == getString()) return;
    Label::setString(text);
    if (fitBox_ != Size{}) applyFontSize();
}

void OutLineLabel::setFontSize(float size) {
    fontSize_ = size;
    applyFontSize();
    // Replaces any scale the caller has set. With a ResizeRatio of 2, size 32 is set at 64 and
    // shown at 0.5.
    setScale(1 / ResizeRatio);
}

void OutLineLabel::setContentDimension(Size dimensions) {
    setDimensions(dimensions * ResizeRatio);
    // A side of 0 clears the box, even one from an earlier fitInto: 300 x 0 wraps the text but
    // does not shrink it.
    fitInto(dimensions.width > 0 && dimensions.height > 0 ? dimensions : Size{});
}

void OutLineLabel::fitInto(Size box) {
    fitBox_ = box;
    applyFontSize();
}

void OutLineLabel::applyFontSize() {
    // Size 32 is tried at 32, 30.08, 28.28 and so on, and ends at 16 even if the text is still too
    // large there.
    const float smallest = fontSize_ * smallestShare;
    float size = fontSize_;
    while (size > smallest && !fitsAt(size)) size = std::max(size * shrinkStep, smallest);
    setSystemFontSize(size * ResizeRatio);
}

bool OutLineLabel::fitsAt(float size) const {
    if (fitBox_ == Size{} || getString().empty()) return true;
    TextStyle style = getStyle();
    style.fontSize = size * ResizeRatio;
    style.dimensions.height = 0;
    const Size needed = SystemFont::measure(getString(), style) * (1 / ResizeRatio);

    const bool wraps = style.dimensions.width > 0;
    // Wrapped text is already held to its width, so only its height counts. At size 20, a height
    // of up to 26 passes even in a box 22 high.
    return (wraps || fitBox_.width <= 0 || needed.width <= fitBox_.width) &&
           (fitBox_.height <= 0 || needed.height <= std::max(fitBox_.height, size * oneLineHeight));
}

}  // namespace dusk
