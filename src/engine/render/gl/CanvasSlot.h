#pragma once

#include <memory>

#include "engine/render/RenderTarget.h"

namespace dusk {

class Texture;

/// The pixels that one render texture is stored in: a band of a framebuffer that it shares with others.
/// A software rasteriser pays far more for changing framebuffers than for a gauge's pixels, and this way all the small
/// canvases of a frame are painted in one go. A framebuffer goes with its last slot. Needs the GL context.
class CanvasSlot {
public:
    explicit CanvasSlot(PixelSize size);

    PixelSize size() const { return size_; }
    Texture& texture() const;
    /// The first `pixels` of the slot, showing `area`.
    RenderTarget target(PixelSize pixels, const Rect& area) const;

private:
    struct Page;

    std::shared_ptr<Page> page_;
    PixelSize size_;
    int firstRow_ = 0;
};

}  // namespace dusk
