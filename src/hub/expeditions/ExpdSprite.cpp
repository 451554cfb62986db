/*
 * Turns drags on the expedition party page into calls that seat, remove or swap companions. The
 * sprite decides from the two positions which call applies, while the page keeps the party and may
 * refuse. Two marks mirror the companion's battle slot and expedition slot.
 */
#include "hub/expeditions/ExpdSprite.h"

#include "hub/expeditions/ExpdInvenNode.h"
#include "state/companions/CpHiredMan.h"

namespace dusk {
namespace {

constexpr float rowX = -380;  ///< from the window's middle

}  // namespace

// The one create that sets page_ and the marks. Equipping, unequipping and refreshing the marks
// rely on them, so they are for sprites made here.
ExpdSprite* ExpdSprite::create(CpHiredMan* companion, ExpdInvenNode* page) {
    auto* sprite = makeAutoreleased<ExpdSprite>();
    sprite->page_ = page;
    sprite->initWithCompanion(companion);
    sprite->chosenMark_ = sprite->addEquippedMark();
    sprite->battlePartyMark_ = sprite->addBanner("expd_used");
    return sprite;
}

ExpdSprite* ExpdSprite::create(int slot) {
    auto* sprite = makeAutoreleased<ExpdSprite>();
    sprite->makeSlot(slot);
    return sprite;
}

ExpdSprite* ExpdSprite::createLocked() {
    auto* sprite = makeAutoreleased<ExpdSprite>();
    sprite->setPicture("hire_lock.png");
    return sprite;
}

void ExpdSprite::setPositionByTypeAndOrder(InvenType type, int order) {
    // The type is stored first, because isInGrid is asked about the new place.
    setTypeAndOrder(type, order);
    setPosition(isInGrid() ? gridPosition(order) : rowPosition(winCenter().x + rowX, order));
}

bool ExpdSprite::equipSprite(int slot) {
    return page_->equip(slot, companion_);
}

bool ExpdSprite::unequipSprite(int) {
    return page_->unequip(companion_);
}

// From the grid onto the row, the companion takes the other's place. Within the row, the two
// change places. From the row onto the grid, the other companion comes in, provided he is in
// neither the battle party nor this one.
bool ExpdSprite::swapSprite(BaseInvenSprite* other) {
    if (!isInEquippedRow()) return other->isInEquippedRow() && equipSprite(other->getOrder());

    if (other->isInEquippedRow()) {
        page_->swap(getOrder(), other->getOrder());
        return true;
    }
    CpHiredMan* newcomer = static_cast<ExpdSprite*>(other)->companion_;
    const bool inNeitherParty = newcomer->slot == CpHiredMan::noSlot && newcomer->expeditionSlot == CpHiredMan::noSlot;
    return inNeitherParty && page_->equip(getOrder(), newcomer);
}

void ExpdSprite::refreshEquipMark() {
    battlePartyMark_->setVisible(companion_->slot != CpHiredMan::noSlot);
}

void ExpdSprite::refreshExpdedEquipMark() {
    chosenMark_->setVisible(companion_->expeditionSlot != CpHiredMan::noSlot);
}

}  // namespace dusk
