#pragma once

#include <vector>

#include "hub/inventory/BaseInvenNode.h"

namespace dusk {

class ConfirmLayer;
class ExItem;
class SellItemLayer;
class TabMenuItem;

/// The items page: the bag in five grid pages, what the hero wears, and selling and reforging the selected item.
class ItemInvenNode : public BaseInvenNode {
public:
    static ItemInvenNode* create(StatusScene* hub) { return createPage<ItemInvenNode>(hub); }
    bool initWithStatusScene(StatusScene* hub);

    void spriteRefresh() override;
    void setSpriteToolTip(BaseInvenSprite* sprite) override;
    void removeTooltip() override;
    void setMenusEnabled(bool enabled) override;

    /// Before `processTouchMoved`: dragging an item over a page tab turns to that page.
    void processDragInvenPageChange(Vec2 point);
    /// Letting go over a page tab moves the item to that page.
    void processTouchEnded(Vec2 point) override;
    void processSpriteDragUpdate(float dt) override;
    void cancelTouch() override;

    void decideReforge() override;

private:
    // ItemInvenNode.cpp
    void addSlots();
    void addPageTabs();
    void addTooltipParts();
    void removeAllItemSprite();
    void selectPage(int page);
    void changeInvenPage(int page);
    /// The grid page whose tab the dragged icon is over, or `noPage`.
    int checkPageTab(Vec2 point) const;
    void stopHovering();
    bool moveItem(int page);
    bool dragStart(Vec2 point) override;
    void processTouchDouble(Vec2 point) override;
    /// Null without a tooltip.
    ExItem* tooltipItem() const;
    void showTooltipLines(const ExItem& item);

    // ItemSelling.cpp
    void addSaleControls();
    void refreshSellAllButton();
    void toggleSellLayer();
    void toggleSellAllLayer();
    void toggleConfirmLayer();
    void sellItem();
    void sellAll();
    void finishSale();

    // ItemReforging.cpp
    void itemReforge(float low, float high) override;
    void setReforgeData() override;

    static constexpr int noPage = -1;

    RefPtr<Menu> pageTabMenu_;
    std::vector<RefPtr<TabMenuItem>> pageTabs_;
    int hoveredPage_ = noPage;
    float hoverSeconds_ = -1;  ///< negative when off

    RefPtr<OutLineLabel> firstNameLabel_;
    RefPtr<OutLineLabel> secondNameLabel_;
    RefPtr<ZoMenuItemImage> equipButton_;
    RefPtr<ZoMenuItemImage> sellAllButton_;
    RefPtr<SellItemLayer> sellLayer_;
    RefPtr<SellItemLayer> sellAllLayer_;
    RefPtr<ConfirmLayer> sellEquippedLayer_;
};

}  // namespace dusk
