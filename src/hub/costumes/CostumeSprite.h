#pragma once

#include "hub/inventory/BaseInvenSprite.h"

namespace dusk {

class CostumeItem;

/// The card of one of the hero's costumes. It cannot be dragged, and a drop on it changes nothing.
class CostumeSprite : public BaseInvenSprite {
public:
    static CostumeSprite* create(CostumeItem* costume);
    /// Only the costume's picture, for the tooltip.
    static Sprite* createPicture(const CostumeItem& costume);

    CostumeItem& getCostume() const { return *costume_; }
    /// The costume's place in the hero's list.
    int getIndex() const { return getOrder(); }
    void setPositionByTypeAndOrder(InvenType type, int order) override;
    const void* getSpriteData() const override;

    /// Puts the costume on or takes it off. False when it is not bought.
    bool changeCostume();
    /// Counts its open bonuses as seen, which takes the new-bonus mark off.
    void markBonusesSeen();
    /// How many of its bonuses are open to a hero of that level.
    static int countOpenBonuses(const CostumeItem& costume, int heroLevel);

private:
    void initWithInAppData(CostumeItem* costume);
    int findBeforeEffectCnt() const;

    CostumeItem* costume_ = nullptr;
    RefPtr<Sprite> newBonusMark_;  ///< null when there is nothing new
};

}  // namespace dusk
