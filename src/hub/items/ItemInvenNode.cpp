// The items page: the bag's pages, dragging and the tooltip.

#include "hub/items/ItemInvenNode.h"

#include <algorithm>

#include "data/text/GlobalString.h"
#include "hub/items/ItemSprite.h"
#include "hub/items/ItemTooltipText.h"
#include "hub/scene/TabMenuItem.h"
#include "state/items/ExItem.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

constexpr float equippedScale = 0.92f;
// Counted by hoverSeconds_, which starts from 0 whenever the dragged icon reaches another tab.
constexpr float tabHoverSeconds = 1.2f;
constexpr float hoverOff = -1;

// Their x counts from the window's middle.
constexpr float firstPageX = -506.88f;
constexpr Vec2 firstTabPosition{-432.96f, 590};
constexpr float tabPitch = 92.928f;
constexpr Vec2 picturePosition{221.76f, 476};
constexpr Vec2 firstNamePosition{367.488f, 502};
constexpr Vec2 secondNamePosition{367.488f, 474};
constexpr Vec2 equipPosition{403.392f, 152};
constexpr Vec2 sellPosition{238.656f, 152};
constexpr Vec2 reforgePosition{405.504f, 404};

constexpr Size tabCaptionRoom{76, 0};
/// Narrow enough that a long name stays clear of the picture on its left.
constexpr LabelStyle nameStyle{.size = 24, .fit = {192, 0}};
constexpr float captionSize = 22;

// The tooltip's lines, in its content.
constexpr float lineX = 323.136f;
constexpr float lineWidth = 295.68f;
// Measured from the window's centre, like the content's origin; the opening reaches linesShown
// down from here.
constexpr float linesTop = 54.912f;
constexpr float linesShown = 179.52f;
constexpr float lineGap = 6;
constexpr float wellInset = 8;  ///< between the well's top edge and the first line
constexpr float setGap = 42.912f;

// Integer division: orders 0 to pageSize - 1 give page 0, and the next pageSize orders give page
// 1.
int pageOf(const BaseInvenSprite& cell) {
    return cell.getOrder() / Inventory::pageSize;
}

}  // namespace

bool ItemInvenNode::initWithStatusScene(StatusScene* hub) {
    init(hub);
    addSprite(this, "item_bg_back.png", winCenter());
    addBackdrop("item_bg.png", contentZ);
    addSlots();
    addPageTabs();
    addTooltipParts();
    addSaleControls();

    // Both calls end up needing what was added above: the tabs to light, the slots to show or
    // hide, and the sell-all button to refresh.
    selectPage(0);
    spriteRefresh();
    return true;
}

void ItemInvenNode::addSlots() {
    // Slots are made for the cells of all pages at once. Turning a page only moves their container
    // and changes what is visible.
    for (int cell = 0; cell < Inventory::cellCount; ++cell) addSlot(ItemSprite::create(cell), InvenType::grid, cell);

    // The backdrop shows what is worn where.
    for (int part = Slot::head; part < Slot::count; ++part) {
        ItemSprite* slot = ItemSprite::create(part);
        slot->setScale(equippedScale);
        slot->setOriginalOpacity(0);
        addSlot(slot, InvenType::equipped, part, contentZ);
    }
}

void ItemInvenNode::addPageTabs() {
    pageTabMenu_ = addMenu(this, contentZ);
    for (int page = 0; page < Inventory::pageCount; ++page) {
        // Pages count from 0 in the code and from 1 in the caption.
        const std::string caption = localized("g_storage") + std::to_string(page + 1);
        auto* tab = TabMenuItem::create(
            caption, [this, page] { selectPage(page); }, page + 1, TabMenuItem::Style::bagPage);
        tab->getLabel()->fitInto(tabCaptionRoom);
        const Vec2 offset{tabPitch * static_cast<float>(page), 0};
        pageTabs_.emplace_back(place(pageTabMenu_, tab, fromMiddle(firstTabPosition + offset)));
    }
}

