#pragma once

#include "hub/inventory/BaseInvenSprite.h"

namespace dusk {

class ExItem;

/// The icon of an item, with its level and the badge of its enchantment; or an empty cell of the bag.
///
/// It reads its item only when it is made and when a drop asks something of it, so other screens may use it as a
/// picture.
class ItemSprite : public BaseInvenSprite {
public:
    static ItemSprite* create(ExItem* item);
    /// An empty slot.
    static ItemSprite* create(int order);
    /// Looks like the item's icon but stands for nothing, and so may outlive the item.
    static ItemSprite* createPicture(const ExItem& item);
    /// Puts the badge of the item's enchantment in the corner of a picture of it. Null when it has none.
    static Sprite* addSubIcon(Node* picture, const ExItem& item);

    /// Null for a slot or a picture.
    ExItem* getItem() const { return item_; }

    void setPositionByTypeAndOrder(InvenType type, int order) override;
    const void* getSpriteData() const override { return item_; }
    /// An item has only one place to be worn, whatever the slot.
    bool equipSprite(int slot) override;
    bool unequipSprite(int slot) override;
    bool swapSprite(BaseInvenSprite* other) override;

    /// How far apart the bag's pages lie in the left container.
    static constexpr float pagePitch = 540;

private:
    void initWithExItem(const ExItem& item);
    void initWithMakeSlot(int order);

    ExItem* item_ = nullptr;
};

}  // namespace dusk
