#pragma once

#include "engine/sprites/Sprite.h"
#include "framework/touch/LayerTouchEvent.h"

namespace dusk {

/// A picture file as a button that swallows its touches and listens only while it is visible.
/// Give it its handlers and feedback through `getTouchEvent()`.
class BtnConverter : public Sprite {
public:
    static BtnConverter* create(const std::string& file, LayerTouchEvent::EVENT_TYPE feedback = LayerTouchEvent::ALL);
    using Sprite::init;
    virtual bool init(const std::string& file, LayerTouchEvent::EVENT_TYPE feedback);
    /// Without a picture.
    virtual bool init(LayerTouchEvent::EVENT_TYPE feedback);

    LayerTouchEvent* getTouchEvent() const { return event_; }
    void setVisible(bool visible) override;
    /// While it listens: drops the sprite's other listeners and registers its own afresh.
    void resetListener();
    /// The box that it covers in the window.
    Rect getRect() const { return getWorldBoundingBox(); }

private:
    RefPtr<TouchListener> listener_;
    RefPtr<LayerTouchEvent> event_;
};

}  // namespace dusk
