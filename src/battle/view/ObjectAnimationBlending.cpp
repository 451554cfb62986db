// How an object's animations give way to each other.
//
// A cast has three forms of the same length: standing, walking, and a short one between them. Going from one to another
// swaps the frames of the running action, so that the movement goes on where it is.

#include <algorithm>
#include <utility>

#include "battle/view/ObjectAnimation.h"
#include "engine/sprites/Sprite.h"
#include "framework/animation/AnimationSet.h"
#include "framework/animation/ZoAnimate.h"
#include "world/World.h"

namespace dusk {
namespace {

using State = AnimationState::State;
using enum AnimationState::State;

constexpr float castSeconds = 14 * animationFrameSeconds;
// The form between standing and walking takes 2 of the cast's 14 frames, which leaves 12 for the
// walking form.
constexpr float handOverSeconds = 2 * animationFrameSeconds;

struct CastForms {
    State standing;
    State midWalk;
    State walking;
};

// Any state that is not an omni cast gets the directed forms, so callers must pass a cast state.
CastForms formsOf(State state) {
    if (state == castOmni || state == castOmniMidWalk || state == castOmniWalk) {
        return {castOmni, castOmniMidWalk, castOmniWalk};
    }
    return {castDirected, castDirectedMidWalk, castDirectedWalk};
}

bool asksToStand(State state) {
    return state == idle || state == readyDirected;
}

bool asksToWalk(State state) {
    return state == walk || state == readyDirectedWalk;
}

bool isCastWalk(State state) {
    return state == castDirectedWalk || state == castOmniWalk;
}

}  // namespace

void ObjectAnimation::playAnimation(std::string_view name, const Playback& playback) {
    if (!blend(AnimationState::strToVar(name), playback)) start(name, playback);
}

bool ObjectAnimation::blend(State wanted, const Playback& playback) {
    // Branches on what is playing, not on what is wanted. True means that the request is dealt
    // with, even if it was just ignored; false lets `start` replace the animation.
    switch (state_) {
        case walk:
        case readyDirectedWalk:
        case readyOmniWalk:
        case cowerRun: return blendFromWalk(wanted, playback);
        case castDirected:
        case castOmni: return blendFromCast(wanted);
        case castDirectedMidWalk:
        case castDirectedWalk:
        case castOmniMidWalk:
        case castOmniWalk: return blendFromCastWalk(wanted, playback);
        case roar: return asksToStand(wanted) || asksToWalk(wanted);
        // The release is used up by the first request after it: that one gets through, and the
        // flag is false again.
        case special1: return !std::exchange(specialReleased_, false);
        default: return false;
    }
}

bool ObjectAnimation::blendFromWalk(State wanted, const Playback& playback) {
    // A walk that is asked for again keeps its place instead of starting over from its first
    // frame.
    if (wanted == state_) {
        changePace(playback);
    } else if (isCastWalk(wanted)) {
        handOverTo(formsOf(wanted).midWalk, handOverSeconds);
    } else {
        return false;
    }
    return true;
}

bool ObjectAnimation::blendFromCast(State wanted) {
    // Standing is swallowed so that the cast can finish. A walk blends in if the cast loops;
    // otherwise it replaces the cast.
    if (asksToStand(wanted)) return true;
    if (!asksToWalk(wanted) || !animate_ || !animate_->isLoop()) return false;

    // Divided by `speed_` to compare with unstretched frame times: 4 frames at a speed of 2 count
    // as 2.
    const float passed = (World::get()->gameTime - castStart_) / speed_;
    if (passed < handOverSeconds) {
        handOverTo(formsOf(state_).midWalk, handOverSeconds - std::max(0.f, passed));
    } else {
        switchInPlace(formsOf(state_).walking);
    }
    return true;
}

bool ObjectAnimation::blendFromCastWalk(State wanted, const Playback& playback) {
    if (asksToWalk(wanted)) {
        changePace(playback);
    } else if (asksToStand(wanted)) {
        standStillInCast(formsOf(state_).standing);
    } else if (isCastWalk(wanted)) {
        // If that middle form is already showing, its timer must be left alone, as repeated
        // requests would keep putting off the walking form.
        if (state_ != formsOf(wanted).midWalk) handOverTo(formsOf(wanted).midWalk, handOverSeconds);
    } else {
        return false;
    }
    return true;
}

void ObjectAnimation::start(std::string_view name, const Playback& playback) {
    const State wanted = AnimationState::strToVar(name);
    Animation* animation = findAnimation(name);
    // Has to be looked up before `state_` changes, since `findOpening` returns null when the
    // wanted state is already the current one.
    Animation* opening = animation ? findOpening(wanted) : nullptr;
    state_ = wanted;
    speed_ = playback.speed;
    reverse_ = playback.reverse;

    // An opening plays once under the wanted state, which `resetState` then continues.
    Playback played = playback;
    played.loop = playback.loop && !opening;
    if (animation) startAnimation(opening ? *opening : *animation, played);

    // Nothing else ends a cast that loops, or one that has no frames.
    const bool isCast = wanted == castDirected || wanted == castOmni || isCastWalk(wanted);
    // `speed_` stretches time: at 2 the cast lasts 28 frames instead of 14.
    if (isCast && (played.loop || !animation)) endCastAfter(castSeconds * speed_);
    // With no frames to finish, a roar would never end, and `blend` would go on swallowing
    // requests to stand or walk.
    if (wanted == roar && !animation) state_ = none;
}

/// What leads into a state that is being entered; null when nothing does.
Animation* ObjectAnimation::findOpening(State wanted) const {
    // Entering the same state again gives the main animation, which is how an opening is followed
    // by it.
    if (wanted == state_) return nullptr;
    const auto either = [this](std::string_view first, std::string_view second) {
        return findAnimation(hasAnimation(first) ? first : second);
    };
    switch (wanted) {
        case channelingOmni: return either("channeling_begin_omni", "begin_omni");
        case channelingDirected: return either("channeling_begin_directed", "begin_directed");
        case readyOmni: return findAnimation("begin_omni");
        case readyDirected: return findAnimation("begin_directed");
        default: return nullptr;
    }
}

void ObjectAnimation::changePace(const Playback& playback) {
    if (!animate_) return;
    if (playback.speed != speed_ && speed_ > 0) {
        // Elapsed time and duration are stretched alike, so the same frame stays on show: going
        // from speed 1 to 2 turns 0.3 of 0.6 into 0.6 of 1.2.
        const float stretch = playback.speed / std::exchange(speed_, playback.speed);
        animate_->setElapsed(animate_->getElapsed() * stretch);
        animate_->setDuration(animate_->getDuration() * stretch);
    }
    if (playback.reverse != std::exchange(reverse_, playback.reverse)) {
        animate_->setReverse(reverse_);
        // Mirrors the position, so that turning round keeps the current frame: 0.2 of 0.6 becomes
        // 0.4.
        animate_->setElapsed(animate_->getDuration() - animate_->getElapsed());
    }
}

void ObjectAnimation::handOverTo(State midWalk, float seconds) {
    if (!switchInPlace(midWalk)) return;
    // Replaces a hand-over that is still pending, so that no more than one is waiting.
    getSprite()->stopActionByTag(handOverTag);
    getSprite()->runAfter(
        seconds, [this] { changeCastWalkAnimation(); }, handOverTag);
}

void ObjectAnimation::changeCastWalkAnimation() {
    // Another animation may have begun before the timer fired; the hand-over is then void.
    if (state_ != castOmniMidWalk && state_ != castDirectedMidWalk) return;
    const State walking = formsOf(state_).walking;
    switchInPlace(walking);
    // Set here too, so that the state moves on even if the frames could not be switched.
    state_ = walking;
    endCastAfter((castSeconds - handOverSeconds) * speed_);
}

void ObjectAnimation::standStillInCast(State cast) {
    const float elapsed = std::max(0.f, World::get()->gameTime - castStart_);
    if (switchInPlace(cast)) {
        // The standing form resumes at the time since the cast began, because the walking form may
        // have been stretched or reversed. The clamp keeps it within its own duration.
        animate_->setElapsed(std::min(elapsed, animate_->getDuration()));
        animate_->setReverse(false);
    }
    state_ = cast;
    reverse_ = false;
    // At speed 1, a cast that is 5 frames old has 9 left. One whose time is up is reset at once.
    const float left = castSeconds * speed_ - elapsed;
    left > 0 ? endCastAfter(left) : resetState();
}

void ObjectAnimation::endCastAfter(float seconds) {
    // A newer end replaces the older one, which could otherwise cut the cast short.
    getSprite()->stopActionByTag(castEndTag);
    getSprite()->runAfter(
        seconds, [this] { resetState(); }, castEndTag);
}

// `start` does not set this time. Whoever begins a cast has to call this, as `blendFromCast` and
// `standStillInCast` measure from it.
void ObjectAnimation::resetCastTime() {
    castStart_ = World::get()->gameTime;
}

}  // namespace dusk
