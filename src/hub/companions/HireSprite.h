#pragma once

#include "hub/companions/CompanionSprite.h"

namespace dusk {

/// The icon of a companion on the companions page, or an empty slot of the battle party. Drops on it are requests to
/// `HiredManManager`. The battle uses it as a picture.
class HireSprite : public CompanionSprite {
public:
    static HireSprite* create(CpHiredMan* companion);
    /// An empty party slot.
    static HireSprite* create(int slotIndex);
    /// The HUD's small portrait, which has no marks to refresh.
    static HireSprite* createWithStageHiredMan(CpHiredMan* companion);
    static Vec2 partyPosition(int slot);

    void setPositionByTypeAndOrder(InvenType type, int order) override;
    bool equipSprite(int slot) override;
    bool unequipSprite(int slot) override;
    bool swapSprite(BaseInvenSprite* other) override;
    /// The upgrade mark makes room for the expedition mark, which stands where it does.
    void refreshLeaveExpdMark() override;

    /// Ticks a member of the battle party.
    void refreshEquipMark();
    /// The upgrade mark says that a new reforge line waits to be seen. Refreshing it takes it off.
    void showUpgradeMark();
    void refreshUpgradeMark();
    bool hasUpgradeMark() const { return upgradeMark_ && upgradeMark_->isVisible(); }

private:
    RefPtr<Sprite> equipMark_;
    RefPtr<Sprite> upgradeMark_;
};

}  // namespace dusk
