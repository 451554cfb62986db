#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "framework/animation/AnimationState.h"
#include "framework/effects/EffectHolder.h"

namespace dusk {

class Sprite;
class ZoAnimate;
class ZoParticleSystem;
struct Animation;
struct AnimationSet;

/// How an animation is played.
struct Playback {
    float speed = 1;  ///< multiplies the time per frame: 2 is half as fast
    bool loop = false;
    bool reverse = false;
    int startIndex = 0;
    bool deleteAtEnd = false;  ///< when not looping: remove the node at the end, in place of `resetState`
};

/// A node that plays the named animations of one set, or shows one effect and leaves with it.
/// Asked for an animation that its set lacks, it only changes its state and keeps showing what it shows.
class ZoAnimation : public Node, public EffectHolder {
public:
    static ZoAnimation* create(const std::string& name);
    /// Null when the effect file cannot be loaded.
    static ZoAnimation* createWithParticleFile(const std::string& name);
    ZoAnimation();
    ~ZoAnimation() override;

    void initWithAnimationName(const std::string& name);
    bool initWithParticleFile(const std::string& name, bool pooled);

    virtual bool isObjectAnimation() const { return false; }
    /// The image name or effect file.
    const std::string& getName() const { return name_; }
    AnimationState::State getState() const { return state_; }
    /// The sprite that shows the current frame; every animation gets a new one. Never null, and empty at first.
    Sprite* getSprite() const;
    /// Null unless the node shows an effect.
    ZoParticleSystem* getParticle() const;

    bool hasAnimation(std::string_view name) const { return findAnimation(name) != nullptr; }
    virtual void playAnimation(std::string_view name, const Playback& playback = {});
    /// At the speed that reaches the last frame after `duration` seconds. Does nothing when the set lacks the name.
    void playAnimationByTime(std::string_view name, float duration, bool loop);
    /// What follows a one-shot animation: a ready or channelling state begins to loop, a cast or an attack is over,
    /// and a walking cast walks on.
    void resetState();
    void deleteAnimation();

    /// Mirrors the sprite, now and in later animations.
    void setFlip(bool flip);
    bool isFlip() const { return flip_; }
    /// Turns an effect round for a flipped object, if its file asks for that.
    void setFlipRotationForParticle(bool flip);
    /// Lets the effect die out.
    void stopParticle();

    /// Also reaches the effects of its child animations, where their files ask for that; its own effect keeps its
    /// opacity.
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3 color) override;

    /// Removes the node.
    void onEffectFinished() override { deleteAnimation(); }

protected:
    /// Null when the set lacks it.
    Animation* findAnimation(std::string_view name) const;
    /// Plays `animation` on a new sprite, whatever the state.
    void startAnimation(Animation& animation, const Playback& playback);
    /// Has the running action go on with another state's frames. False, changing nothing, when the set lacks them.
    bool switchInPlace(AnimationState::State state);

    RefPtr<ZoAnimate> animate_;  ///< runs on the sprite; null until an animation has been played
    AnimationState::State state_ = AnimationState::none;
    float speed_ = 1;
    bool reverse_ = false;

private:
    void replaceSprite(Sprite* sprite);
    void fadeParticle(std::uint8_t opacity);

    std::string name_;
    RefPtr<AnimationSet> set_;
    RefPtr<Sprite> sprite_;
    RefPtr<ZoParticleSystem> particle_;
    bool flip_ = false;
};

}  // namespace dusk
