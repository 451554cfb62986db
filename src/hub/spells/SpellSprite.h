#pragma once

#include "hub/inventory/BaseInvenSprite.h"

namespace dusk {

class BitmapLabel;
struct BaseSkill;
struct HeroSkill;

/// The icon of an entry of the spell book, with its level and mana cost and grey until it is learned; or an empty slot.
///
/// Talents take their spells out of the book and put them back at any time, so the icon holds no pointer to its entry
/// but looks it up. While the entry is gone, it refuses every request.
class SpellSprite : public BaseInvenSprite {
public:
    static constexpr float equippedScale = 0.9f;

    static SpellSprite* create(const HeroSkill* spell);
    /// An empty slot of the equipped row.
    static SpellSprite* create(int order);

    /// Null for a slot, and for a spell that has left the book.
    HeroSkill* getSpell() const;
    const BaseSkill* getSkill() const { return skill_; }
    void refreshSpellSprite();
    /// Shows the mark when the hero can pay for the spell's next rank, and answers whether it does.
    bool refreshUpgradeMark();

    void setPositionByTypeAndOrder(InvenType type, int order) override;
    const void* getSpriteData() const override { return getSpell(); }
    bool equipSprite(int slot) override;
    bool unequipSprite(int slot) override;
    bool swapSprite(BaseInvenSprite* other) override;

private:
    void initWithBaseSkill(const HeroSkill* spell);
    void initWithMakeSlot(int order);

    const BaseSkill* skill_ = nullptr;
    int earlierEntries_ = 0;  ///< of the same skill: a talent may grant one that the table lists too
    RefPtr<Sprite> equippedMark_;
    RefPtr<Sprite> upgradeMark_;
    RefPtr<BitmapLabel> manaLabel_;
    RefPtr<BitmapLabel> levelLabel_;
};

}  // namespace dusk
