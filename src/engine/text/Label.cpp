/*
 * Measures and rasterises a text only when its size or picture is needed, and draws that one
 * texture in up to three tinted layers. Setters that alter the text's shape go through change(),
 * which drops the measured box and marks the texture stale; getContentSize() and draw() renew them
 * on demand. Colours and the shadow are applied at drawing time.
 */
#include "engine/text/Label.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/SystemFont.h"

namespace dusk {
namespace {

Color4 faded(Color4 color, uint8_t opacity) {
    // The product is computed as int, so 255 * 255 does not overflow; an alpha of 128 at opacity
    // 128 gives 64.
    return premultiplied({color.r, color.g, color.b}, static_cast<uint8_t>(color.a * opacity / 255));
}

}  // namespace

Label* Label::create(std::string text, TextStyle style) {
    return makeAutoreleased<Label>(std::move(text), std::move(style));
}

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

Label::~Label() = default;

template <class T>
void Label::change(T& property, const T& value) {
    if (property == value) return;
    property = value;
    box_.reset();
    textureStale_ = true;
    Node::setContentSize({});  // the anchor moves with the size
}

void Label::setString(const std::string& text) {
    change(text_, text);
}

void Label::setSystemFontName(const std::string& name) {
    change(style_.fontName, name);
}

void Label::setSystemFontSize(float size) {
    change(style_.fontSize, size);
}

void Label::setDimensions(Size dimensions) {
    change(style_.dimensions, dimensions);
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    change(style_.hAlignment, alignment);
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    change(style_.vAlignment, alignment);
}

void Label::enableShadow(Color4 color, Vec2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::enableOutline(Color4 color, float width) {
    outlineColor_ = color;
    // Only the width is part of the style and calls for a new texture.
    change(style_.outlineWidth, width);
}

Size Label::getContentSize() const {
    if (!box_) box_ = SystemFont::measure(text_, style_);
    return *box_;
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    const uint8_t opacity = getDisplayedOpacity();
    if (text_.empty() || opacity == 0 || !renderer.isRasterising()) return;
    if (textureStale_) rasterise();
    if (!texture_) return;

    Affine snapped = toWorld;
    const Vec2 corner = toWorld.apply(inkBox_.origin);
    // Shifts the whole transform so that the ink's corner lands on a pixel: a corner at 10.3 that
    // snaps to 10 moves each layer by -0.3, and they stay aligned.
    const Vec2 nudge = renderer.snapToPixel(corner) - corner;
    snapped.tx += nudge.x;
    snapped.ty += nudge.y;
    const auto drawLayer = [&](const TexRect& part, Vec2 offset, Color4 color) {
        if (color.a == 0) return;
        renderer.drawQuad({texture_.get()}, makeQuad({inkBox_.origin + offset, inkBox_.size}, part, color, snapped));
    };

    const bool outlined = style_.outlineWidth > 0;
    // With an outline, the texture holds the letters in its top half and their silhouette in its
    // bottom half; without one, both layers use the same picture.
    const TexRect letters{.bottom = outlined ? 0.5f : 1.f};
    const TexRect silhouette{.top = outlined ? 0.5f : 0.f};
    drawLayer(silhouette, shadowOffset_, faded(shadowColor_, opacity));
    if (outlined) drawLayer(silhouette, {}, faded(outlineColor_, opacity));
    drawLayer(letters, {}, premultiplied(getDisplayedColor(), opacity));
}

void Label::rasterise() {
    TextPicture picture = SystemFont::rasterise(text_, style_);
    inkBox_ = picture.inkBox;
    texture_ = picture.image.empty() ? nullptr : Texture::fromImage(std::move(picture.image));
    // Cleared even when there is no image, so draw() does not rasterise an empty result again and
    // again.
    textureStale_ = false;
}

}  // namespace dusk
