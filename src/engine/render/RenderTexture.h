#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace dusk {

class CanvasSlot;
class DrawList;

/// A canvas that is painted on apart from the frame, in design coordinates, and shown centred on the node's position.
///
/// It costs what is painted on it and not what it measures: only the painted rectangle is stored, cleared and shown.
/// Painting is recorded, and rasterised at the window's resolution when the canvas is next shown.
class RenderTexture : public Node {
public:
    static RenderTexture* create(Size canvasSize);
    explicit RenderTexture(Size canvasSize);
    ~RenderTexture() override;

    /// Clears the canvas to transparent and puts on it what `paint` draws, such as `sprite->visit(renderer, {})`.
    void redraw(const std::function<void(Renderer&)>& paint);
    /// The part of the canvas that the last `redraw` can have marked.
    Rect getPaintedArea() const { return paintedArea_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void rasterise(Renderer& renderer);

    Size canvasSize_;
    std::unique_ptr<DrawList> painting_;
    Rect paintedArea_;

    std::unique_ptr<CanvasSlot> store_;
    Rect storedArea_;    ///< the painted area, grown to whole device pixels
    Rect storedPixels_;  ///< where that lies in the store
    Vec2 storedDensity_;
    bool storeStale_ = false;
};

}  // namespace dusk
