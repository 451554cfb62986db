#pragma once

#include <string>

#include "framework/widgets/OpacitySprite.h"

namespace dusk {

/// Where on its page an icon or slot stands.
enum class InvenType { none = 0, grid = 1, equipped = 2, tooltip = 3 };

/// One icon, or one empty slot, of an inventory page. It stands for something of the hero's and carries out what a
/// drop asks of that thing. A request that is refused answers false and changes nothing.
class BaseInvenSprite : public OpacitySprite {
public:
    /// As an order: not placed yet. As the slot of a request: whichever suits.
    static constexpr int anySlot = -1;
    static constexpr int gridColumns = 6;
    static constexpr int gridCells = 18;
    static constexpr Vec2 iconCenter{45, 45};

    /// The centre of a cell in the page's left container; the rows go on downwards.
    static Vec2 gridPosition(int order);

    /// Overrides call `setTypeAndOrder` and move the sprite.
    virtual void setPositionByTypeAndOrder(InvenType type, int order) = 0;
    /// What the icon stands for, by which a page finds it again after a refresh. Null for a slot.
    virtual const void* getSpriteData() const = 0;
    virtual bool equipSprite(int /*slot*/) { return false; }
    virtual bool unequipSprite(int /*slot*/) { return false; }
    /// `other` is an icon or an empty slot of the same page, and never this one.
    virtual bool swapSprite(BaseInvenSprite* /*other*/) { return false; }

    InvenType getType() const { return type_; }
    int getOrder() const { return order_; }
    bool isInGrid() const { return type_ == InvenType::grid; }
    bool isInEquippedRow() const { return type_ == InvenType::equipped; }

    /// Whether the sprite is visible and the window point lies on it, with a little slack.
    bool checkContainsPoint(Vec2 point) const;
    /// The glow marks the icon that the tooltip shows, the glass the one under the finger.
    void showGlow(bool shown);
    void showGlass(bool shown);

protected:
    void setTypeAndOrder(InvenType type, int order);
    /// Shows that frame, or "icon_missing.png" for an empty name.
    void setPicture(const std::string& frame);
    /// Makes this an empty slot: its picture, its glass and its order.
    void makeSlot(int order);

    // The usual trimmings of a 90 x 90 icon. All start hidden.

    void addGlowAndGlass();
    Sprite* addEquippedMark();
    /// Null where its pictures are not loaded.
    Sprite* addUpgradeMark();
    static constexpr Vec2 upgradeMarkPosition{45, 24};

    RefPtr<Node> glow_;
    RefPtr<Node> glass_;

private:
    InvenType type_ = InvenType::none;
    int order_ = anySlot;
};

}  // namespace dusk
