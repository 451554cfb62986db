#pragma once

#include <string>
#include <vector>

#include "data/stats/StatMap.h"
#include "framework/Layout.h"
#include "hub/inventory/BaseInvenSprite.h"
#include "hub/inventory/TooltipPane.h"

namespace dusk {

class GameObject;
class PopUpLayer;
class ReforgeInfoLayer;
class StatusScene;

/// The base of the hub's inventory pages: icons in a grid and in an equipped row, a tooltip, and the reforge popup.
///
/// The hub hands it the touches. It decides what they mean (select, double tap, drag, drop, scroll) and carries a drop
/// out by asking the dragged icon. After a change it refreshes the page, selects the moved icon and saves; a drop that
/// is refused leaves no trace. Leaving the scene in mid-touch abandons the touch.
class BaseInvenNode : public Node {
public:
    using Sprites = std::vector<RefPtr<BaseInvenSprite>>;

    /// The body of a page's `create`.
    template <class Page>
    static Page* createPage(StatusScene* hub) {
        Page* page = makeAutoreleased<Page>();
        return page->initWithStatusScene(hub) ? page : nullptr;
    }

    using Node::init;
    /// Every page's `initWithStatusScene` begins with this.
    virtual bool init(StatusScene* hub);
    void onExit() override;

    /// Brings every icon in line with the game's state.
    virtual void spriteRefresh() = 0;

    // Touches, in window coordinates

    void processTouchBegan(Vec2 point);
    virtual void processTouchMoved(Vec2 point);
    virtual void processTouchEnded(Vec2 point);
    /// Every frame: resting on an icon starts a drag too.
    virtual void processSpriteDragUpdate(float dt);
    /// Ends the touch, if there is one, without dropping anything.
    virtual void cancelTouch();
    Vec2 getLastTouch() const { return lastTouch_; }
    bool isDragging() const { return dragCopy_ != nullptr; }
    /// For the hub, while a popup is open. Switching off cancels the touch. A page adds its other menus.
    virtual void setMenusEnabled(bool enabled);

    // Finding icons and slots. Each answers null when there is none.

    BaseInvenSprite* checkEquipSprite(Vec2 point) const;
    BaseInvenSprite* checkInvenSprite(Vec2 point) const;
    BaseInvenSprite* checkInvenAndEquipSprite(Vec2 point) const;
    /// A slot on which an icon stands does not count.
    BaseInvenSprite* checkEquipSlot(Vec2 point) const;
    virtual BaseInvenSprite* checkInvenSlot(Vec2 point) const;
    BaseInvenSprite* checkSlot(Vec2 point) const;
    BaseInvenSprite* getInvenSpriteBySlotIdx(int order) const;
    BaseInvenSprite* getEquipSpriteBySlotIdx(int order) const;
    BaseInvenSprite* getInvenSprite(const void* data) const;
    BaseInvenSprite* getEquipSprite(const void* data) const;
    static bool checkTooltipDragZone(Vec2 point);
    static bool checkInvenZone(Vec2 point);

    // Changes. Each answers whether the icon agreed.

    bool swapSpriteData(BaseInvenSprite* sprite, BaseInvenSprite* other);
    bool equipSpriteData(BaseInvenSprite* sprite, int slot);
    bool unequipSpriteData(BaseInvenSprite* sprite, int slot);
    /// The tooltip's equip button.
    void equipToggle();

    // The tooltip

    /// Selects an icon, which must not be null. Overrides call the base and fill the tooltip.
    virtual void setSpriteToolTip(BaseInvenSprite* sprite);
    virtual void removeTooltip();
    BaseInvenSprite* getTooltipSprite() const { return tooltipSprite_; }
    TooltipPane* getTooltipPane() const { return tooltipPane_; }

    // Reforging

    /// Opens or closes the popup. The first time it explains itself, and it asks before it throws a roll away.
    virtual void toggleReforgeInfoLayer();
    /// Pay for a roll, or raise the hub's warning.
    void clickCashReforge();
    void clickGoldReforge();
    /// The apply button. Overrides call the base, apply the pending result and call `finishReforge`.
    virtual void decideReforge();
    ReforgeInfoLayer* getReforgeLayer() const { return reforgeLayer_; }

protected:
    static constexpr int contentZ = 2;
    static constexpr int popupZ = 3001;