void ItemInvenNode::addTooltipParts() {
    infoLabel_->setString(localized("g_item_info"));
    firstNameLabel_ = addLabel(this, "", fromMiddle(firstNamePosition), nameStyle, contentZ);
    secondNameLabel_ = addLabel(this, "", fromMiddle(secondNamePosition), nameStyle, contentZ);
    // The pane wants window heights, while linesTop counts from the centre. In a window 640 high
    // the opening runs from 195.392 to 374.912.
    const float top = winCenter().y + linesTop;
    tooltipPane_->setOpening(top - linesShown, top);
    tooltipPane_->addWell("item_tooltip_well.png");

    pageMenu_ = addMenu(this, contentZ);
    pageMenu_->setVisible(false);
    // The caption is blank because setSpriteToolTip() sets it to equip or unequip for each
    // selected item.
    equipButton_ = addButton(
        pageMenu_, " ", captionSize, ButtonPictures::small(), fromMiddle(equipPosition), [this] { equipToggle(); },
        ClickSound::equipItem);
    addButton(pageMenu_, localized("g_sell"), captionSize, ButtonPictures::small(), fromMiddle(sellPosition),
              [this] { toggleSellLayer(); });
    addButton(pageMenu_, localized("g_reforge"), captionSize, {"button_smallest.png"}, fromMiddle(reforgePosition),
              [this] { toggleReforgeInfoLayer(); });
}

void ItemInvenNode::setMenusEnabled(bool enabled) {
    BaseInvenNode::setMenusEnabled(enabled);
    // The page tabs sit in a menu of this page's own, which has to be switched along with the
    // others.
    pageTabMenu_->setEnabled(enabled);
}

// Rebuilds every icon from the hero's inventory, so whoever changes the inventory calls this
// afterwards. Pointers to the old icons must not be used past this point; the selection is carried
// over by item.
void ItemInvenNode::spriteRefresh() {
    const void* selected = tooltipItem();  // only compared: it may have been sold
    removeAllItemSprite();

    const Inventory& inventory = hero().inventory;
    for (int cell = 0; cell < Inventory::cellCount; ++cell) {
        if (ExItem* item = inventory.itemAt(cell)) addIcon(ItemSprite::create(item), InvenType::grid, cell);
    }
    for (int part = Slot::head; part < Slot::count; ++part) {
        ExItem* item = inventory.equipment()[part];
        if (!item) continue;

        ItemSprite* icon = ItemSprite::create(item);
        icon->setScale(equippedScale);
        addIcon(icon, InvenType::equipped, part, contentZ);
    }

    selectData(selected, InvenType::grid);
    // The page stays the same, but the new icons still have to be hidden or shown for it, and the
    // sell-all button depends on them.
    changeInvenPage(gridPage_);
}

void ItemInvenNode::removeAllItemSprite() {
    removeSprites(invenSprites_);
    removeSprites(equipSprites_);
}

void ItemInvenNode::selectPage(int page) {
    // Lights the tabs before the early return, so they come out right even when the page is
    // already current, as can happen on the first call.
    for (int i = 0; i < std::ssize(pageTabs_); ++i) pageTabs_[i]->setLit(i == page);
    if (page == gridPage_) return;

    playSound("ui_select_tab");
    changeInvenPage(page);
}

// Page 2 puts the container two page pitches left of where page 0 has it. The cells of other pages
// are hidden as well, and the button comes last because it looks at which icons are visible.
void ItemInvenNode::changeInvenPage(int page) {
    gridPage_ = page;
    leftContainer_->setPosition(fromMiddle(firstPageX - ItemSprite::pagePitch * static_cast<float>(page), 0));
    for (const auto& slot : invenSlots_) slot->setVisible(pageOf(*slot) == page);
    for (const auto& icon : invenSprites_) icon->setVisible(pageOf(*icon) == page);
    refreshSellAllButton();
}

int ItemInvenNode::checkPageTab(Vec2 point) const {
    const auto found =
        std::ranges::find_if(pageTabs_, [&](const auto& tab) { return tab->containsWorldPoint(hoverPoint(point)); });
    return found == pageTabs_.end() ? noPage : static_cast<int>(found - pageTabs_.begin());
}

// Turns to the page as soon as the icon reaches its tab, and remembers the tab in hoveredPage_ for
// processTouchEnded(). Off the tabs, that memory is cleared, so a later drop does not move the
// item to a page.
void ItemInvenNode::processDragInvenPageChange(Vec2 point) {
    if (!isDragging()) return;

    const int page = checkPageTab(point);
    if (page == noPage) return stopHovering();
    // True only on reaching another tab, so the sound does not repeat with every small move over
    // the same one.
    if (page != hoveredPage_) {
        hoveredPage_ = page;
        hoverSeconds_ = 0;
        playSound("ui_drop_icon");
    }
    selectPage(page);
}

void ItemInvenNode::processSpriteDragUpdate(float dt) {
    BaseInvenNode::processSpriteDragUpdate(dt);
    if (hoverSeconds_ < 0) return;

    hoverSeconds_ += dt;
    if (hoverSeconds_ > tabHoverSeconds) {
        selectPage(hoveredPage_);
        hoverSeconds_ = hoverOff;
    }
}

