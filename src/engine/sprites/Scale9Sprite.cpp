/*
 * Draws a sprite frame as up to nine quads, so that the caps keep their size while the middle
 * stretches to the content size. `setSpriteFrame` settles the middle box, and `draw` cuts the two
 * axes separately and pairs each row with each column. The cuts are made anew for each draw, so
 * resizing needs no further step.
 */
#include "engine/sprites/Scale9Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace dusk {
namespace {

struct Span {
    float low;
    float high;

    float length() const { return high - low; }
    // Divides by the length, so the span must not be empty; `slice` calls it only after finding a
    // part with some length.
    float fractionAt(float value) const { return (value - low) / length(); }
    float at(float fraction) const { return std::lerp(low, high, fraction); }
};

/// One of the three slices of an axis: where it is shown, and its texture coordinates. It may be empty.
struct Slice {
    Span shown{};
    Span texture{};
};

/// Cuts one axis of a frame. `stored` is the part of `frameLength` that trimming left, and `texture` its coordinates.
std::array<Slice, 3> slice(float frameLength, Span middle, Span stored, Span texture, float shownLength) {
    const float caps = frameLength - middle.length();
    // Caps shrink only when they do not fit. A frame of 30 with its middle at 10 to 20 has caps of
    // 20: shown at 100 it is cut at 0, 10, 90, 100; shown at 10 the scale is 0.5 and the cuts are
    // 0, 5, 5, 10, which leaves no middle.
    const float capScale = caps > shownLength ? shownLength / caps : 1;
    const std::array sourceCuts{0.f, middle.low, middle.high, frameLength};
    const std::array shownCuts{0.f, middle.low * capScale, shownLength - (frameLength - middle.high) * capScale,
                               shownLength};

    std::array<Slice, 3> slices;
    for (size_t i = 0; i < slices.size(); ++i) {
        const Span source{sourceCuts[i], sourceCuts[i + 1]};
        const Span shown{shownCuts[i], shownCuts[i + 1]};
        // Limits the slice to pixels that exist in the texture. If trimming left 4 to 30, the
        // first slice of 0 to 10 keeps 4 to 10 and is shown from 4, so the trimmed margin stays as
        // a gap.
        const Span kept{std::max(source.low, stored.low), std::min(source.high, stored.high)};
        if (kept.length() <= 0) continue;
        slices[i] = {{shown.at(source.fractionAt(kept.low)), shown.at(source.fractionAt(kept.high))},
                     {texture.at(stored.fractionAt(kept.low)), texture.at(stored.fractionAt(kept.high))}};
    }
    return slices;
}

// The insets count from the top of the frame and the result from its bottom: in a frame 40 high,
// insets from 5 to 15 give a box that starts at 25 and is 10 high. Insets are clipped to the
// frame, and if nothing remains the middle third is used.
Rect middleOf(Size frame, const Rect& capInsets) {
    const float left = std::max(capInsets.minX(), 0.f);
    const float top = std::max(capInsets.minY(), 0.f);
    const float right = std::min(capInsets.maxX(), frame.width);
    const float bottom = std::min(capInsets.maxY(), frame.height);
    if (left < right && top < bottom) return {left, frame.height - bottom, right - left, bottom - top};
    return {frame.width / 3, frame.height / 3, frame.width / 3, frame.height / 3};
}

}  // namespace

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    auto* sprite = makeAutoreleased<Scale9Sprite>();
    sprite->setSpriteFrame(name, capInsets);
    return sprite;
}

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Scale9Sprite::~Scale9Sprite() = default;

void Scale9Sprite::setSpriteFrame(const std::string& name, const Rect& capInsets) {
    frame_ = SpriteFrameCache::getInstance().requireFrame(name);
    middle_ = middleOf(frame_->getOriginalSize(), capInsets);
    // Replaces any size set before, so a caller that wants another size sets it after the frame.
    setContentSize(frame_->getOriginalSize());
}

const std::string& Scale9Sprite::getFrameName() const {
    static const std::string none;
    return frame_ ? frame_->getName() : none;
}

void Scale9Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    const uint8_t opacity = getDisplayedOpacity();
    if (!frame_ || opacity == 0) return;

    const Size frameSize = frame_->getOriginalSize();
    const Rect& stored = frame_->getTrimmedBox();
    const TexRect& part = frame_->getTexRect();
    const auto columns = slice(frameSize.width, {middle_.minX(), middle_.maxX()}, {stored.minX(), stored.maxX()},
                               {part.left, part.right}, getWidth());
    // Rows run from bottom to top, so the texture span starts at the bottom edge, and its high end
    // later serves as the top of a cell.
    const auto rows = slice(frameSize.height, {middle_.minY(), middle_.maxY()}, {stored.minY(), stored.maxY()},
                            {part.bottom, part.top}, getHeight());

    const Color4 color = premultiplied(getDisplayedColor(), opacity);
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            // Skips slices that were trimmed away and a middle that the caps left no room for.
            if (!(row.shown.length() > 0 && column.shown.length() > 0)) continue;
            const Rect box{column.shown.low, row.shown.low, column.shown.length(), row.shown.length()};
            const TexRect cell{column.texture.low, row.texture.high, column.texture.high, row.texture.low};
            renderer.drawQuad({frame_->getTexture()}, makeQuad(box, cell, color, toWorld));
        }
    }
}

}  // namespace dusk
