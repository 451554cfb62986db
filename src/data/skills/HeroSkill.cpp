/*
 * Searches the spell book and resets its progress in place, so pointers to entries stay valid.
 */
#include "data/skills/HeroSkill.h"

namespace dusk {

std::list<HeroSkill> HeroSkill::heroSkillList;

HeroSkill* HeroSkill::getHeroSkill(const BaseSkill* skill) {
    for (HeroSkill& entry : heroSkillList) {
        // Entries with an unknown skill hold null, so a null argument must not match them.
        if (skill && entry.skill == skill) return &entry;
    }
    return nullptr;
}

void HeroSkill::resetEquippedIdx() {
    for (HeroSkill& entry : heroSkillList) {
        entry.owned = entry.defaultSlot >= 0;
        entry.level = 1;
        entry.equippedSlot = entry.owned ? entry.defaultSlot : noSlot;
    }
}

}  // namespace dusk
