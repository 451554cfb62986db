/*
 * Ties an animation node to a battle object and moves, scales, fades and removes the shadow, mark
 * and gauge along with it. Both ways of creating one end in `bind`, which records the height and
 * scale at that moment; later placement works from these and the node's current scale. While the
 * battle runs, the view calls `followLife` and `setPositionWithObject`. A node goes out of sight
 * through `setVisibleOff` and leaves the view through `removeAndCleanUp`.
 */
#include "battle/view/ObjectAnimation.h"

#include <cmath>
#include <utility>

#include "battle/view/Depth.h"
#include "battle/view/ImageManager.h"
#include "battle/view/LifeGauge.h"
#include "battle/view/ObjectImageObserver.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "framework/animation/ZoAnimationManager.h"
#include "framework/effects/ZoParticleSystem.h"
#include "world/Field.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

constexpr float changeSeconds = 0.5f;
constexpr float heightPerSize = 1.2f;
/// How far below an object's point on the field its figure and its shadow are drawn.
constexpr float figureDrop = 15;
constexpr float shadowDrop = 20;
/// The sizes at which the shadow has the scale 1.
constexpr float figureShadowSize = 26;
constexpr float effectShadowSize = 13;
constexpr float gaugeRise = 17;

float heightOf(const GameObject& object) {
    return object.stat(Stat::size) * object.stat(Stat::imageScale) * heightPerSize;
}

/// Null for anything but a projectile.
const GameObject* shooterOf(const GameObject& object) {
    return object.isProjectile() ? object.caster.get() : nullptr;
}

template <class T>
void discard(RefPtr<T>& node) {
    // The parent holds the node as well, so dropping our own reference alone would leave it on the
    // screen. Null is allowed.
    if (node) node->removeFromParent();
    node = nullptr;
}

}  // namespace

ObjectAnimation* ObjectAnimation::create(const std::string& name, GameObject& object) {
    auto* animation = makeAutoreleased<ObjectAnimation>();
    animation->initWithObjectName(name, object);
    return animation;
}

ObjectAnimation* ObjectAnimation::createWithParticleFile(const std::string& name, GameObject& object) {
    auto* animation = makeAutoreleased<ObjectAnimation>();
    return animation->initWithParticleFile(name, object, true) ? animation : nullptr;
}

bool ObjectAnimation::initWithObjectName(const std::string& name, GameObject& object) {
    initWithAnimationName(name);
    const GameObject* shooter = shooterOf(object);
    // A projectile drawn as a figure starts above its shooter's height: with sizes 10 and 50, both
    // at image scale 1, that is 12 + 60 = 72.
    const float height = heightOf(object) + (shooter ? heightOf(*shooter) : 0);
    bind(object, height, object.stat(Stat::size) / figureShadowSize);
    return true;
}

bool ObjectAnimation::initWithParticleFile(const std::string& name, GameObject& object, bool pooled) {
    if (!ZoAnimation::initWithParticleFile(name, pooled)) return false;
    const GameObject* shooter = shooterOf(object);
    // Such an effect takes the shooter's height alone; any other takes that of its own object. The
    // test for a shooter also guards the dereference in the next line.
    const bool flies = shooter && object.stat(Stat::groundType) == 0;
    bind(object, heightOf(flies ? *shooter : object), object.stat(Stat::size) / effectShadowSize);
    setFlip(object.team() == field::foeTeam);
    return true;
}

ObjectAnimation::ObjectAnimation() = default;

ObjectAnimation::~ObjectAnimation() = default;

void ObjectAnimation::bind(GameObject& object, float height, float shadowScale) {
    object_ = &object;
    observer_ = std::make_unique<ObjectImageObserver>(*this, object);
    zOffset_ = object.stat(Stat::zMod);
    heightAtCreation_ = height;
    shadowScale_ = shadowScale;
    scaleAtCreation_ = object.stat(Stat::imageScale);
    setScale(scaleAtCreation_);
}

GameObject* ObjectAnimation::getObject() const {
    return object_;
}

void ObjectAnimation::setShadow(Sprite* shadow) {
    shadow_ = shadow;
    if (shadow) shadow->setScale(shadowScale_);
}

Sprite* ObjectAnimation::getShadow() const {
    return shadow_;
}

void ObjectAnimation::setMark(Sprite* mark) {
    mark_ = mark;
}

Sprite* ObjectAnimation::getMark() const {
    return mark_;
}

void ObjectAnimation::setGauge(LifeGauge* gauge) {
    gauge_ = gauge;
}

LifeGauge* ObjectAnimation::getGauge() const {
    return gauge_;
}

float ObjectAnimation::standingHeight() const {
    // A figure made at scale 1 with height 60 and now at 1.5 stands at 90 - 15 = 75 when
    // `zOffset_` is 0. A starting scale of 0 counts as no growth, which avoids dividing by it.
    const float growth = scaleAtCreation_ == 0 ? 1 : getScale() / scaleAtCreation_;
    return zOffset_ + heightAtCreation_ * growth - figureDrop;
}

void ObjectAnimation::setPositionWithObject(const GameObject& object, Vec2 offset) {
    const FieldPoint point = object.position();
    const Vec2 ground{point.x + offset.x, (point.y + offset.y) * depth::slant};
    const Vec2 figure = ground + Vec2{0, standingHeight() + point.z * depth::slant};
    // The comparison is with the last placement, so small steps add up: of three moves of 0.4, the
    // third is carried out. Until then the shadow, mark and gauge stay too.
    if (std::abs(figure.x - getPositionX()) < 1 && std::abs(figure.y - getPositionY()) < 1) return;

    for (Node* underfoot : std::initializer_list<Node*>{shadowNode_, shadow_, mark_}) {
        if (underfoot) underfoot->setPosition(ground - Vec2{0, shadowDrop});
    }
    setPosition(figure);
    placeGauge(object);
}

