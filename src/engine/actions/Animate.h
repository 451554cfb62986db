#pragma once

#include "engine/actions/Action.h"
#include "engine/sprites/Animation.h"

namespace dusk {

/// Shows the frames of an animation one after another on a sprite, and leaves the last one showing.
/// On a node that is no sprite, or without frames, it only takes its time.
class Animate : public TimedAction {
public:
    explicit Animate(RefPtr<Animation> animation);

    Animation* getAnimation() const { return animation_; }
    /// The duration and the elapsed time stay as they are.
    void setAnimation(RefPtr<Animation> animation) { animation_ = std::move(animation); }

protected:
    void update(float progress) override;
    int frameCount() const { return animation_ ? static_cast<int>(animation_->frames.size()) : 0; }
    void showFrame(int index);

private:
    RefPtr<Animation> animation_;
};

}  // namespace dusk
