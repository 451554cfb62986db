/*
 * Shows either a frame animation or a particle effect under one node. Playing a name records its
 * state, builds a new ZoAnimate and runs it on a fresh sprite; when a one-shot ends, a callback
 * either removes the node or lets resetState choose what follows from the recorded state. Sets and
 * effects come from ZoAnimationManager, so one of the init methods must run before there is
 * anything to show. Flip, colour and opacity are kept on the node and copied to each new sprite.
 */
#include "framework/animation/ZoAnimation.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "framework/animation/ZoAnimate.h"
#include "framework/animation/ZoAnimationManager.h"
#include "framework/effects/ZoParticleSystem.h"

namespace dusk {
namespace {

constexpr Vec2 spritePosition{0, 5};
constexpr float halfTurn = 180;

}  // namespace

ZoAnimation* ZoAnimation::create(const std::string& name) {
    auto* animation = makeAutoreleased<ZoAnimation>();
    animation->initWithAnimationName(name);
    return animation;
}

ZoAnimation* ZoAnimation::createWithParticleFile(const std::string& name) {
    auto* animation = makeAutoreleased<ZoAnimation>();
    return animation->initWithParticleFile(name, false) ? animation : nullptr;
}

ZoAnimation::ZoAnimation() {
    // An empty sprite from the start lets the flip, colour and opacity setters use sprite_ without
    // a null check.
    replaceSprite(Sprite::create());
}

ZoAnimation::~ZoAnimation() = default;

void ZoAnimation::initWithAnimationName(const std::string& name) {
    // Resolved here, once: a costume changed later doesn't alter a node that already exists.
    name_ = ZoAnimationManager::wornImageName(name);
    set_ = ZoAnimationManager::sharedManager()->getAnimDictionaryByName(name_);
}

bool ZoAnimation::initWithParticleFile(const std::string& name, bool pooled) {
    name_ = name;
    ZoParticleSystem* cached = ZoAnimationManager::sharedManager()->getParticleSystemByName(name, pooled);
    if (!cached) return false;

    // The unpooled result is the manager's shared template, so it is cloned. A pooled one is
    // already a copy for this holder, but it arrives stopped and has to be started.
    particle_ = pooled ? cached : cached->clone();
    if (pooled) particle_->startSystem();
    // A pooled effect is as its last holder left it.
    particle_->setOpacity(getOpacity());
    particle_->setRotation(0);
    particle_->scheduleUpdate(ZoParticleSystem::updatePriority);
    addChild(particle_);
    return true;
}

Sprite* ZoAnimation::getSprite() const {
    return sprite_;
}

ZoParticleSystem* ZoAnimation::getParticle() const {
    // One that has gone back to its pool may be somebody else's by now.
    return particle_ && particle_->getParent() == this ? particle_.get() : nullptr;
}

Animation* ZoAnimation::findAnimation(std::string_view name) const {
    return set_ ? set_->find(name) : nullptr;
}

void ZoAnimation::playAnimation(std::string_view name, const Playback& playback) {
    // A name outside the state table, such as that of a single-file animation, is recorded as idle
    // although its own frames play.
    state_ = AnimationState::strToVar(name);
    speed_ = playback.speed;
    reverse_ = playback.reverse;
    if (Animation* animation = findAnimation(name)) startAnimation(*animation, playback);
}

void ZoAnimation::playAnimationByTime(std::string_view name, float duration, bool loop) {
    const Animation* animation = findAnimation(name);
    if (!animation) return;
    // The last frame appears after one change fewer than there are frames. 13 frames make 12
    // changes, or 0.5 seconds at normal pace, so a duration of 1 second gives speed 2. The minimum
    // of 1 avoids dividing by zero for a single frame.
    const auto frameChanges = static_cast<float>(std::max<size_t>(1, animation->frames.size() - 1));
    playAnimation(name, {.speed = duration / (frameChanges * animationFrameSeconds), .loop = loop});
}

void ZoAnimation::startAnimation(Animation& animation, const Playback& playback) {
    animate_ = makeRef<ZoAnimate>(animation, playback.speed);
    // Comes before the flags are set, because the shortened action is a new object with both flags
    // off.
    if (playback.startIndex != 0) animate_ = animate_->sortFrameWithStartIdx(playback.startIndex, false);
    animate_->setReverse(playback.reverse);
    animate_->setLoop(playback.loop);

    replaceSprite(Sprite::createWithSpriteFrame(animate_->getAnimation().frames.front()));
    const auto atEnd = [this, remove = playback.deleteAtEnd] { remove ? deleteAnimation() : resetState(); };
    // A looping animation never reaches the end callback, so deleteAtEnd has no effect on it.
    sprite_->runAction(playback.loop ? act::forever({animate_}) : act::sequence({animate_, atEnd}));
}

void ZoAnimation::replaceSprite(Sprite* sprite) {
    if (sprite_) sprite_->removeFromParent();
    sprite_ = sprite;
    sprite->setFlippedX(flip_);
    sprite->setPosition(spritePosition);
    sprite->setColor(getColor());
    sprite->setOpacity(getOpacity());
    addChild(sprite);
}

// Swaps the frames inside the current action instead of starting a new one, so progress and
// duration carry on, and so do the sprite and the direction.
bool ZoAnimation::switchInPlace(AnimationState::State state) {
    Animation* animation = findAnimation(AnimationState::varToStr(state));
    if (!animation || !animate_) return false;
    animate_->setAnimation(*animation);
    state_ = state;
    return true;
}

void ZoAnimation::resetState() {
    switch (state_) {
        case AnimationState::readyDirected:
        case AnimationState::channelingDirected:
        case AnimationState::readyOmni:
        case AnimationState::channelingOmni:
            // Only the speed is carried into the loop. Direction and start index return to their
            // defaults, so a state that was played in reverse loops forwards.
            playAnimation(AnimationState::varToStr(state_), {.speed = speed_, .loop = true});
            break;
        case AnimationState::castDirected:
        case AnimationState::castOmni:
        case AnimationState::roar:
        case AnimationState::attack1:
        case AnimationState::attack2:
        // Only the state changes; the sprite keeps the last frame until something else is played.
        case AnimationState::attack3: state_ = AnimationState::none; break;
        case AnimationState::castDirectedWalk:
        case AnimationState::castOmniWalk:
            switchInPlace(AnimationState::walk);
            // Set again because switchInPlace leaves the state alone when the set has no walk
            // frames, and the cast must count as over either way.
            state_ = AnimationState::walk;
            break;
        default: break;
    }
}

void ZoAnimation::deleteAnimation() {
    removeFromParent();
}

void ZoAnimation::setFlip(bool flip) {
    flip_ = flip;
    sprite_->setFlippedX(flip);
}

void ZoAnimation::setFlipRotationForParticle(bool flip) {
    ZoParticleSystem* effect = getParticle();
    // Sets an absolute angle, so repeated calls with the same flip don't add up.
    if (effect && effect->isFlipRotate()) effect->setRotation(flip ? halfTurn : 0);
}

void ZoAnimation::stopParticle() {
    if (ZoParticleSystem* effect = getParticle()) effect->stopSystem();
}

void ZoAnimation::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    sprite_->setOpacity(opacity);
    // An effect takes the opacity of the animation that it is shown under, not that of its own node.
    for (const RefPtr<Node>& child : getChildren()) {
        // Reaches direct children only, and just their effects: the child's sprite and recorded
        // opacity are not set here.
        if (auto* animation = dynamic_cast<ZoAnimation*>(child.get())) animation->fadeParticle(opacity);
    }
}

void ZoAnimation::fadeParticle(std::uint8_t opacity) {
    ZoParticleSystem* effect = getParticle();
    if (effect && effect->isAlphaApply()) effect->setOpacity(opacity);
}

void ZoAnimation::setColor(Color3 color) {
    Node::setColor(color);
    sprite_->setColor(color);
}

}  // namespace dusk
