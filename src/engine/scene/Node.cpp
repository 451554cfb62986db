/*
 * Turns a node's placement, look and listeners into what the rest of the scene asks for. The
 * placement setters store a value and mark the cached transform stale, and the next call of
 * `getNodeToParentTransform` rebuilds it. World transforms, visibility and displayed colours are
 * not cached: each call walks up the parents, so a change in an ancestor needs no message to its
 * descendants.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/input/Listeners.h"

namespace dusk {
namespace {

std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    // The product is formed as an int, so it cannot overflow, and the division rounds down: 128
    // and 128 give 16384 / 255 = 64, while 255 leaves the other value as it was.
    return static_cast<std::uint8_t>(a * b / 255);
}

}  // namespace

Node* Node::create() {
    return makeAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A child can outlive this node through a reference held elsewhere, so its raw parent pointer
    // must not stay behind.
    for (const auto& child : children_) child->parent_ = nullptr;
    removeAllListeners();
    // With `running_` off, `enrol` wants no phase and takes the node out of the scheduler's lists
    // of raw pointers.
    running_ = false;
    enrol();
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setPlacedByCorner(bool byCorner) {
    placedByCorner_ = byCorner;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

const Affine& Node::getNodeToParentTransform() const {
    // Asked first: a subclass that measures itself lazily may change its size here.
    const Size size = getContentSize();
    if (!transformStale_) return transform_;
    transformStale_ = false;

    const float radians = toRadians(rotation_);
    const float cosine = rotation_ == 0 ? 1 : std::cos(radians);
    const float sine = rotation_ == 0 ? 0 : std::sin(radians);
    const Vec2 pivot{anchor_.x * size.width, anchor_.y * size.height};
    const Vec2 place = placedByCorner_ ? position_ + pivot : position_;

    Affine& t = transform_;
    t.a = cosine * scale_.x;
    // The signs make positive degrees turn clockwise with y pointing up: at 90 the local x axis
    // maps to (0, -1).
    t.b = -sine * scale_.x;
    t.c = sine * scale_.y;
    t.d = cosine * scale_.y;
    // Chooses the offset that lands the pivot on `place`. With size 100 x 50, anchor (0.5, 0.5),
    // scale 2 and position (200, 100), the pivot is (50, 25) and the offset (200 - 100, 100 - 50)
    // = (100, 50).
    t.tx = place.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = place.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

Affine Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getNodeToWorldTransform().inverted().apply(world);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().bounds(Rect{Vec2{}, getContentSize()});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().bounds(Rect{Vec2{}, getContentSize()});
}

bool Node::containsWorldPoint(Vec2 world) const {
    return Rect{Vec2{}, getContentSize()}.contains(convertToNodeSpace(world));
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

std::uint8_t Node::getDisplayedOpacity() const {
    // The recursion ends at the first parent that does not cascade; ancestors above it have no
    // influence.
    return parent_ && parent_->cascadesOpacity_ ? modulate(opacity_, parent_->getDisplayedOpacity()) : opacity_;
}

Color3 Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadesColor_) return color_;
    const Color3 above = parent_->getDisplayedColor();
    return {modulate(color_.r, above.r), modulate(color_.g, above.g), modulate(color_.b, above.b)};
}

void Node::addListener(Listener* listener) {
    if (!listener || listener->node_ == this) return;
    // The new reference comes before the old node lets go, as that node may hold the last one.
    listeners_.emplace_back(listener);
    if (listener->node_) listener->node_->removeListener(listener);
    listener->node_ = this;
}

void Node::removeListener(Listener* listener) {
    if (!listener || listener->node_ != this) return;
    // Cleared before the erase, which may destroy the listener.
    listener->node_ = nullptr;
    std::erase_if(listeners_, [listener](const auto& held) { return held.get() == listener; });
}

// Ends because each held listener has `node_` set to this node, so every call shortens the list.
void Node::removeAllListeners() {
    while (!listeners_.empty()) removeListener(listeners_.back().get());
}

}  // namespace dusk
