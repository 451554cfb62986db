/*
 * Turns the progress of a timed action into a frame index and hands that frame to the sprite. The
 * frame list is read afresh on each update, so a swapped animation takes effect at the next one.
 */
#include "framework/animation/ZoAnimate.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "engine/sprites/Sprite.h"

namespace dusk {

ZoAnimate::ZoAnimate(Animation& animation, float speed)
    : TimedAction(animation.duration() * std::max(0.f, speed)), animation_(&animation), speed_(speed) {}

RefPtr<ZoAnimate> ZoAnimate::sortFrameWithStartIdx(int start, bool wrap) const {
    // With 5 frames and a start of 3, the new action has frames 3 and 4, then 0, 1 and 2 if
    // wrapping. Direction and loop flag are not carried over.
    start = std::clamp(start, 0, getFrameCount() - 1);
    const auto& all = animation_->frames;
    std::vector<RefPtr<SpriteFrame>> frames(all.begin() + start, all.end());
    if (wrap) frames.insert(frames.end(), all.begin(), all.begin() + start);

    auto action = makeRef<ZoAnimate>(*makeRef<Animation>(std::move(frames), animation_->frameDelay), speed_);
    action->startIndex_ = start;
    return action;
}

void ZoAnimate::update(float progress) {
    const int last = getFrameCount() - 1;
    // With 4 frames, progress 0.5 gives index 2; progress 1 gives 4, which is clamped to 3, or to
    // 0 after reversal.
    const int index = std::clamp(toInt(progress * static_cast<float>(getFrameCount())), 0, last);
    frameIndex_ = reverse_ ? last - index : index;
    if (auto* sprite = dynamic_cast<Sprite*>(&target())) {
        sprite->setSpriteFrame(animation_->frames[static_cast<size_t>(frameIndex_)]);
    }
}

}  // namespace dusk
