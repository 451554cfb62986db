#pragma once

#include <array>

#include "data/words/ExpeditionWords.h"
#include "hub/inventory/BaseInvenNode.h"

namespace dusk {

class CpExpdArea;
class ExpdPanel;
class CpHiredMan;
class ExpdSynergyLayer;
class ExpdWarningLayer;
struct HiredMan;

/// The page on which the party of an expedition is put together and sent off.
///
/// The choice lasts only while the page is open: it becomes the area's party at the start, and is dropped otherwise.
class ExpdInvenNode : public BaseInvenNode {
public:
    static ExpdInvenNode* create(StatusScene* hub) { return createPage<ExpdInvenNode>(hub); }
    bool initWithStatusScene(StatusScene* hub);

    /// Begins an empty party for that area.
    void setExpdNodeData(CpExpdArea& area);
    /// The expedition area that the panel shows; null once it is no longer among the areas.
    static CpExpdArea* findAreaWithPanel(const ExpdPanel& panel);
    /// For the hub, when the player leaves the page: nobody is chosen any more.
    void returnMainScene();
    /// However the page is left, by its back button or with the whole hub, a party that was not sent off is let go.
    void onExit() override;
    void spriteRefresh() override;
    void setMenusEnabled(bool enabled) override;

    /// Chooses a hired companion that is at home, in place of whoever has the slot. Any number that is no slot stands
    /// for the first empty one. Both answer false, and change nothing, when they are refused.
    bool equip(int slot, CpHiredMan* companion);
    bool unequip(CpHiredMan* companion);
    void swap(int slotA, int slotB);

private:
    bool isSlot(int slot) const { return slot >= 0 && slot < std::ssize(party_); }
    void seat(CpHiredMan* companion, int slot);
    void addSameButtCnt(const HiredMan& companion);
    void subSameSynergyCnt(const HiredMan& companion);

    void addGrid();
    void addLabels();
    void addButtons();
    void showArea();
    void refreshPartyRow();
    void refreshSynergyLabels();
    void removeAllExpdSprite();
    /// The start button works only for a complete party.
    void EnableOnCheckHmCnt();

    bool dragStart(Vec2 point) override;
    void processTouchDouble(Vec2 point) override;
    void checkUseOpacity(BaseInvenSprite* sprite) override;

    void toggleExpdSynergyLayer();
    void toggleEquipHiredLayer();
    /// The start button: asks first if the battle party would lose members.
    void checkEquipHired();
    void startExpd();

    CpExpdArea* area_ = nullptr;
    std::vector<CpHiredMan*> party_;  ///< a place for each companion needed; null while it is empty
    std::array<int, Expd::count> traitCounts_{};

    Sprites lockSprites_;
    RefPtr<OutLineLabel> nameLabel_;
    RefPtr<OutLineLabel> durationLabel_;
    RefPtr<OutLineLabel> synergyTotalLabel_;
    RefPtr<Menu> menu_;
    RefPtr<ZoMenuItemImage> synergyButton_;
    std::vector<RefPtr<OutLineLabel>> synergyLabels_;
    RefPtr<ZoMenuItemImage> startButton_;
    RefPtr<ExpdSynergyLayer> synergyLayer_;
    RefPtr<ExpdWarningLayer> warningLayer_;
};

}  // namespace dusk
