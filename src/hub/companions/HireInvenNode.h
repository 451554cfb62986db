#pragma once

#include "hub/inventory/BaseInvenNode.h"

namespace dusk {

class CpHiredMan;
class HireSprite;
class UpgradeConfirmLayer;

/// The companions page: every companion of the game in the grid, and the battle party in the row. Here the player hires
/// them, places them, buys party slots and reforges their bonuses. What cannot be paid changes nothing.
class HireInvenNode : public BaseInvenNode {
public:
    static HireInvenNode* create(StatusScene* hub) { return createPage<HireInvenNode>(hub); }
    bool initWithStatusScene(StatusScene* hub);

    void spriteRefresh() override;
    void setMenusEnabled(bool enabled) override;
    /// Shows that gridful of companions. No button asks for this while they all fit on the first.
    void selectPage(int page);

    // HireTooltip.cpp
    void setSpriteToolTip(BaseInvenSprite* sprite) override;

    // HireReforging.cpp
    void toggleReforgeInfoLayer() override;
    void decideReforge() override;

private:
    static HireSprite& asHire(BaseInvenSprite* sprite);
    /// Null while there is no tooltip.
    CpHiredMan* tooltipCompanion() const;

    void addGrid();
    void changeInvenPage(int page);
    void removeAllEquippedHireSprite() { removeSprites(equipSprites_); }
    bool dragStart(Vec2 point) override;
    void processTouchDouble(Vec2 point) override;
    void checkUseOpacity(BaseInvenSprite* sprite) override;
    void buyHiredMan();

    void addPartySlots();
    /// In cash.
    static int checkPriceLockSlot();
    void toggleBuyHireSlotConfirmLayer();
    void unlockHireSlot();

    // HireTooltip.cpp
    void addRightPanel();
    void showHeading(CpHiredMan& companion);
    void showDetails(const CpHiredMan& companion);
    void showButtons(const CpHiredMan& companion);

    // HireReforging.cpp
    /// How many of its reforge lines the hero's level has opened.
    static int findReforgeAmount(const CpHiredMan& companion);
    /// Counts every open line of the hired companions as seen.
    static void checkReforgeAmount();
    void markNewReforgeLines();
    void itemReforge(float low, float high) override;
    void setReforgeData() override;

    RefPtr<Sprite> rightPanel_;
    RefPtr<ZoMenuItemImage> equipButton_;
    RefPtr<ZoMenuItemImage> buyButton_;
    RefPtr<ZoMenuItemImage> reforgeButton_;
    RefPtr<Menu> lockMenu_;  ///< its buttons are tagged with their slots
    RefPtr<UpgradeConfirmLayer> unlockLayer_;
};

}  // namespace dusk
