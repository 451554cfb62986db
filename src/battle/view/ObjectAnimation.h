#pragma once

#include <memory>
#include <vector>

#include "battle/view/DurationEffectValue.h"

namespace dusk {

class LifeGauge;
class ObjectImageObserver;

/// Shows one battle object, as a figure or as an effect. It carries the object's shadow, mark and life gauge along
/// (they are nodes of the battle view, and any may be null), wears its image effects, and blends casting with walking.
///
/// The implementation is split: ObjectAnimationBlending.cpp, ObjectAnimationEffects.cpp.
class ObjectAnimation : public ZoAnimation {
public:
    static ObjectAnimation* create(const std::string& name, GameObject& object);
    /// With an effect from the pool; null when the file cannot be loaded.
    static ObjectAnimation* createWithParticleFile(const std::string& name, GameObject& object);
    ObjectAnimation();
    ~ObjectAnimation() override;

    /// A figure from the object's animation set.
    bool initWithObjectName(const std::string& name, GameObject& object);
    /// An effect file; false when it cannot be loaded.
    bool initWithParticleFile(const std::string& name, GameObject& object, bool pooled);
    using ZoAnimation::initWithParticleFile;

    bool isObjectAnimation() const override { return true; }
    /// Null once it has left the world.
    GameObject* getObject() const;

    /// An empty node at the object's feet, for effects that lie under it.
    void setShadowNode(Node* node) { shadowNode_ = node; }
    Node* getShadowNode() const { return shadowNode_; }
    void setShadow(Sprite* shadow);
    Sprite* getShadow() const;
    void setMark(Sprite* mark);
    Sprite* getMark() const;
    void setGauge(LifeGauge* gauge);
    LifeGauge* getGauge() const;

    // Following the object

    /// Does nothing for less than a pixel.
    void setPositionWithObject(const GameObject& object, Vec2 offset);
    /// Stands the figure on a point of the view.
    void standOn(Vec2 point);
    void changeScaleWithObject(const GameObject& object);
    /// Fills the gauge, or hides it for the dead. One who rises again gets his shadow back.
    void followLife(const GameObject& object);

    // Coming and going

    void fadeIn();
    /// Ends with `setVisibleOff`. Asking again does nothing.
    void fadeOut();
    void shadowFadeIn(float seconds);
    void shadowFadeOut(float seconds);
    void setVisible(bool visible) override;
    bool getVisible() const { return isVisible(); }
    /// Hides it for good. An effect goes back to its pool, and a projectile's animation leaves the view.
    void setVisibleOff();
    void onEffectFinished() override { setVisibleOff(); }
    /// Takes the node and all that it carries off the view.
    void removeAndCleanUp();

    // Animations

    /// What is playing has a say: a walk only changes its pace, a cast and a walk flow into each other, a roar or a
    /// cast is not cut short by idling, and "special1" gives way to nothing before `releaseSpecial`.
    void playAnimation(std::string_view name, const Playback& playback = {}) override;
    void changeCastWalkAnimation();
    void resetCastTime();
    void releaseSpecial() { specialReleased_ = state_ == AnimationState::special1; }

    /// Starts or stops "color(r,g,b)", "alpha(a)" or an effect file. Nothing starts once the battle is settled.
    /// A malformed text or a missing file is logged and ignored.
    void processImageEffect(const ImageProcess& process, Node& layer);

private:
    using Effects = std::vector<DurationEffectValue>;
    enum ActionTag { tintTag = 1, fadeTag, scaleTag, handOverTag, castEndTag, shadowFadeOutTag = 987654 };

    void bind(GameObject& object, float height, float shadowScale);
    float standingHeight() const;
    void placeGauge(const GameObject& object);

    // Each answers whether it has dealt with the request.
    bool blend(AnimationState::State wanted, const Playback& playback);
    bool blendFromWalk(AnimationState::State wanted, const Playback& playback);
    bool blendFromCast(AnimationState::State wanted);
    bool blendFromCastWalk(AnimationState::State wanted, const Playback& playback);
    void start(std::string_view name, const Playback& playback);
    Animation* findOpening(AnimationState::State wanted) const;
    void changePace(const Playback& playback);
    void handOverTo(AnimationState::State midWalk, float seconds);
    void standStillInCast(AnimationState::State cast);
    void endCastAfter(float seconds);

    void startImageEffect(const ImageProcess& process, Node& layer);
    void startParticleEffect(const ImageProcess& process, Node& layer);
    void stopImageEffect(const ImageProcess& process);
    static void findImageProcessAndRemoveObject(const ImageProcess& stop, Effects& effects);
    void showLatestColor();
    void showLatestAlpha();

    Link<GameObject> object_;
    std::unique_ptr<ObjectImageObserver> observer_;
    RefPtr<Node> shadowNode_;
    RefPtr<Sprite> shadow_;
    RefPtr<Sprite> mark_;
    RefPtr<LifeGauge> gauge_;
    Effects colorEffects_;
    Effects alphaEffects_;
    Effects particleEffects_;
    float heightAtCreation_ = 0;  ///< of the node above the ground; it grows with the node's scale
    float scaleAtCreation_ = 1;
    float zOffset_ = 0;
    float shadowScale_ = 1;
    float castStart_ = 0;  ///< on the game clock
    bool specialReleased_ = false;
    bool living_ = true;
    bool fadingOut_ = false;
};

}  // namespace dusk
