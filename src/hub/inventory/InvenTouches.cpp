// The inventory page: what touches mean, and the changes that they make.

#include <utility>

#include "hub/inventory/BaseInvenNode.h"
#include "hub/scene/StatusScene.h"

namespace dusk {
namespace {

// Compared with a squared length, which spares the root: the second tap may land about 14 units
// from the first.
constexpr float doubleTapReachSquared = 200;
constexpr float dragDistance = 10;
constexpr float holdToDragSeconds = 0.8f;
// Any negative value stops the hold timer, since processSpriteDragUpdate() returns at once on it.
constexpr float holdOff = -1;

// Above the finger, which would hide them.
constexpr Vec2 hoverLift{0, 22.5f};
constexpr Vec2 dropLift{0, 45};

constexpr std::uint8_t draggedAwayOpacity = 100;
constexpr int dragCopyZ = 10000;

}  // namespace

// Leaving the page in mid-touch must still remove the drag copy and switch the menus back on.
void BaseInvenNode::onExit() {
    cancelTouch();
    Node::onExit();
}

void BaseInvenNode::processTouchBegan(Vec2 point) {
    if (!touchEnabled_) return;

    // Goes before the icon lookup: a double tap can rebuild the page's icons, and touchIconAt()
    // must then find the new ones.
    detectDoubleTap(point);
    touchStart_ = lastTouch_ = point;
    holdSeconds_ = 0;
    tooltipDragging_ = checkTooltipDragZone(point);
    if (tooltipDragging_) {
        enableOwnMenus(false);
    } else if (dragEnabled_) {
        touchIconAt(point);
    }
}

// countTap() answering false marks a first tap, whose place is kept. A later one counts as double
// only when it lands close enough to that place.
void BaseInvenNode::detectDoubleTap(Vec2 point) {
    if (!hub_->countTap()) {
        firstTap_ = point;
    } else if ((point - firstTap_).lengthSquared() <= doubleTapReachSquared) {
        processTouchDouble(point);
    }
}

void BaseInvenNode::touchIconAt(Vec2 point) {
    touchedSprite_ = checkInvenAndEquipSprite(point);
    if (!touchedSprite_) return;

    turnOnSpriteIconGlass(touchedSprite_->getSpriteData());
    setSpriteToolTip(touchedSprite_);
    playSound("ui_select_icon");
    // The menus stay off for the rest of the touch, so a drag across a button does not press it.
    // cancelTouch() turns them on again.
    enableOwnMenus(false);
}

void BaseInvenNode::processTouchMoved(Vec2 point) {
    if (!touchEnabled_) return;

    if (tooltipDragging_) {
        // Scrolls by the finger's step since the last event: at scroll 50, a move from y 200 to
        // 210 gives 60.
        tooltipPane_->setToolTipNodePosition(tooltipPane_->getScroll() + point.y - lastTouch_.y);
    } else if (dragCopy_) {
        // Once a copy exists, moves only carry it along. Before that, the finger must get more
        // than 10 units from where it began, so a shaky tap starts no drag.
        setDragOnSpritePosition(point);
    } else if (touchedSprite_ && point.distanceTo(touchStart_) > dragDistance) {
        dragStart(point);
    }
    lastTouch_ = point;
}

// Starts a drag for a finger that rests on an icon for over 0.8 seconds. If dragStart() refuses,
// the time stays above the limit and the next update tries again.
void BaseInvenNode::processSpriteDragUpdate(float dt) {
    if (tooltipDragging_ || !touchedSprite_ || dragCopy_ || holdSeconds_ < 0) return;

    holdSeconds_ += dt;
    if (holdSeconds_ > holdToDragSeconds && dragStart(lastTouch_)) holdSeconds_ = holdOff;
}

// This version makes no copy, so the end of the touch drops nothing. A page that supports dragging
// overrides it and calls beginDrag().
bool BaseInvenNode::dragStart(Vec2) {
    turnOffAllIconGlass();
    return true;
}

// Needs touchedSprite_ to be set. The original stays in its place, faded, and remains the sprite
// that processTouchEnded() drops; the copy is only what the finger carries.
bool BaseInvenNode::beginDrag(BaseInvenSprite* copy, Vec2 point) {
    turnOffAllIconGlass();
    touchedSprite_->setOpacity(draggedAwayOpacity);
    dragCopy_ = copy;
    addChild(copy, dragCopyZ);
    setDragOnSpritePosition(point);
    return true;
}

Vec2 BaseInvenNode::hoverPoint(Vec2 finger) {
    return finger + hoverLift;
}

void BaseInvenNode::setDragOnSpritePosition(Vec2 point) {
    const Vec2 hover = hoverPoint(point);
    dragCopy_->setPosition(convertToNodeSpace(hover));
    // Still over the same target, so the search through icons and slots can be skipped.
    if (hoverTarget_ && hoverTarget_->checkContainsPoint(hover)) return;

    BaseInvenSprite* icon = checkInvenAndEquipSprite(hover);
    // An icon wins over the slot beneath it. With neither there, the target becomes null and the
    // old glow goes out.
    setHoverTarget(icon ? icon : checkSlot(hover));
}

void BaseInvenNode::setHoverTarget(BaseInvenSprite* target) {
    if (hoverTarget_) hoverTarget_->showGlass(false);
    hoverTarget_ = target;
    if (hoverTarget_) hoverTarget_->showGlass(true);
}

void BaseInvenNode::processTouchEnded(Vec2 point) {
    if (!touchEnabled_) return;

    // Clearing the flag here keeps cancelTouch() below from releasing the pane a second time.
    if (std::exchange(tooltipDragging_, false)) {
        tooltipPane_->releaseAt(tooltipPane_->getScroll() + point.y - lastTouch_.y);
    }
    lastTouch_ = point;

    // The touch is over before the drop refreshes the page and replaces its icons.
    const RefPtr<BaseInvenSprite> dropped = dragCopy_ ? touchedSprite_ : nullptr;
    // The qualified call skips a page's override. The reference held in `dropped` outlives the
    // reset of touchedSprite_.
    BaseInvenNode::cancelTouch();
    if (!dropped) return;

    if (dropped->isInEquippedRow()) {
        dropEquipped(dropped, point + dropLift);
    } else {
        dropFromGrid(dropped, point + dropLift);
    }
}

void BaseInvenNode::cancelTouch() {
    // With no final finger position to go by, the pane is released where it stands and springs
    // back if it is beyond an end.
    if (std::exchange(tooltipDragging_, false)) tooltipPane_->releaseAt(tooltipPane_->getScroll());
    holdSeconds_ = holdOff;
    turnOffAllIconGlass();
    endDrag();
    releaseTouchedSprite();
    enableOwnMenus(true);
}

void BaseInvenNode::endDrag() {
    if (dragCopy_) dragCopy_->removeFromParent();
    dragCopy_ = nullptr;
    hoverTarget_ = nullptr;
}

void BaseInvenNode::releaseTouchedSprite() {
    const RefPtr<BaseInvenSprite> sprite = std::exchange(touchedSprite_, nullptr);
    if (!sprite) return;

    sprite->setOpacity(255);
    checkUseOpacity(sprite);
}

// An icon or an equip slot under the point means a swap, and a free grid slot means unequipping
// into that very place. A page without grid slots accepts a drop anywhere in its zone and leaves
// the place open.
void BaseInvenNode::dropEquipped(BaseInvenSprite* sprite, Vec2 point) {
    BaseInvenSprite* icon = checkInvenAndEquipSprite(point);
    if (BaseInvenSprite* target = icon ? icon : checkEquipSlot(point)) {
        swapSpriteData(sprite, target);
    } else if (const BaseInvenSprite* slot = checkInvenSlot(point)) {
        unequipSpriteData(sprite, slot->getOrder());
    } else if (invenSlots_.empty() && checkInvenZone(point)) {
        unequipSpriteData(sprite, BaseInvenSprite::anySlot);
    }
}

// The mirror of dropEquipped(): icons and grid slots swap, while a free equip slot puts the item
// on.
void BaseInvenNode::dropFromGrid(BaseInvenSprite* sprite, Vec2 point) {
    BaseInvenSprite* icon = checkInvenAndEquipSprite(point);
    if (BaseInvenSprite* target = icon ? icon : checkInvenSlot(point)) {
        swapSpriteData(sprite, target);
    } else if (const BaseInvenSprite* slot = checkEquipSlot(point)) {
        equipSpriteData(sprite, slot->getOrder());
    }
}

bool BaseInvenNode::swapSpriteData(BaseInvenSprite* sprite, BaseInvenSprite* other) {
    // Dropping an icon on itself changes nothing, so nothing is refreshed or saved.
    if (sprite == other || !sprite->swapSprite(other)) return false;

    finishChange(sprite->getSpriteData(), other->getType());
    return true;
}

bool BaseInvenNode::equipSpriteData(BaseInvenSprite* sprite, int slot) {
    if (!sprite->equipSprite(slot)) return false;

    finishChange(sprite->getSpriteData(), InvenType::equipped);
    return true;
}

bool BaseInvenNode::unequipSpriteData(BaseInvenSprite* sprite, int slot) {
    if (!sprite->unequipSprite(slot)) return false;

    finishChange(sprite->getSpriteData(), InvenType::grid);
    return true;
}

// Takes the data and not the sprite, because spriteRefresh() may replace every icon. Selecting
// comes after it, so that the tooltip is tied to an icon that now exists.
void BaseInvenNode::finishChange(const void* data, InvenType side) {
    spriteRefresh();
    selectData(data, side);
    save();
    playSound("ui_drop_icon");
}

void BaseInvenNode::equipToggle() {
    if (!tooltipSprite_) return;

    // Both are read before the change: afterwards the item is on the other side, and the refresh
    // may have replaced tooltipSprite_.
    const void* data = tooltipSprite_->getSpriteData();
    const bool wasEquipped = getEquipSprite(data) != nullptr;
    const bool changed = wasEquipped ? tooltipSprite_->unequipSprite(BaseInvenSprite::anySlot)
                                     : tooltipSprite_->equipSprite(BaseInvenSprite::anySlot);
    if (changed) {
        spriteRefresh();
        selectData(data, wasEquipped ? InvenType::grid : InvenType::equipped);
    }
    save();
}

}  // namespace dusk
