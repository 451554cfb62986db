#pragma once

#include "hub/companions/CompanionSprite.h"

namespace dusk {

class ExpdInvenNode;

/// The icon of a companion on the expedition party page, or a place in its row. Drops on it are requests to the page.
class ExpdSprite : public CompanionSprite {
public:
    static ExpdSprite* create(CpHiredMan* companion, ExpdInvenNode* page);
    /// An empty place.
    static ExpdSprite* create(int slot);
    /// A place that the area has no need of.
    static ExpdSprite* createLocked();

    void setPositionByTypeAndOrder(InvenType type, int order) override;
    bool equipSprite(int slot) override;
    bool unequipSprite(int slot) override;
    bool swapSprite(BaseInvenSprite* other) override;

    /// Marks a member of the battle party.
    void refreshEquipMark();
    /// Ticks one who is chosen for this expedition.
    void refreshExpdedEquipMark();

private:
    ExpdInvenNode* page_ = nullptr;
    RefPtr<Sprite> battlePartyMark_;
    RefPtr<Sprite> chosenMark_;
};

}  // namespace dusk