void ObjectAnimation::standOn(Vec2 point) {
    for (Node* underfoot : std::initializer_list<Node*>{shadowNode_, mark_}) {
        if (underfoot) underfoot->setPosition(point - Vec2{0, figureDrop});
    }
    setPosition(point + Vec2{0, standingHeight()});
}

void ObjectAnimation::placeGauge(const GameObject& object) {
    if (!gauge_) return;
    // With `gaugeMod` 0 and size 50 the gauge is 17 * 2 + 60 = 94 above the figure's position.
    const float rise = (object.stat(Stat::gaugeMod) + gaugeRise) * 2 + object.stat(Stat::size) * heightPerSize;
    gauge_->setPosition(getPosition() + Vec2{0, std::trunc(rise)});
}

void ObjectAnimation::changeScaleWithObject(const GameObject& object) {
    const auto rescale = [](Node& node, float scale) {
        // A scaling still under way has to end first, or two actions would set the same scale.
        node.stopActionByTag(scaleTag);
        node.runAction(act::scaleTo(changeSeconds, scale), scaleTag);
    };
    rescale(*this, object.stat(Stat::imageScale));
    // The gauge takes its new height at once, while the figure needs `changeSeconds` to reach its
    // new scale.
    placeGauge(object);
    if (!shadow_) return;
    shadowScale_ = object.stat(Stat::size) / effectShadowSize;
    rescale(*shadow_, shadowScale_);
}

void ObjectAnimation::followLife(const GameObject& object) {
    // `exchange` stores the new state and yields the old one, so the shadow fades in just on the
    // step from dead to living. `living_` starts as true, hence a newcomer does not trigger it.
    const bool wasLiving = std::exchange(living_, object.stat(Stat::life) != 0 && !object.isFinished());
    if (living_ && !wasLiving && shadow_ && shadow_->getOpacity() != 255) shadowFadeIn(changeSeconds);
    if (!gauge_) return;
    gauge_->setVisible(living_);
    gauge_->setScale(getScale() == 0 ? 1 : 1 / getScale());
    gauge_->show(object.stat(Stat::life), object.stat(Stat::maxLife));
}

void ObjectAnimation::fadeIn() {
    setOpacity(0);
    setColor(colors::black);
    runAction(act::sineOut(act::tintTo(changeSeconds, colors::white)), tintTag);
    runAction(act::sineOut(act::fadeIn(changeSeconds)), fadeTag);
    shadowFadeIn(changeSeconds);
}

void ObjectAnimation::fadeOut() {
    if (std::exchange(fadingOut_, true)) return;
    getSprite()->runAction(act::sineOut(act::tintTo(changeSeconds, colors::black)));
    // Only the figure's fade leads on to `setVisibleOff`. The shadow fades over the same time and
    // is then taken off there.
    getSprite()->runAction(act::sequence({act::sineOut(act::fadeOut(changeSeconds)), [this] { setVisibleOff(); }}));
    shadowFadeOut(changeSeconds);
    if (mark_) mark_->setVisible(false);
}

void ObjectAnimation::shadowFadeIn(float seconds) {
    if (!shadow_) return;
    // Also ends a fade-out that is still running, which would otherwise work against this one.
    shadow_->stopAllActions();
    shadow_->setOpacity(0);
    shadow_->runAction(act::sineOut(act::fadeIn(seconds)));
}

void ObjectAnimation::shadowFadeOut(float seconds) {
    // A fade-out under way is left to run; starting it anew on each request would put off its end.
    if (!shadow_ || shadow_->getActionByTag(shadowFadeOutTag)) return;
    shadow_->stopAllActions();
    shadow_->runAction(act::sineOut(act::fadeOut(seconds)), shadowFadeOutTag);
}

void ObjectAnimation::setVisible(bool visible) {
    // The gauge is not touched here, since `followLife` sets its visibility from the object's
    // life.
    ZoAnimation::setVisible(visible);
    if (shadow_) shadow_->setVisible(visible);
    if (mark_) mark_->setVisible(visible);
}

void ObjectAnimation::setVisibleOff() {
    // `deleteProjectileAni` may drop the view's references to this animation, which could destroy
    // it while this method is still running.
    const RefPtr<ObjectAnimation> keep(this);
    setVisible(false);
    getSprite()->setVisible(false);
    discard(shadow_);

    ZoParticleSystem* effect = getParticle();
    // A figure without an effect stops here: it is hidden, but stays in the view's map until the
    // view deletes it.
    if (!effect) return;
    ZoAnimationManager::sharedManager()->addUsableParticlePool(effect);
    if (auto* view = dynamic_cast<ImageManager*>(getParent())) view->deleteProjectileAni(*this);
}

void ObjectAnimation::removeAndCleanUp() {
    // Goes first, so that the observer cannot act on an animation that is being taken apart.
    observer_.reset();
    // Those on the ground or on the scene are not its children, and would run for ever.
    for (const DurationEffectValue& effect : std::exchange(particleEffects_, {})) effect.animation->stopParticle();
    ZoAnimationManager::sharedManager()->addUsableParticlePool(getParticle());
    discard(shadowNode_);
    discard(shadow_);
    discard(gauge_);
    discard(mark_);
    // Comes last, because the parent's reference goes with it. `deleteAniObject` still holds one
    // until this method returns.
    removeFromParent();
}

}  // namespace dusk
