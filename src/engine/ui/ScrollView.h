#pragma once

#include "engine/scene/Layer.h"

namespace dusk {

/// A clipped window on a taller container, dragged up and down, with inertia, bounce and a bar that shows while it
/// moves. Add the content to `getInnerContainer()`. It is placed by its bottom left corner and swallows no touch.
///
/// The container's y runs from (view height - inner height), where its top shows, to 0, where its bottom shows.
class ScrollView : public Layer {
public:
    /// The container is at least as large as the view, and starts with its top showing.
    static ScrollView* create(Size viewSize, Size innerSize);
    ScrollView(Size viewSize, Size innerSize);

    Node* getInnerContainer() const { return inner_; }
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    /// Stops any gliding. A y beyond the ends is moved to the nearer end.
    void setInnerContainerPosition(Vec2 position);

    void setBounceEnabled(bool enabled) { bounces_ = enabled; }
    void setScrollBarEnabled(bool enabled) { showsBar_ = enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    float clamped(float y) const;
    void followFinger(float dt);
    void glide(float dt);
    void drawBar(Renderer& renderer, const Affine& toWorld) const;

    RefPtr<Node> inner_;
    TouchId touch_ = noTouch;
    float dragged_ = 0;   ///< since the last frame
    float velocity_ = 0;  ///< pixels a second, upwards
    float barTimeLeft_ = 0;
    bool bounces_ = true;
    bool showsBar_ = true;
};

}  // namespace dusk