void ItemInvenNode::processTouchEnded(Vec2 point) {
    // Read first, since stopHovering() clears it.
    const int page = hoveredPage_;
    stopHovering();
    BaseInvenNode::processTouchEnded(point);
    // The base has dealt with slots and icons by now. The dragged item is also the selected one,
    // which is how moveItem() finds it.
    if (page != noPage && moveItem(page)) spriteRefresh();
}

void ItemInvenNode::cancelTouch() {
    stopHovering();
    BaseInvenNode::cancelTouch();
}

void ItemInvenNode::stopHovering() {
    hoveredPage_ = noPage;
    hoverSeconds_ = hoverOff;
}

bool ItemInvenNode::moveItem(int page) {
    ExItem* item = tooltipItem();
    // Asked before the move, because a worn item may no longer be worn afterwards.
    const bool wasWorn = hero().inventory.wears(item);
    if (!hero().moveInvenItem(item, page)) return false;

    playSound(wasWorn ? "ui_equip_item" : "ui_drop_icon");
    return true;
}

bool ItemInvenNode::dragStart(Vec2 point) {
    // The cast holds because this page makes its slots and icons as ItemSprite. The touched sprite
    // has to be an icon with an item, as that item is dereferenced for the picture.
    return beginDrag(ItemSprite::createPicture(*static_cast<ItemSprite&>(*touchedSprite_).getItem()), point);
}

void ItemInvenNode::processTouchDouble(Vec2 point) {
    BaseInvenSprite* icon = checkInvenAndEquipSprite(point);
    if (!icon) return;

    // The tap is answered alike whether the hero could make the change or not: a refused one shows by the item
    // staying where it was.
    ExItem* item = static_cast<ItemSprite&>(*icon).getItem();
    if (icon->isInEquippedRow()) {
        hero().unequipItem(item, BaseInvenSprite::anySlot, false);
    } else {
        hero().equipItem(item);
    }
    // The item pointer was fetched before the change, and the refresh comes last, because it
    // replaces the icon that was tapped.
    playSound("ui_equip_item");
    spriteRefresh();
}

// Selling, reforging and moving all take their item from here, so the tooltip's sprite decides
// what they act on. A caller that removes the tooltip has to fetch the item beforehand.
ExItem* ItemInvenNode::tooltipItem() const {
    return tooltipSprite_ ? static_cast<ItemSprite&>(*tooltipSprite_).getItem() : nullptr;
}

void ItemInvenNode::setSpriteToolTip(BaseInvenSprite* sprite) {
    // Has to run first: the lines below dereference tooltipItem(), which reads the sprite selected
    // here.
    BaseInvenNode::setSpriteToolTip(sprite);
    const ExItem& item = *tooltipItem();
    setTooltipExtra(place(this, ItemSprite::createPicture(item), fromMiddle(picturePosition), contentZ));
    showItemName(item, *firstNameLabel_, *secondNameLabel_);
    showTooltipLines(item);

    const bool worn = hero().inventory.wears(&item);
    equipButton_->setString(localized(worn ? "g_bUnequip" : "g_bEquip"));
    // Taking an item off needs room in the bag, so the button is disabled only for a worn item
    // when the bag is full.
    equipButton_->setEnabled(!worn || !hero().checkInventoryFull());
}

void ItemInvenNode::showTooltipLines(const ExItem& item) {
    const Global::Type language = GlobalString::get().getGlobalType();
    const float size = language == Global::ja || language == Global::en ? 22 : 24;

    tooltipNode_->removeAllChildren();
    float cursor = linesTop - wellInset;
    for (const ItemTooltipLine& line : describeItem(item, hero().inventory)) {
        if (line.beginsSet) cursor -= setGap;
        const LabelStyle style{.size = size, .color = line.color, .box = {lineWidth, 0}, .align = TextHAlignment::left};
        cursor = TooltipPane::stack(addLabel(tooltipNode_, line.text, {}, style), lineX, cursor) - lineGap;
    }
    // After the loop the cursor is one gap below the last line, so a full scroll leaves that much
    // space under the text.
    tooltipPane_->allowScrollingTo(cursor);
}

void ItemInvenNode::removeTooltip() {
    // The base does not know this page's lines and name labels, so they are emptied here.
    BaseInvenNode::removeTooltip();
    tooltipNode_->removeAllChildren();
    firstNameLabel_->setString("");
    secondNameLabel_->setString("");
}

}  // namespace dusk
