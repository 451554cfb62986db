#pragma once

#include <list>

namespace dusk {

struct BaseSkill;

/// One entry of the hero's spell book: a row of "HeroSkill.csv", or a spell granted by a talent.
struct HeroSkill {
    static constexpr int noSlot = -1;
    static constexpr int withoutSlot = 999;  ///< Equipped, but takes none of the spell slots.

    const BaseSkill* skill = nullptr;  ///< Null when the table names a skill that does not exist.
    unsigned requiredLevel = 1;
    int defaultSlot = noSlot;

    // These change during play and are saved with the slot.
    bool owned = false;
    int level = 1;  ///< The rank in use, from 1.
    int equippedSlot = noSlot;

    /// The first entry of that skill, or null.
    static HeroSkill* getHeroSkill(const BaseSkill* skill);
    /// Puts every entry back to a new game's state. The caller empties the hero's spell slots
    /// (`GameObject::resetEquippedSkill`), which this layer cannot reach.
    static void resetEquippedIdx();

    /// In table order. A list, because spell slots and rewards point at entries while talents add and remove others.
    static std::list<HeroSkill> heroSkillList;
};

}  // namespace dusk
