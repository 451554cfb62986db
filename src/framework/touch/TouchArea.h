#pragma once

#include "engine/scene/ColorLayer.h"
#include "framework/touch/LayerTouchEvent.h"

namespace dusk {

/// A clear colour layer that swallows the touches on it and hands them to a `LayerTouchEvent`.
class TouchArea : public ColorLayer {
public:
    static TouchArea* create(float width, float height);
    TouchArea() : ColorLayer({0, 0, 0, 0}) {}
    using ColorLayer::init;
    bool init(float width, float height);

    LayerTouchEvent* getTouchEvent() const { return event_; }
    /// Shows it and listens, or hides it and stops.
    void SetTurn(bool on);

private:
    RefPtr<TouchListener> listener_;
    RefPtr<LayerTouchEvent> event_;
};

}  // namespace dusk
