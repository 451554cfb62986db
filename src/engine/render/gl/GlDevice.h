#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"

namespace dusk {

/// Turns draw lists into GL calls. Needs the GL context, with which its buffers go.
class GlDevice {
public:
    GlDevice();

    /// Clears the target to `background` and draws the list into it.
    void rasterise(const DrawList& list, const RenderTarget& target, Color4 background);
    /// Sets the driver to work on what it has been given.
    static void flush();
    static Image readPixels(const RenderTarget& target);

private:
    void bindBuffers();
    void drawBatch(const DrawList& list, const DrawList::Batch& batch, const Rect& area);
    ShaderProgram& standardProgram(const DrawList& list, const DrawList::Batch& batch) const;

    RefPtr<ShaderProgram> colorProgram_;
    RefPtr<ShaderProgram> textureProgram_;
    RefPtr<ShaderProgram> tintedTextureProgram_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

}  // namespace dusk
