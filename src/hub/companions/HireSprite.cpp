/*
 * Makes a companion's icon in three forms: the full one with its marks, an empty party slot, and a
 * bare portrait. The icon keeps no party state: its drop methods answer whether the request was
 * carried out, and the tick is read from the companion's slot. Showing or hiding the upgrade mark
 * does nothing on the two plain forms, while refreshing the other marks needs the full one.
 */
#include "hub/companions/HireSprite.h"

#include "state/companions/HiredManManager.h"

namespace dusk {
namespace {

constexpr float partyRowX = 172;
/// Above the expedition mark.
constexpr Vec2 awayUpgradeMarkPosition{45, 62};

}  // namespace

HireSprite* HireSprite::create(CpHiredMan* companion) {
    auto* sprite = makeAutoreleased<HireSprite>();
    sprite->initWithCompanion(companion);
    sprite->equipMark_ = sprite->addEquippedMark();
    sprite->upgradeMark_ = sprite->addUpgradeMark();
    return sprite;
}

HireSprite* HireSprite::create(int slotIndex) {
    auto* sprite = makeAutoreleased<HireSprite>();
    sprite->makeSlot(slotIndex);
    return sprite;
}

HireSprite* HireSprite::createWithStageHiredMan(CpHiredMan* companion) {
    auto* sprite = makeAutoreleased<HireSprite>();
    const std::string& icon = companion->definition->iconName;
    sprite->companion_ = companion;
    // "ranger.png" becomes "icon_ranger.png". An empty name stays empty instead of turning into
    // "icon_".
    sprite->setPicture(icon.empty() ? "" : "icon_" + icon);
    return sprite;
}

Vec2 HireSprite::partyPosition(int slot) {
    return rowPosition(partyRowX, slot);
}

void HireSprite::setPositionByTypeAndOrder(InvenType type, int order) {
    setTypeAndOrder(type, order);
    setPosition(isInGrid() ? gridPosition(order) : partyPosition(order));
}

bool HireSprite::equipSprite(int slot) {
    return HiredManManager::get().equip(companion_, slot);
}

bool HireSprite::unequipSprite(int) {
    return HiredManManager::get().unequip(companion_);
}

bool HireSprite::swapSprite(BaseInvenSprite* other) {
    // An icon from the grid can only take over a place in the row. Between two grid icons nothing
    // happens.
    if (!isInEquippedRow()) return other->isInEquippedRow() && equipSprite(other->getOrder());

    if (other->isInEquippedRow()) {
        HiredManManager::get().swap(getOrder(), other->getOrder());
        return true;
    }
    auto* newcomer = static_cast<HireSprite*>(other);
    // A member was dropped on a grid icon, whose companion takes over the slot. One who already
    // has a slot is refused, since members keep their icons in the grid as well.
    return newcomer->companion_->slot == CpHiredMan::noSlot && newcomer->equipSprite(getOrder());
}

void HireSprite::refreshEquipMark() {
    equipMark_->setVisible(companion_->slot != CpHiredMan::noSlot);
}

void HireSprite::refreshLeaveExpdMark() {
    CompanionSprite::refreshLeaveExpdMark();
    if (upgradeMark_)
        upgradeMark_->setPosition(companion_->onExpedition ? awayUpgradeMarkPosition : upgradeMarkPosition);
}

void HireSprite::showUpgradeMark() {
    if (upgradeMark_) upgradeMark_->setVisible(true);
}

void HireSprite::refreshUpgradeMark() {
    if (upgradeMark_) upgradeMark_->setVisible(false);
}

}  // namespace dusk
