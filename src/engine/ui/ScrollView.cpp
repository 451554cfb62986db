/*
 * Moves a tall container behind a clipped window. While a finger is down, `onTouchMoved` shifts
 * the container at once and adds up the steps, which `update` turns into a velocity each frame.
 * Once it lifts, `update` lets the container glide on at that velocity and spring back from beyond
 * the ends.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace dusk {
namespace {

// Rates are per second: a quantity decays by the factor e in 1 / rate seconds.
constexpr float velocityMemoryRate = 25;
constexpr float frictionRate = 3;
constexpr float overshootFrictionRate = 30;
constexpr float springRate = 12;
constexpr float restingSpeed = 10;
constexpr float restingDistance = 0.5f;
constexpr float overshootDragFactor = 0.5f;

constexpr float barWidth = 6;
constexpr float barMargin = 14;
constexpr float barShowSeconds = 0.8f;
constexpr float barFadeSeconds = 0.3f;
constexpr Color4 barColor{220, 210, 190, 150};

// The share left after `dt`. Over several frames the shares multiply to that of the whole time, so
// the motion hardly depends on the frame rate. Friction of 3 leaves about 95% after 1/60 second.
float decay(float rate, float dt) {
    return std::exp(-rate * dt);
}

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Size innerSize) {
    return makeAutoreleased<ScrollView>(viewSize, innerSize);
}

ScrollView::ScrollView(Size viewSize, Size innerSize) : inner_(Node::create()) {
    Node::setContentSize(viewSize);
    inner_->setContentSize({std::max(innerSize.width, viewSize.width), std::max(innerSize.height, viewSize.height)});
    // Lines up the top edges: a view of 300 on a container of 1000 starts at -700.
    inner_->setPositionY(viewSize.height - inner_->getHeight());
    addChild(inner_);
    listenToTouches(TouchMode::oneByOne);
    scheduleUpdate();
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    inner_->setPosition(position.x, clamped(position.y));
    velocity_ = 0;
}

float ScrollView::clamped(float y) const {
    // The lower bound goes first, so a container shorter than the view ends at 0.
    return std::min(std::max(y, getHeight() - inner_->getHeight()), 0.0f);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (Director::getInstance().getInput().isDown(touch_)) return false;
    if (!isVisibleInTree() || !containsWorldPoint(touch.location)) return false;
    touch_ = touch.id;
    // A touch also stops a glide.
    velocity_ = dragged_ = 0;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const float y = inner_->getPositionY();
    float step = convertToNodeSpace(touch.location).y - convertToNodeSpace(touch.previousLocation).y;
    // Beyond an end, the container follows at half the finger's pace.
    if (y != clamped(y)) step *= overshootDragFactor;
    inner_->setPositionY(bounces_ ? y + step : clamped(y + step));
    dragged_ += step;
    barTimeLeft_ = barShowSeconds;
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    barTimeLeft_ = std::max(0.0f, barTimeLeft_ - dt);
    Director::getInstance().getInput().isDown(touch_) ? followFinger(dt) : glide(dt);
}

void ScrollView::followFinger(float dt) {
    // The decay is the weight of the old velocity, about two thirds at 60 frames a second. Taking
    // the sum resets it, so a finger that rests brings the velocity down before it lifts.
    velocity_ = std::lerp(std::exchange(dragged_, 0.0f) / dt, velocity_, decay(velocityMemoryRate, dt));
}

void ScrollView::glide(float dt) {
    const float moved = inner_->getPositionY() + velocity_ * dt;
    const float inside = clamped(moved);
    // The part beyond the end shrinks each frame: 40 pixels become about 33 after 1/60 second.
    float overshoot = bounces_ ? (moved - inside) * decay(springRate, dt) : 0;
    velocity_ *= decay(moved == inside ? frictionRate : overshootFrictionRate, dt);

    // Exponential decay never reaches zero by itself; these cut-offs end the motion and let the
    // bar time out.
    if (std::abs(velocity_) < restingSpeed) velocity_ = 0;
    if (velocity_ == 0 && std::abs(overshoot) < restingDistance) overshoot = 0;
    if (velocity_ != 0 || overshoot != 0) barTimeLeft_ = barShowSeconds;
    inner_->setPositionY(inside + overshoot);
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClip({Vec2{}, getContentSize()}, toWorld);
    Layer::visit(renderer, parentToWorld);
    // After the children and with the view's transform, so the bar lies on top and does not scroll
    // along.
    drawBar(renderer, toWorld);
    renderer.popClip();
}

void ScrollView::drawBar(Renderer& renderer, const Affine& toWorld) const {
    const float range = inner_->getHeight() - getHeight();
    if (!showsBar_ || barTimeLeft_ <= 0 || range <= 0) return;

    const float track = getHeight() - 2 * barMargin;
    // For a view of 300 on 1000, the track is 272 and the bar 81.6 long. Its bottom is at 14 when
    // y is 0, and at 204.4 when y is -700.
    const float length = track * getHeight() / inner_->getHeight();
    const float bottom = barMargin - (track - length) * clamped(inner_->getPositionY()) / range;
    Color4 color = barColor;
    // Full strength until the last `barFadeSeconds`, then down to nothing.
    color.a = static_cast<std::uint8_t>(color.a * std::min(1.0f, barTimeLeft_ / barFadeSeconds));
    renderer.fillRect({getWidth() - barMargin - barWidth, bottom, barWidth, length}, toWorld, color);
}

}  // namespace dusk
