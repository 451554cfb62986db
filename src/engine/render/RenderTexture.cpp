#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Saturate.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Framebuffer.h"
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
    if (!renderer.isRasterising() || !GlContext::ensure()) return;
    if (storeStale_ || storedDensity_ != renderer.pixelDensity()) rasterise(renderer);

    TexRect part = store_->texture().texRectOf(storedPixels_);
    std::swap(part.top, part.bottom);
    const Rect box{storedArea_.origin - canvasSize_.center(), storedArea_.size};
    renderer.drawQuad({&store_->texture()}, makeQuad(box, part, premultiplied(getDisplayedColor(), opacity), toWorld));
}

void RenderTexture::rasterise(Renderer& renderer) {
    const Vec2 density = renderer.pixelDensity();
    const Vec2 low{std::floor(paintedArea_.minX() * density.x), std::floor(paintedArea_.minY() * density.y)};
    const Vec2 high{std::ceil(paintedArea_.maxX() * density.x), std::ceil(paintedArea_.maxY() * density.y)};
    storedPixels_ = {0, 0, high.x - low.x, high.y - low.y};
    storedArea_ = {low.x / density.x, low.y / density.y, storedPixels_.size.width / density.x,
                   storedPixels_.size.height / density.y};
    storedDensity_ = density;
    storeStale_ = false;

    const PixelSize needed{toInt(storedPixels_.size.width), toInt(storedPixels_.size.height)};
    const PixelSize held = store_ ? store_->size() : PixelSize{};
    if (!store_ || needed.width > held.width || needed.height > held.height) {
        store_ = std::make_unique<Framebuffer>(
            PixelSize{std::max(needed.width, held.width), std::max(needed.height, held.height)});
    }
    renderer.paintTexture(*painting_, {store_->glName(), needed, storedArea_});
}

}  // namespace dusk
