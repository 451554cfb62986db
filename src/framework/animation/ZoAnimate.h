#pragma once

#include "engine/actions/Action.h"
#include "engine/sprites/Animation.h"

namespace dusk {

/// Steps the sprite that runs it through an animation's frames, once. The animation, the direction, the duration and
/// the elapsed time may all be changed while it runs. On a node that is no sprite it does nothing.
class ZoAnimate : public TimedAction {
public:
    /// `speed` multiplies the time per frame: 2 is half as fast. The animation must have frames.
    explicit ZoAnimate(Animation& animation, float speed = 1);

    /// A new action of the same pace on the frames from `start` on; with `wrap`, those before it follow.
    RefPtr<ZoAnimate> sortFrameWithStartIdx(int start, bool wrap) const;

    Animation& getAnimation() const { return *animation_; }
    /// Goes on with other frames, at the same progress and in the same duration.
    void setAnimation(Animation& animation) { animation_ = &animation; }
    int getFrameCount() const { return static_cast<int>(animation_->frames.size()); }
    /// The frame last shown.
    int getFrameIndex() const { return frameIndex_; }
    int getStartIndex() const { return startIndex_; }

    bool isReverse() const { return reverse_; }
    void setReverse(bool reverse) { reverse_ = reverse; }
    /// Whether whoever runs the action repeats it; only remembered here.
    bool isLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

private:
    void update(float progress) override;

    RefPtr<Animation> animation_;
    float speed_;
    int frameIndex_ = 0;
    int startIndex_ = 0;
    bool reverse_ = false;
    bool loop_ = false;
};

}  // namespace dusk
