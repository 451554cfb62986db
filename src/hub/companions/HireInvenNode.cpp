// The companions page: its icons, hiring, and the party's slots.

#include "hub/companions/HireInvenNode.h"

#include "data/text/GlobalString.h"
#include "hub/companions/HireSprite.h"
#include "hub/inventory/UpgradeConfirmLayer.h"
#include "hub/scene/StatusScene.h"
#include "state/companions/HiredManManager.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

constexpr int lockMenuZ = 99;
constexpr int fifthSlotPrice = 700;
constexpr int sixthSlotPrice = 1500;

HiredManManager& manager() {
    return HiredManManager::get();
}

}  // namespace

// The grid has to be filled before `markNewReforgeLines`, which walks the icons that `addGrid`
// makes. `spriteRefresh` comes last, because it brings those icons up to date and adds the
// party's.
bool HireInvenNode::initWithStatusScene(StatusScene* hub) {
    init(hub);
    addBackdrop("hire_bg.png");
    addRightPanel();
    addPartySlots();
    addGrid();
    markNewReforgeLines();
    infoLabel_->setString(localized("g_hire_info"));
    spriteRefresh();
    return true;
}

// The cast is unchecked. It holds because this page hands the base class only icons made by
// `HireSprite::create`.
HireSprite& HireInvenNode::asHire(BaseInvenSprite* sprite) {
    return static_cast<HireSprite&>(*sprite);
}

CpHiredMan* HireInvenNode::tooltipCompanion() const {
    return tooltipSprite_ ? asHire(tooltipSprite_).getCompanion() : nullptr;
}

void HireInvenNode::addGrid() {
    for (CpHiredMan& companion : manager().companions()) {
        // The cell comes from the companion's index, but the page from the icon's place in
        // `invenSprites_`, so the companions must be listed in index order. With 20 cells to a
        // page, companion 23 would stand in cell 3 of page 1.
        addIcon(HireSprite::create(&companion), InvenType::grid, companion.definition->index % HireSprite::gridCells);
    }
    changeInvenPage(0);
}

void HireInvenNode::selectPage(int page) {
    if (page != gridPage_) changeInvenPage(page);
}

void HireInvenNode::changeInvenPage(int page) {
    gridPage_ = page;
    for (int i = 0; i < std::ssize(invenSprites_); ++i) invenSprites_[i]->setVisible(i / HireSprite::gridCells == page);
}

void HireInvenNode::setMenusEnabled(bool enabled) {
    BaseInvenNode::setMenusEnabled(enabled);
    // The lock buttons have a menu of their own, which the base class does not know.
    lockMenu_->setEnabled(enabled);
}

void HireInvenNode::spriteRefresh() {
    // The selection is remembered as a companion and a side, not as an icon, because the icons of
    // the party row are thrown away and made anew below.
    const CpHiredMan* selected = tooltipCompanion();
    const InvenType selectedSide = selected ? tooltipSprite_->getType() : InvenType::none;

    for (const auto& sprite : invenSprites_) {
        HireSprite& icon = asHire(sprite);
        icon.refreshPicture();
        icon.refreshLeaveExpdMark();
        icon.refreshEquipMark();
    }
    removeAllEquippedHireSprite();
    for (CpHiredMan* member : manager().party()) {
        // A free slot has no member and gets no icon.
        if (member) addIcon(HireSprite::create(member), InvenType::equipped, member->slot);
    }
    selectData(selected, selectedSide);
}

bool HireInvenNode::dragStart(Vec2 point) {
    CpHiredMan* companion = asHire(touchedSprite_).getCompanion();
    // From the grid, only a hired companion who is neither in the party nor away can be dragged.
    // An icon of the party row skips this test.
    const bool available = companion->hired && companion->slot == CpHiredMan::noSlot && !companion->onExpedition;
    if (touchedSprite_->isInGrid() && !available) return false;
    return beginDrag(HireSprite::create(companion), point);
}

