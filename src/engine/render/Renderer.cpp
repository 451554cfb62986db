/*
 * Gathers quads, clips and custom commands in a draw list and rasterises the list when the frame
 * ends. Drawing goes to whichever list `current_` points to: the frame's own, or another one while
 * `record` runs. `paintTexture` rasterises at once, in the midst of collecting, so a texture is
 * filled before the frame's quads that show it reach GL.
 */
#include "engine/render/Renderer.h"

#include <cmath>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/GLView.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlDevice.h"

namespace dusk {

Renderer& Renderer::instance() {
    static Immortal<Renderer> renderer;
    return *renderer;
}

Renderer::Renderer() : frame_(std::make_unique<DrawList>()), current_(frame_.get()) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(GLView& view) {
    view_ = &view;
    stats_ = {};
    frame_->clear();
    // A frame 1920 wide over a design 960 wide gives 2. Neither side of the design size may be
    // zero.
    pixelDensity_ = {view.frameSize().width / view.designSize().width,
                     view.frameSize().height / view.designSize().height};
}

void Renderer::endFrame() {
    // Merging comes before counting, so the statistics give the draw calls after runs are joined,
    // even when nothing is rasterised.
    frame_->mergeBatches();
    count(*frame_);
    // The exchange forgets the view, so no pointer to it outlasts the frame.
    if (GLView* view = std::exchange(view_, nullptr); view && rasterising_) {
        if (const auto target = view->target()) {
            device().rasterise(*frame_, *target, {0, 0, 0, opaque});
            GlDevice::flush();
        }
    }
    frame_->clear();
}

Image Renderer::readPixels(GLView& view) {
    const auto target = view.target();
    return target ? GlDevice::readPixels(*target) : Image();
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads) {
    current_->add(material, quads);
}

void Renderer::drawStrip(const Material& material, std::span<const Vertex> strip, const Affine& transform) {
    // Neighbouring quads share two vertices: six vertices give quads from 0 to 3 and from 2 to 5.
    // Fewer than four draw nothing.
    for (size_t i = 0; i + 4 <= strip.size(); i += 2) {
        Quad quad{strip[i], strip[i + 1], strip[i + 2], strip[i + 3]};
        for (Vertex& vertex : quad) vertex.position = transform.apply(vertex.position);
        drawQuad(material, quad);
    }
}

void Renderer::fillRect(const Rect& rect, const Affine& transform, Color4 color) {
    if (color.a == 0) return;
    // A solid colour covers what lies beneath it, so it can replace instead of blend.
    drawQuad({.blend = color.a == opaque ? BlendFunc::replace() : BlendFunc::normal()},
             makeQuad(rect, {}, premultiplied({color.r, color.g, color.b}, color.a), transform));
}

void Renderer::addCustomCommand(std::function<void()> command) {
    if (command) current_->addCustomCommand(std::move(command));
}

void Renderer::pushClip(const Rect& rect, const Affine& transform) {
    current_->pushClip(transform.bounds(rect));
}

void Renderer::popClip() {
    current_->popClip();
}

Vec2 Renderer::snapToPixel(Vec2 point) const {
    // At density 2, 10.3 becomes 20.6 device pixels, rounds to 21 and returns as 10.5.
    return {std::round(point.x * pixelDensity_.x) / pixelDensity_.x,
            std::round(point.y * pixelDensity_.y) / pixelDensity_.y};
}

void Renderer::record(DrawList& list, const std::function<void(Renderer&)>& paint) {
    list.clear();
    // The previous list is restored afterwards rather than the frame's, so that `paint` may itself
    // call `record`.
    DrawList* outer = std::exchange(current_, &list);
    paint(*this);
    current_ = outer;
}

void Renderer::paintTexture(const DrawList& list, const RenderTarget& target) {
    count(list);
    ++stats_.texturePasses;
    device().rasterise(list, target, {0, 0, 0, 0});
}

void Renderer::prepare(Texture& texture) {
    // The name is not needed here; asking for it is what makes the texture decode and upload.
    if (rasterising_ && GlContext::exists()) texture.glName();
}

void Renderer::count(const DrawList& list) {
    stats_.drawCalls += list.batches().size();
    stats_.quads += list.quads().size();
}

GlDevice& Renderer::device() {
    // Built on first use, so a run that never rasterises creates no device.
    if (!device_) device_ = std::make_unique<GlDevice>();
    return *device_;
}

}  // namespace dusk
