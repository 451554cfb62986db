/*
 * Turns the motion of one finger into the hero's padActive, padAngle and defendPressed. begin
 * claims the touch, move leads to deflect, which places the knob and steers, and
 * resetControllerInPosition lets go. center_ is the origin of each deflection: a fixed pad
 * measures the finger's place from it, while a floating one adds the finger's steps to the knob's
 * place.
 */
#include "battle/hud/controls/VirtualPad.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/HudLayers.h"
#include "engine/actions/Actions.h"
#include "framework/Layout.h"
#include "framework/settings/WyStandardUserDefaults.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr Vec2 homeBase{132, 125};
constexpr Vec2 homeCenter{133, 125};
// How far a pad that the settings move inwards stands from its home: at first, and once it has been put back.
constexpr float firstShift = 31.68f;
constexpr float laterShift = 52.8f;

constexpr float knobReach = 44;
constexpr float grabRadius = 86;
constexpr float followRadius = 172;
constexpr float glideSeconds = 0.2f;

// Screen blending brightens without passing full light: 0.5 over 0.5 gives 0.5 * (1 - 0.5) + 0.5 =
// 0.75.
constexpr BlendFunc screenBlend{BlendFactor::oneMinusDstColor, BlendFactor::one};

Sprite* addGlow(Node& hud) {
    Sprite* glow = addHidden(&hud, Sprite::create("st_start_touch_pad_glow.png"), hudZ::gauges);
    glow->setBlendFunc(screenBlend);
    return glow;
}

void releaseHero() {
    if (GameObject* hero = World::get()->hero) hero->padActive = hero->defendPressed = false;
}

void steerHero(float angle) {
    GameObject* hero = World::get()->hero;
    // Fear takes the pad from the hero even while the finger stays down.
    if (!hero || hero->stat(Stat::fear) != 0) return releaseHero();

    hero->padActive = true;
    hero->padAngle = angle;
    // Beyond a quarter turn from angle 0 the pull also counts as defence: an angle of 2.5 does,
    // 1.0 does not.
    hero->defendPressed = hero->checkCanBlockDefense() && std::abs(angle) > pi / 2;
}

}  // namespace

VirtualPad::VirtualPad(Node& hud, Node& frame)
    : base_(addSprite(&frame, "st_start_touch_pad.png", homeBase)),
      knob_(addOpacitySprite(&hud, "st_start_pointer_glow.png", homeCenter, hudZ::numbers)),
      heldGlow_(addGlow(hud)),
      hintGlow_(addGlow(hud)) {
    addSprite(knob_, "st_start_pointer.png", knob_->getCenter());
    knob_->setBlendFunc(screenBlend);
    showHeld(false);
    readKind();
    placeAtHome(firstShift);
}

VirtualPad::~VirtualPad() = default;

void VirtualPad::readKind() {
    fixed_ = WyStandardUserDefaults::getBoolForKey("controllerType");
}

void VirtualPad::refreshPadPos() {
    placeAtHome(laterShift);
}

void VirtualPad::placeAtHome(float shift) {
    // Only the value 1 shifts the pad. With laterShift the base then stands at x 184.8 and the
    // knob's centre at 185.8.
    const bool shifted = WyStandardUserDefaults::getIntegerForKey("padPosType", 0) == 1;
    const Vec2 offset{shifted ? shift : 0, 0};
    placeAt(homeBase + offset, homeCenter + offset);
}

void VirtualPad::placeAt(Vec2 base, Vec2 center) {
    for (Sprite* part : {base_.get(), heldGlow_.get(), hintGlow_.get()}) part->setPosition(base);
    center_ = lastTouch_ = center;
    knob_->setPosition(center);
}

void VirtualPad::begin(const Touch& touch) {
    const Vec2 point = touch.location;
    if (fixed_ ? !checkControllerPos(point) : point.x >= winCenter().x) return;

    touch_ = touch.id;
    // The glide must stop before the pad is placed, or it would go on pulling the knob to the old
    // centre. A floating pad then starts undeflected, so the hero is steered only from the first
    // move.
    beginControllerIn(point);
    fixed_ ? setControllerInPosition(point) : placeAt(point, point);
    showHeld(true);
}

void VirtualPad::move(const Touch& touch) {
    fixed_ ? setControllerInPosition(touch.location) : moveControllerIn(touch.location);
    showHeld(true);
}

bool VirtualPad::checkControllerPos(Vec2 point) const {
    return (point - center_).lengthSquared() <= grabRadius * grabRadius;
}

void VirtualPad::beginControllerIn(Vec2 point) {
    lastTouch_ = point;
    knob_->stopAllActions();
    // A stopped glide never reaches controlMoveDone, and a flag left set would keep the next
    // release from starting one.
    gliding_ = false;
}

/// The knob follows the finger's motion and not its place, so a finger that has strayed far turns the hero at once.
void VirtualPad::moveControllerIn(Vec2 point) {
    // If the knob stands 44 to the right, a finger that moves 10 to the left gives an offset of
    // 34, however far away it is.
    const Vec2 offset = point - lastTouch_ + knob_->getPosition() - center_;
    lastTouch_ = point;
    deflect(offset);
}

void VirtualPad::setControllerInPosition(Vec2 point) {
    // Farther out the touch is ignored, and the knob and the hero keep their last direction.
    if (point.distanceTo(center_) <= followRadius) deflect(point - center_);
}

void VirtualPad::deflect(Vec2 offset) {
    const float angle = offset.angle();
    // Only the knob's distance is capped: an offset of (60, 80) is 100 long and puts the knob at
    // (26.4, 35.2). The angle is the same at each distance.
    knob_->setPosition(center_ + Vec2::fromAngle(angle) * std::min(offset.length(), knobReach));
    steerHero(angle);
}

void VirtualPad::resetControllerInPosition() {
    using namespace act;
    // This puts a floating pad's knob straight on its centre, so only a fixed pad has a way left
    // to glide below.
    if (!fixed_) refreshPadPos();
    touch_ = noTouch;
    lastTouch_ = center_;
    showHeld(false);
    if (!gliding_ && knob_->getPosition() != center_) {
        gliding_ = true;
        knob_->runAction(sequence({sineOut(moveTo(glideSeconds, center_)), [this] { controlMoveDone(); }}));
    }
    releaseHero();
}

void VirtualPad::showHeld(bool held) {
    knob_->setOpacity(held ? 255 : 0);
    heldGlow_->setVisible(held);
}

}  // namespace dusk
