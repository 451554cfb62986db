/*
 * Builds the picture of an item or of an empty bag cell, places it by its order, and turns drops
 * into calls on the hero. Live sprites and plain pictures share one drawing path; only a live
 * sprite remembers its item, which the equip and unequip steps hand to the hero. What a swap does
 * depends on where both sprites lie, so each needs its type and order set before a drop.
 */
#include "hub/items/ItemSprite.h"

#include "framework/Layout.h"
#include "state/items/ExItem.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr Vec2 equippedRowStart{84, 159};
constexpr float equippedPitch = 81;

constexpr Vec2 levelPosition{48.576f, 72};
constexpr LabelStyle levelStyle{.size = 22, .box = {80.256f, 0}, .align = TextHAlignment::left};
/// How far the badge's centre is from the bottom right corner, in its own sizes.
constexpr float subIconInset = 0.7f;

GameObject& hero() {
    return *World::get()->hero;
}

// Hands the hero's answer on unchanged, so the caller still learns of a refusal, which makes no
// sound.
bool withSound(bool succeeded) {
    if (succeeded) playSound("ui_equip_item");
    return succeeded;
}

}  // namespace

ItemSprite* ItemSprite::create(ExItem* item) {
    ItemSprite* sprite = createPicture(*item);
    sprite->item_ = item;
    return sprite;
}

ItemSprite* ItemSprite::createPicture(const ExItem& item) {
    auto* sprite = makeAutoreleased<ItemSprite>();
    sprite->initWithExItem(item);
    return sprite;
}

ItemSprite* ItemSprite::create(int order) {
    auto* sprite = makeAutoreleased<ItemSprite>();
    sprite->initWithMakeSlot(order);
    return sprite;
}

void ItemSprite::initWithExItem(const ExItem& item) {
    setPicture(item.imageName);
    addSubIcon(this, item);
    addLabel(this, std::to_string(item.level), levelPosition, levelStyle);
    addGlowAndGlass();
}

void ItemSprite::initWithMakeSlot(int order) {
    makeSlot(order);
}

Sprite* ItemSprite::addSubIcon(Node* picture, const ExItem& item) {
    if (item.subIconName.empty()) return nullptr;

    Sprite* badge = addOpacitySprite(picture, item.subIconName, {});
    // In a picture 100 wide, a badge 40 wide gets x = 100 - 0.7 * 40 = 72.
    badge->setPosition(picture->getWidth() - subIconInset * badge->getWidth(), subIconInset * badge->getHeight());
    return badge;
}

void ItemSprite::setPositionByTypeAndOrder(InvenType type, int order) {
    // Stored first, because the checks below ask about the new place. If neither holds, the sprite
    // stays where it was.
    setTypeAndOrder(type, order);
    if (isInGrid()) {
        // An order equal to pageSize gives page 1, cell 0: the first cell's position moved right
        // by 540.
        const int page = order / Inventory::pageSize;
        setPosition(gridPosition(order % Inventory::pageSize) + Vec2{pagePitch * static_cast<float>(page), 0});
    } else if (isInEquippedRow()) {
        setPosition(equippedRowStart + Vec2{equippedPitch * static_cast<float>(order), 0});
    }
}

bool ItemSprite::equipSprite(int) {
    return withSound(hero().equipItem(item_));
}

bool ItemSprite::unequipSprite(int slot) {
    return withSound(hero().unequipItem(item_, slot, false));
}

bool ItemSprite::swapSprite(BaseInvenSprite* other) {
    if (isInGrid()) {
        if (!other->isInGrid()) return equipSprite(anySlot);

        hero().swapInventoryItem(getOrder(), other->getOrder());
        return true;
    }

    auto* target = static_cast<ItemSprite*>(other);
    if (!target->item_ || !target->isInGrid()) return false;
    // A worn item dropped on a bag item of the same slot is replaced by it; over one of another
    // slot it is only taken off.
    return target->item_->slot == item_->slot ? target->equipSprite(anySlot) : unequipSprite(anySlot);
}

}  // namespace dusk
