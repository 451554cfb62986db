/*
 * Keeps a painting as a recorded draw list and turns it into texture pixels only when it is shown.
 * `redraw` records and marks the store stale, without rasterising; `draw` rasterises if the
 * painting or the pixel density has changed, then shows the stored rectangle as one quad.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Saturate.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/CanvasSlot.h"
#include "engine/render/gl/GlContext.h"

namespace dusk {

RenderTexture* RenderTexture::create(Size canvasSize) {
    return makeAutoreleased<RenderTexture>(canvasSize);
}

RenderTexture::RenderTexture(Size canvasSize) : canvasSize_(canvasSize), painting_(std::make_unique<DrawList>()) {}

RenderTexture::~RenderTexture() = default;

void RenderTexture::redraw(const std::function<void(Renderer&)>& paint) {
    Renderer::instance().record(*painting_, paint);
    paintedArea_ = painting_->paintedArea({Vec2{}, canvasSize_});
    storeStale_ = true;
}

void RenderTexture::draw(Renderer& renderer, const Affine& toWorld) {
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0 || paintedArea_.isEmpty()) return;
    // Leaving here keeps the store marked stale, so a later draw that can rasterise still picks up
    // the painting.
    if (!renderer.isRasterising() || !GlContext::ensure()) return;
    if (storeStale_ || storedDensity_ != renderer.pixelDensity()) rasterise(renderer);

    TexRect part = store_->texture().texRectOf(storedPixels_);
    // GL rendered the store with its bottom row first, so without this swap the picture would show
    // upside down.
    std::swap(part.top, part.bottom);
    const Rect box{storedArea_.origin - canvasSize_.center(), storedArea_.size};
    renderer.drawQuad({&store_->texture()}, makeQuad(box, part, premultiplied(getDisplayedColor(), opacity), toWorld));
}

void RenderTexture::rasterise(Renderer& renderer) {
    // A clear pixel all round keeps the edges smooth, whatever an earlier and larger painting left beyond them.
    const Vec2 density = renderer.pixelDensity();
    // At density 2, a painting from x 10.3 to 15.2 covers pixels 20 to 31, and the rim widens that
    // to 19 to 32, so 13 pixels are needed.
    const Vec2 low{std::floor(paintedArea_.minX() * density.x) - 1, std::floor(paintedArea_.minY() * density.y) - 1};
    const Vec2 high{std::ceil(paintedArea_.maxX() * density.x) + 1, std::ceil(paintedArea_.maxY() * density.y) + 1};
    const PixelSize needed{toInt(high.x - low.x), toInt(high.y - low.y)};
    const PixelSize held = store_ ? store_->size() : PixelSize{};
    // Each axis only grows: a store of 100 by 40 that needs 60 by 80 becomes 100 by 80.
    if (needed.width > held.width || needed.height > held.height) {
        store_ = std::make_unique<CanvasSlot>(
            PixelSize{std::max(needed.width, held.width), std::max(needed.height, held.height)});
    }

    const auto inDesignPixels = [density](Vec2 from, Vec2 to) {
        return Rect{from.x / density.x, from.y / density.y, (to.x - from.x) / density.x, (to.y - from.y) / density.y};
    };
    const RenderTarget target = store_->target(needed, inDesignPixels(low, high));
    renderer.paintTexture(*painting_, target);

    constexpr Vec2 rim{1, 1};
    // The rim is left out of what is shown: in the example above, pixels 20 to 31 appear as 10 to
    // 15.5 design pixels.
    storedArea_ = inDesignPixels(low + rim, high - rim);
    storedPixels_ = {Vec2{0, target.firstRow} + rim, Size{needed.width - 2, needed.height - 2}};
    storedDensity_ = density;
    storeStale_ = false;
}

}  // namespace dusk
