#pragma once

#include "hub/inventory/BaseInvenNode.h"

namespace dusk {

class CostumeItem;
class CostumeSprite;
class HeroSubTabs;

/// The costumes page, which shares the hero tab with the spells: a card for each costume, to be bought for cash, worn
/// and reforged. Too little cash raises the hub's warning and changes nothing.
class CostumeInvenNode : public BaseInvenNode {
public:
    static CostumeInvenNode* create(StatusScene* hub) { return createPage<CostumeInvenNode>(hub); }
    bool initWithStatusScene(StatusScene* hub);

    void spriteRefresh() override;
    void setMenusEnabled(bool enabled) override;
    void setSpriteToolTip(BaseInvenSprite* sprite) override;
    void toggleReforgeInfoLayer() override;
    void decideReforge() override;

private:
    void addButtons();
    /// Only a bonus that opened with the hero's present level is still news.
    static void countOldBonusesAsSeen();
    void removeAllCostumeSprite() { removeSprites(invenSprites_); }
    bool dragStart(Vec2) override { return false; }

    /// Null while there is no tooltip.
    CostumeSprite* tooltipCard() const;
    void showTooltipLines(const CostumeItem& costume);
    void buyCostume();
    void changeCostume();
    void itemReforge(float low, float high) override;
    void setReforgeData() override;

    RefPtr<HeroSubTabs> subTabs_;
    RefPtr<ZoMenuItemImage> equipButton_;
    RefPtr<ZoMenuItemImage> buyButton_;
    RefPtr<ZoMenuItemImage> reforgeButton_;
};

}  // namespace dusk
