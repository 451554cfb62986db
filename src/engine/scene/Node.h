#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace dusk {

class Action;
class Listener;
class Renderer;

/// An element of the scene graph: a box with a place in its parent, children, actions, updates and listeners.
///
/// The position is where the anchor sits in the parent; a child's origin is the bottom left corner of this node's
/// content box. Actions, updates and listeners work only while the node is in the running scene and not paused, and
/// any of them may remove the node. Misuse, such as adding a null child, is logged and ignored.
class Node : public Ref {
public:
    static constexpr int noTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    /// The second step of construction, for subclasses whose factories need virtual calls or can fail.
    virtual bool init() { return true; }

    // Place and size

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);

    /// As a fraction of the content size.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    /// Makes the position that of the bottom left corner; the node still scales and turns about its anchor.
    void setPlacedByCorner(bool byCorner);

    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    /// The point at the given fractions of the content box, in the children's coordinates.
    Vec2 pointAt(float fractionX, float fractionY) const { return {getWidth() * fractionX, getHeight() * fractionY}; }
    Vec2 getCenter() const { return pointAt(0.5f, 0.5f); }

    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// The upright box around the content, in the parent's and in window coordinates.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    /// Whether a window point lies in the content box. Visibility plays no role.
    bool containsWorldPoint(Vec2 world) const;

    // Look

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    Color3 getColor() const { return color_; }
    virtual void setColor(Color3 color) { color_ = color; }
    /// The node's own value multiplied by what cascades down to it: what `draw` should use.
    std::uint8_t getDisplayedOpacity() const;
    Color3 getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }

    // The tree

    /// Without `z` or `tag` the child keeps its own. A child that has a parent already is refused.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// With clean-up the subtree's actions and updates stop; without, they go on at its next entry.
    void removeChild(Node* child, bool withCleanup = true);
    void removeChildByTag(int tag, bool withCleanup = true);
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);

    Node* getParent() const { return parent_; }
    /// Copy the list before a loop that adds or removes children.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    /// The children from back to front.
    const std::vector<RefPtr<Node>>& getSortedChildren();
    Node* getChildByTag(int tag) const;
    /// Null also when the child is not a T.
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return z_; }
    /// Also makes the node the latest arrival among its siblings of that z.
    void setZOrder(int z);

    // Life in the running scene. Overrides call the base.

    virtual void onEnter();
    virtual void onExit();
    /// Stops the actions and updates of the whole subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    /// Holds the actions, updates and listeners of this node (not of its children) until `resume` or its next entry.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isActive() const { return running_ && !paused_; }

    // Actions (engine/actions/Actions.h makes them)

    /// The action begins with the next frame in which the node is active. An action runs on one node at a time.
    Action* runAction(RefPtr<Action> action, int tag = noTag);
    /// Short for running a delay and then a call.
    Action* runAfter(float seconds, std::function<void()> callback, int tag = noTag);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(actions_.size()); }

    // Per-frame work

    /// Calls `update` every frame; lower priorities go first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateScheduled_; }
    virtual void update(float /*dt*/) {}
    /// Calls `tick` every frame after all updates, in place of any earlier one.
    void scheduleTick(std::function<void(float dt)> tick);
    void unscheduleTick();

    // Input (engine/input/Listeners.h)

    /// The node owns its listeners; they survive removal and clean-up. Adding one twice has no effect.
    void addListener(Listener* listener);
    void removeListener(Listener* listener);
    void removeAllListeners();
    const std::vector<RefPtr<Listener>>& getListeners() const { return listeners_; }

    // Drawing

    /// Draws the children with z below 0, the node, then the other children. A hidden node is skipped.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}

private:
    friend class Scheduler;

    void detach(Node& child, bool withCleanup);
    void stepActions(float dt, unsigned round);
    /// Keeps the scheduler's lists in step with what this node needs.
    void enrol();

    Vec2 position_{};
    Vec2 scale_{1, 1};
    Vec2 anchor_{};
    Size contentSize_{};
    float rotation_ = 0;
    mutable Affine transform_{};
    mutable bool transformStale_ = false;
    bool placedByCorner_ = false;

    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    std::uint8_t opacity_ = opaque;
    Color3 color_{255, 255, 255};

    bool running_ = false;
    bool paused_ = false;
    bool childrenUnsorted_ = false;
    int z_ = 0;
    int tag_ = noTag;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;

    bool enrolled_[3] = {};  ///< by `Scheduler::Phase`
    bool updateScheduled_ = false;
    int updatePriority_ = 0;
    std::shared_ptr<std::function<void(float)>> tick_;  ///< shared, so that a tick may replace itself
    std::vector<RefPtr<Action>> actions_;
    std::vector<RefPtr<Listener>> listeners_;
};

}  // namespace dusk