void HireInvenNode::processTouchDouble(Vec2 point) {
    const CpHiredMan* selected = tooltipCompanion();
    if (!selected) return;

    if (BaseInvenSprite* icon = checkInvenAndEquipSprite(point)) {
        CpHiredMan* companion = asHire(icon).getCompanion();
        // Equipping is tried only when `unequip` answers false, which makes the double tap a
        // toggle.
        if (!manager().unequip(companion)) manager().equip(companion, HireSprite::anySlot);
        playSound("ui_push_button");
    }
    spriteRefresh();
    // `spriteRefresh` restores the selection on its old side. That icon may just have left the
    // party row, so the selection moves to the grid, where each companion has an icon.
    selectData(selected, InvenType::grid);
}

void HireInvenNode::checkUseOpacity(BaseInvenSprite* sprite) {
    asHire(sprite).refreshLeaveExpdMark();
}

void HireInvenNode::buyHiredMan() {
    if (!tooltipSprite_) return;
    if (!manager().buy(tooltipCompanion())) return hub_->togglePurchaseWarning(Stat::gold);

    // Counts the new companion's open lines as seen, so that they are not announced as new when
    // the page is next built.
    checkReforgeAmount();
    hub_->refreshGoldStuffs();
    spriteRefresh();
    playSound("ui_purchase");
}

void HireInvenNode::addPartySlots() {
    lockMenu_ = addMenu(this, lockMenuZ);
    for (int slot = 0; slot < HiredManManager::maxPartySize; ++slot) {
        if (slot < manager().partySize()) {
            addSlot(HireSprite::create(slot), InvenType::equipped, slot);
            continue;
        }
        // Whichever lock is tapped, the next slot in order is the one sold, so the callback passes
        // no number. The tag lets `unlockHireSlot` remove the right button.
        addButton(lockMenu_, "", 1, {"hire_lock.png", "hire_lock_on.png"}, HireSprite::partyPosition(slot), [this] {
            toggleBuyHireSlotConfirmLayer();
        })->setTag(slot);
    }

    unlockLayer_ = UpgradeConfirmLayer::create(
        "", [this] { unlockHireSlot(); }, [this] { toggleBuyHireSlotConfirmLayer(); });
    unlockLayer_->setTexts(localized("g_unlock_hire_slot"), localized("g_shop_purchase_question"));
    unlockLayer_->getYesButton()->setString(localized("g_yes"));
    unlockLayer_->getNoButton()->setString(localized("g_no"));
    addHidden(hub_, unlockLayer_.get(), popupZ);
}

// At the starting party size the next slot costs 700, and at any other size 1500.
int HireInvenNode::checkPriceLockSlot() {
    return manager().partySize() == HiredManManager::startingPartySize ? fifthSlotPrice : sixthSlotPrice;
}

void HireInvenNode::toggleBuyHireSlotConfirmLayer() {
    // The price rises after the first purchase, so it is worked out each time the popup is about
    // to open. The same method also closes the popup, and then the price is left alone.
    if (!unlockLayer_->isVisible()) unlockLayer_->setPrice(checkPriceLockSlot(), Stat::cash);
    hub_->togglePopup(unlockLayer_);
}

void HireInvenNode::unlockHireSlot() {
    const int slot = manager().partySize();
    // The size is tested before the charge, so a full party costs nothing. The charge must also
    // come before `setPartySize`, since the price follows from the size: raised first, the 700
    // slot would cost 1500.
    if (slot >= HiredManManager::maxPartySize || !hero().calcCash(-checkPriceLockSlot())) return;

    addSlot(HireSprite::create(slot), InvenType::equipped, slot);
    lockMenu_->removeChildByTag(slot);
    manager().setPartySize(slot + 1);
    save();
    hub_->closePopup(unlockLayer_);
    hub_->refreshGoldStuffs();
    // Whether the equip button works depends on a free slot, so an open tooltip is built again.
    if (tooltipSprite_) setSpriteToolTip(tooltipSprite_);
}

}  // namespace dusk
