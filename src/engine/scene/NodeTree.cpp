// A node's children: adding, removing, ordering, entering the scene and drawing.

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Snapshot.h"

namespace dusk {
namespace {

// One counter serves all nodes, so no two arrivals are equal.
std::uint64_t nextArrival() {
    static std::uint64_t count = 0;
    return ++count;
}

/// Calls `work` on each child that still is one when its turn comes.
template <class Work>
void forEachChild(const Node& parent, Work work) {
    // Children that `work` adds are not in the snapshot and get no call.
    const Snapshot<Node> children(parent.getChildren());
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].getParent() == &parent) work(children[i]);
    }
}

}  // namespace

void Node::addChild(Node* child) {
    // A null child is passed on, so that the last overload logs it.
    addChild(child, child ? child->z_ : 0);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag_ : noTag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this) return logError("addChild: the child is null or the node itself");
    if (child->parent_) return logError("addChild: the child has a parent already");

    children_.emplace_back(child);
    child->parent_ = this;
    child->tag_ = tag;
    // Comes after `parent_` is set, because `setZOrder` marks the list for sorting through it.
    child->setZOrder(z);
    // The temporary reference keeps the child alive if its `onEnter` removes it from the tree.
    if (running_) RefPtr<Node>(child)->onEnter();
}

void Node::removeChild(Node* child, bool withCleanup) {
    if (child && child->parent_ == this) detach(*child, withCleanup);
}

void Node::removeChildByTag(int tag, bool withCleanup) {
    removeChild(getChildByTag(tag), withCleanup);
}

void Node::removeAllChildren(bool withCleanup) {
    forEachChild(*this, [&](Node& child) { detach(child, withCleanup); });
}

void Node::removeFromParent(bool withCleanup) {
    if (parent_) parent_->detach(*this, withCleanup);
}

void Node::detach(Node& child, bool withCleanup) {
    const RefPtr<Node> keep(&child);
    // The child leaves the scene while it is still linked, so its handlers can reach the parent.
    if (child.running_) child.onExit();
    if (withCleanup) child.cleanup();
    // `onExit` or `cleanup` may be overridden and have detached the child already, or even moved
    // it to another parent, whose link must stay.
    if (child.parent_ != this) return;
    child.parent_ = nullptr;
    std::erase_if(children_, [&](const auto& held) { return held.get() == &child; });
}

const std::vector<RefPtr<Node>>& Node::getSortedChildren() {
    if (childrenUnsorted_) {
        childrenUnsorted_ = false;
        // `std::sort` is not stable, but the unique arrivals settle ties: (z 0, arrival 4), (-1,
        // 5), (0, 2) become (-1, 5), (0, 2), (0, 4).
        std::sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
            return std::tie(a->z_, a->arrival_) < std::tie(b->z_, b->arrival_);
        });
    }
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](const auto& child) { return child->tag_ == tag; });
    return tag == noTag || found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    z_ = z;
    arrival_ = nextArrival();
    if (parent_) parent_->childrenUnsorted_ = true;
}

void Node::onEnter() {
    // Set before the children are visited, so that a child added by one of their handlers is
    // entered by `addChild`.
    running_ = true;
    paused_ = false;
    enrol();
    forEachChild(*this, [this](Node& child) {
        // A child's handler may take this node out of the scene, which ends the entering, or may
        // add a sibling again, which has then been entered already.
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onExit() {
    // Cleared first, so that a child added during the exit is not entered.
    running_ = false;
    enrol();
    forEachChild(*this, [](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    unscheduleTick();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!visible_) return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    if (children_.empty()) return draw(renderer, toWorld);

    const Snapshot<Node> children(getSortedChildren());
    const auto visitChild = [&](Node& child) {
        // Drawing may remove a child; the snapshot keeps it alive, but it is no longer drawn here.
        if (child.parent_ == this) child.visit(renderer, toWorld);
    };
    std::size_t i = 0;
    // Relies on the sorted order: with z of -2, -1, 0 and 3, two children are drawn behind the
    // node and two in front.
    for (; i < children.size() && children[i].z_ < 0; ++i) visitChild(children[i]);
    draw(renderer, toWorld);
    for (; i < children.size(); ++i) visitChild(children[i]);
}

}  // namespace dusk
