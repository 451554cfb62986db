// The inventory page: its parts, its icons and its tooltip.

#include "hub/inventory/BaseInvenNode.h"

#include <algorithm>
#include <utility>

#include "hub/reforge/ReforgeInfoLayer.h"
#include "hub/scene/StatusScene.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"

namespace dusk {
namespace {

// These heights are compared among siblings only: a selected grid icon at 100 rises above its
// neighbours in the left container, not above the page's own children.
constexpr int leftContainerZ = 3;
constexpr int tooltipMenuZ = 3;
constexpr int selectedZ = 100;
constexpr int tooltipTextZ = 202;
constexpr int reforgeZ = 3000;

constexpr float leftContainerX = -506.88f;
constexpr Vec2 infoPlace{0.765f, 0.4f};  ///< as fractions of the window
constexpr LabelStyle infoStyle{.size = 26, .box = {316.8f, 456}, .vAlign = TextVAlignment::top, .fit = {0, 370}};

// Their x counts from the window's middle.
constexpr Rect tooltipDragZone{162.624f, 100, 335.808f, 452};
// Only x is relative to the middle. The zone runs from 487.872 left of it to 139.392 right of it,
// and from 238 to 550 in plain window height.
constexpr Rect inventoryZone{-487.872f, 238, 627.264f, 312};

template <class Test>
BaseInvenSprite* firstOf(const BaseInvenNode::Sprites& sprites, Test test) {
    // The first match in list order wins. The pointer handed back is borrowed: the list keeps the
    // sprite alive, so it must not be kept past removeSprites without a RefPtr.
    const auto found = std::ranges::find_if(sprites, [&](const auto& sprite) { return test(*sprite); });
    return found == sprites.end() ? nullptr : found->get();
}

BaseInvenSprite* spriteAt(const BaseInvenNode::Sprites& sprites, Vec2 point) {
    return firstOf(sprites, [&](const BaseInvenSprite& sprite) { return sprite.checkContainsPoint(point); });
}

BaseInvenSprite* spriteWithOrder(const BaseInvenNode::Sprites& sprites, int order) {
    return firstOf(sprites, [&](const BaseInvenSprite& sprite) { return sprite.getOrder() == order; });
}

// Null data matches nothing, even though sprites that stand for nothing answer null themselves.
BaseInvenSprite* spriteOf(const BaseInvenNode::Sprites& sprites, const void* data) {
    return firstOf(sprites, [&](const BaseInvenSprite& sprite) { return data && sprite.getSpriteData() == data; });
}

// A slot counts as taken when an icon in the list carries its order, wherever that icon is drawn
// at the moment.
BaseInvenSprite* freeSlotAt(const BaseInvenNode::Sprites& slots, const BaseInvenNode::Sprites& icons, Vec2 point) {
    return firstOf(slots, [&](const BaseInvenSprite& slot) {
        return slot.checkContainsPoint(point) && !spriteWithOrder(icons, slot.getOrder());
    });
}

}  // namespace

bool BaseInvenNode::init(StatusScene* hub) {
    hub_ = hub;
    // The container stands at height 0, so its children's y equals window height while their x
    // counts from its left edge.
    leftContainer_ = place(this, Node::create(), fromMiddle(leftContainerX, 0), leftContainerZ);

    tooltipPane_ = TooltipPane::create();
    addChild(tooltipPane_, tooltipTextZ);
    tooltipNode_ = tooltipPane_->getContent();
    tooltipNode_->setVisible(false);
    tooltipMenu_ = addMenu(this, tooltipMenuZ);
    infoLabel_ =
        addLabel(this, "", {winSize().width * infoPlace.x, winSize().height * infoPlace.y}, infoStyle, tooltipTextZ);

    reforgeLayer_ = ReforgeInfoLayer::create([this] { toggleReforgeInfoLayer(); }, [this] { decideReforge(); },
                                             [this] { clickCashReforge(); }, [this] { clickGoldReforge(); });
    // The popup becomes a child of the hub, so 3000 is weighed against the hub's children. Its
    // callbacks hold a bare pointer to the page, which must be alive whenever a button is tapped.
    addHidden(hub, reforgeLayer_.get(), reforgeZ);
    return true;
}

GameObject& BaseInvenNode::hero() {
    return *World::get()->hero;
}

void BaseInvenNode::save() {
    GameDataManager::sharedManager()->saveGameDataXML();
}

Sprite* BaseInvenNode::addBackdrop(const std::string& frame, int z) {
    Sprite* backdrop = addSprite(this, frame, winCenter(), z);
    addSprite(backdrop, "status_bg_side_L1.png", backdrop->getCenter());
    addSprite(backdrop, "status_bg_side_R1.png", backdrop->getCenter());
    return backdrop;
}

// Any type but grid lands in the equipped list, matching the parent that putOnPage chooses.
void BaseInvenNode::addIcon(BaseInvenSprite* icon, InvenType type, int order, int z) {
    putOnPage(icon, type, order, z);
    (type == InvenType::grid ? invenSprites_ : equipSprites_).emplace_back(icon);
}

void BaseInvenNode::addSlot(BaseInvenSprite* slot, InvenType type, int order, int z) {
    putOnPage(slot, type, order, z);
    (type == InvenType::grid ? invenSlots_ : equipSlots_).emplace_back(slot);
}

void BaseInvenNode::putOnPage(BaseInvenSprite* sprite, InvenType type, int order, int z) {
    sprite->setPositionByTypeAndOrder(type, order);
    (type == InvenType::grid ? leftContainer_.get() : this)->addChild(sprite, z);
}

void BaseInvenNode::removeSprites(Sprites& sprites) {
    // The exchange empties the member before the walk, so lookups made while a touch or tooltip is
    // being ended no longer find these sprites. The exchanged list holds a reference to each until
    // the loop is over, which keeps them valid after removeFromParent.
    for (const auto& sprite : std::exchange(sprites, {})) {
        if (sprite == touchedSprite_) cancelTouch();
        if (sprite == hoverTarget_) setHoverTarget(nullptr);
        if (sprite == tooltipSprite_) removeTooltip();
        sprite->removeFromParent();
    }
}

BaseInvenSprite* BaseInvenNode::checkEquipSprite(Vec2 point) const {
    return spriteAt(equipSprites_, point);
}

BaseInvenSprite* BaseInvenNode::checkInvenSprite(Vec2 point) const {
    return spriteAt(invenSprites_, point);
}

BaseInvenSprite* BaseInvenNode::checkInvenAndEquipSprite(Vec2 point) const {
    BaseInvenSprite* equipped = checkEquipSprite(point);
    return equipped ? equipped : checkInvenSprite(point);
}

BaseInvenSprite* BaseInvenNode::checkEquipSlot(Vec2 point) const {
    return freeSlotAt(equipSlots_, equipSprites_, point);
}

BaseInvenSprite* BaseInvenNode::checkInvenSlot(Vec2 point) const {
    return freeSlotAt(invenSlots_, invenSprites_, point);
}

BaseInvenSprite* BaseInvenNode::checkSlot(Vec2 point) const {
    BaseInvenSprite* slot = checkEquipSlot(point);
    return slot ? slot : checkInvenSlot(point);
}

BaseInvenSprite* BaseInvenNode::getInvenSpriteBySlotIdx(int order) const {
    return spriteWithOrder(invenSprites_, order);
}

BaseInvenSprite* BaseInvenNode::getEquipSpriteBySlotIdx(int order) const {
    return spriteWithOrder(equipSprites_, order);
}

BaseInvenSprite* BaseInvenNode::getInvenSprite(const void* data) const {
    return spriteOf(invenSprites_, data);
}

BaseInvenSprite* BaseInvenNode::getEquipSprite(const void* data) const {
    return spriteOf(equipSprites_, data);
}

bool BaseInvenNode::checkTooltipDragZone(Vec2 point) {
    // In a window 1000 wide, a touch at (700, 300) becomes (200, 300), which lies inside the zone;
    // y passes through unchanged.
    return tooltipDragZone.contains(point - fromMiddle(0, 0));
}

bool BaseInvenNode::checkInvenZone(Vec2 point) {
    return inventoryZone.contains(point - fromMiddle(0, 0));
}

void BaseInvenNode::turnOnSpriteIconGlass(const void* data) {
    // The same data can have an icon on both sides, and then both light up.
    for (BaseInvenSprite* sprite : {getInvenSprite(data), getEquipSprite(data)}) {
        if (!sprite) continue;
        sprite->showGlass(true);
        sprite->setZOrder(selectedZ);
    }
}

void BaseInvenNode::turnOffAllIconGlass() {
    for (const auto& sprite : invenSprites_) sprite->showGlass(false);
    for (const auto& sprite : equipSprites_) sprite->showGlass(false);
    // The hover target may be an empty slot, which neither icon list contains, so it is switched
    // off separately.
    if (hoverTarget_) hoverTarget_->showGlass(false);
}

// With icons on both sides the preferred side decides; with one, that one is taken whatever the
// preference. With none, the current selection stays as it is.
void BaseInvenNode::selectData(const void* data, InvenType preferredSide) {
    BaseInvenSprite* inGrid = getInvenSprite(data);
    BaseInvenSprite* equipped = getEquipSprite(data);
    if (equipped && (preferredSide == InvenType::equipped || !inGrid)) {
        setSpriteToolTip(equipped);
    } else if (inGrid) {
        setSpriteToolTip(inGrid);
    }
}

void BaseInvenNode::setSpriteToolTip(BaseInvenSprite* sprite) {
    // The old glow goes off before the new one comes on. In the reverse order, selecting the same
    // icon twice would leave it dark.
    if (tooltipSprite_) tooltipSprite_->showGlow(false);
    tooltipSprite_ = sprite;
    sprite->showGlow(true);
    sprite->setZOrder(selectedZ);
    tooltipPane_->setToolTipNodePosition(0);
    showTooltip(true);
}

void BaseInvenNode::removeTooltip() {
    if (tooltipSprite_) tooltipSprite_->showGlow(false);
    tooltipSprite_ = nullptr;
    showTooltip(false);
}

void BaseInvenNode::showTooltip(bool shown) {
    infoLabel_->setVisible(!shown);
    // Nothing below runs when the state is unchanged, so a page menu created while the tooltip is
    // hidden must start out hidden itself.
    if (tooltipNode_->isVisible() == shown) return;

    tooltipNode_->setVisible(shown);
    if (pageMenu_) pageMenu_->setVisible(shown);
    if (tooltipExtra_) tooltipExtra_->setVisible(shown);
}

void BaseInvenNode::setTooltipExtra(Node* extra) {
    if (tooltipExtra_) tooltipExtra_->removeFromParent();
    tooltipExtra_ = extra;
    // The new node takes over the tooltip's present state, because showTooltip touches it only at
    // the next change.
    if (extra) extra->setVisible(tooltipNode_->isVisible());
}

void BaseInvenNode::setMenusEnabled(bool enabled) {
    // The flag is stored before the touch is cancelled, so a call to enableOwnMenus(true) during
    // the cancelling still leaves the menus off.
    menusEnabled_ = enabled;
    if (!enabled) cancelTouch();
    enableOwnMenus(enabled);
}

void BaseInvenNode::enableOwnMenus(bool enabled) {
    // Both must agree: the page can switch its menus off for a while, but cannot switch them on
    // against the hub's last word.
    tooltipMenu_->setEnabled(enabled && menusEnabled_);
    if (pageMenu_) pageMenu_->setEnabled(enabled && menusEnabled_);
}

}  // namespace dusk