    static GameObject& hero();
    static void save();
    /// The point that far right of the window's middle, at that height.
    static Vec2 fromMiddle(float x, float y) { return {winCenter().x + x, y}; }
    static Vec2 fromMiddle(Vec2 offset) { return fromMiddle(offset.x, offset.y); }

    /// Adds the page's picture at the window's centre, with the two side pieces on it.
    Sprite* addBackdrop(const std::string& frame, int z = 0);
    /// Places an icon and adds it to its list: a grid icon goes into the left container, any other onto the page.
    void addIcon(BaseInvenSprite* icon, InvenType type, int order, int z = 0);
    /// The same for an empty slot.
    void addSlot(BaseInvenSprite* slot, InvenType type, int order, int z = 0);
    /// Takes the sprites off the page and empties the list. A touch, drag or tooltip that is about one of them ends.
    void removeSprites(Sprites& sprites);
    /// Selects the icon of that data, on the given side if it has one there. Without any, nothing happens.
    void selectData(const void* data, InvenType preferredSide);
    /// Replaces the node that is shown and hidden with the tooltip. The caller has added it to its parent.
    void setTooltipExtra(Node* extra);

    /// Answers whether the touched icon may be dragged; if so it has called `beginDrag`. The base only turns the
    /// highlights off.
    virtual bool dragStart(Vec2 point);
    /// Dims the touched icon and lets its copy follow the finger. Answers true.
    bool beginDrag(BaseInvenSprite* copy, Vec2 point);
    virtual void processTouchDouble(Vec2 /*point*/) {}
    /// Runs when an icon has been let go and made opaque, for pages on which some rest half transparent.
    virtual void checkUseOpacity(BaseInvenSprite* /*sprite*/) {}
    /// The point of the dragged icon that counts for hovering: a little above the finger.
    static Vec2 hoverPoint(Vec2 finger);

    /// A roll was paid for, between these fractions of the range. Overrides roll and call `showRoll`.
    virtual void itemReforge(float /*low*/, float /*high*/) {}
    /// Fills the reforge popup for the tooltip's icon.
    virtual void setReforgeData() {}
    /// Makes the values the pending result, flashes, and refreshes the page, the popup and the hub's money.
    void showRoll(StatMap values);
    /// After a result was applied: refreshes the page and the popup, and saves.
    void finishReforge();

    StatusScene* hub_ = nullptr;
    bool touchEnabled_ = true;
    bool dragEnabled_ = true;
    int gridPage_ = 0;

    RefPtr<Node> leftContainer_;
    Sprites invenSprites_;
    Sprites equipSprites_;
    Sprites invenSlots_;
    Sprites equipSlots_;
    RefPtr<BaseInvenSprite> touchedSprite_;

    RefPtr<BaseInvenSprite> tooltipSprite_;
    RefPtr<TooltipPane> tooltipPane_;
    RefPtr<Node> tooltipNode_;  ///< the pane's content
    RefPtr<Node> tooltipExtra_;
    RefPtr<OutLineLabel> infoLabel_;  ///< shown while there is no tooltip
    RefPtr<Menu> pageMenu_;           ///< shown with the tooltip; a page that has one makes it
    RefPtr<Menu> tooltipMenu_;        ///< for buttons that need no selection
    RefPtr<ReforgeInfoLayer> reforgeLayer_;

private:
    void putOnPage(BaseInvenSprite* sprite, InvenType type, int order, int z);
    void showTooltip(bool shown);
    void detectDoubleTap(Vec2 point);
    void touchIconAt(Vec2 point);
    void setDragOnSpritePosition(Vec2 point);
    void setHoverTarget(BaseInvenSprite* target);
    void dropEquipped(BaseInvenSprite* sprite, Vec2 point);
    void dropFromGrid(BaseInvenSprite* sprite, Vec2 point);
    void finishChange(const void* data, InvenType side);
    void endDrag();
    void releaseTouchedSprite();
    void turnOnSpriteIconGlass(const void* data);
    void turnOffAllIconGlass();
    void enableOwnMenus(bool enabled);

    Vec2 firstTap_;
    Vec2 touchStart_;
    Vec2 lastTouch_;
    float holdSeconds_ = -1;  ///< negative when off
    bool tooltipDragging_ = false;
    bool menusEnabled_ = true;  ///< as the hub last said
    RefPtr<BaseInvenSprite> dragCopy_;
    RefPtr<BaseInvenSprite> hoverTarget_;
};

}  // namespace dusk
