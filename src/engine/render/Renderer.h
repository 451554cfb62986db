#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/Immortal.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Quad.h"

namespace dusk {

class DrawList;
class GlDevice;
class GLView;
struct RenderTarget;

/// What one frame drew.
struct RenderStats {
    size_t drawCalls = 0;
    size_t quads = 0;
    size_t texturePasses = 0;  ///< render textures that had to be painted
};

/// Collects what the nodes draw between `beginFrame` and `endFrame`, then rasterises it in that order, with one draw
/// call for each run of quads of equal material; runs are joined where that changes no pixel.
/// All positions are design pixels. Without a GL context it logs why,
/// once, and rasterises nothing.
class Renderer {
public:
    static Renderer& instance();

    /// Off, frames are still collected and counted but never touch GL. Change it only between frames.
    void setRasterising(bool rasterising) { rasterising_ = rasterising; }
    bool isRasterising() const { return rasterising_; }

    void beginFrame(GLView& view);
    void endFrame();
    /// The counters of the frame last begun; complete after `endFrame`.
    const RenderStats& stats() const { return stats_; }
    /// The last frame rasterised into `view`, as an opaque picture. A window must be read before it is presented.
    Image readPixels(GLView& view);

    void drawQuad(const Material& material, const Quad& quad) { drawQuads(material, {&quad, 1}); }
    void drawQuads(const Material& material, std::span<const Quad> quads);
    /// A triangle strip with an even number of vertices.
    void drawStrip(const Material& material, std::span<const Vertex> strip, const Affine& transform);
    /// A plain rectangle; `color` has straight alpha.
    void fillRect(const Rect& rect, const Affine& transform, Color4 color);
    /// Runs GL calls of the caller's own at this place in the order, during `endFrame`. They may leave any program,
    /// texture, buffer, attribute and blend state behind.
    void addCustomCommand(std::function<void()> command);

    /// Confines drawing to the upright box around the transformed `rect` until the matching `popClip`. Clips nest.
    void pushClip(const Rect& rect, const Affine& transform);
    void popClip();

    /// Device pixels per design pixel along each axis.
    Vec2 pixelDensity() const { return pixelDensity_; }
    /// The nearest corner of a device pixel; text that starts on one stays crisp.
    Vec2 snapToPixel(Vec2 point) const;

    /// Replaces the content of `list` with what `paint` draws, which does not go into the frame.
    void record(DrawList& list, const std::function<void(Renderer&)>& paint);
    /// Clears `target` to transparent and rasterises `list` into it, at once.
    void paintTexture(const DrawList& list, const RenderTarget& target);
    /// Decodes and uploads a texture now, if frames are being rasterised, rather than in the frame that first shows it.
    void prepare(Texture& texture);

private:
    friend class Immortal<Renderer>;

    Renderer();
    ~Renderer();

    void count(const DrawList& list);
    GlDevice& device();

    std::unique_ptr<DrawList> frame_;
    DrawList* current_;
    std::unique_ptr<GlDevice> device_;
    GLView* view_ = nullptr;
    Vec2 pixelDensity_{1, 1};
    RenderStats stats_;
    bool rasterising_ = true;
};

}  // namespace dusk
