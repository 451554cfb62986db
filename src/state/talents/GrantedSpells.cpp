/*
 * Swaps the spells that talents grant when the chosen ranks change, and keeps them in their slots
 * where possible. Earlier grants are first removed and their slots noted, then the new ones are
 * appended and given those slots, and new spells are equipped last.
 */
#include "state/talents/GrantedSpells.h"

#include <algorithm>

#include "data/skills/HeroSkill.h"
#include "world/World.h"

namespace dusk {
namespace {

using Ranks = std::vector<TalentItem*>;

/// Grants are appended to the book, so the last entry is theirs even where the table lists the same spell.
std::list<HeroSkill>::iterator findGrant(const BaseSkill* skill) {
    auto& book = HeroSkill::heroSkillList;
    const auto found = std::ranges::find(book.rbegin(), book.rend(), skill, &HeroSkill::skill);
    // `base()` of a reverse iterator is one element further on, hence the step back.
    return found == book.rend() ? book.end() : std::prev(found.base());
}

/// Takes a granted spell out of the book, and answers the slot that it had.
int revoke(const BaseSkill* skill, GameObject* hero) {
    const auto entry = findGrant(skill);
    if (entry == HeroSkill::heroSkillList.end()) return HeroSkill::noSlot;

    const int slot = entry->equippedSlot;
    if (hero) {
        hero->unequipSkill(*entry);
        // The hero's slots point at book entries, so they must be cleared before the entry is
        // erased.
        std::ranges::replace(hero->spellSlots, &*entry, nullptr);
    }
    HeroSkill::heroSkillList.erase(entry);
    return slot;
}

}  // namespace

void replaceGrantedSpells(const Ranks& earlier, const Ranks& now) {
    GameObject* hero = World::get()->hero;

    std::map<const BaseSkill*, int> earlierSlots;
    for (const TalentItem* rank : earlier) {
        if (const BaseSkill* skill = rank->grantedSkill()) earlierSlots[skill] = revoke(skill, hero);
    }

    std::vector<HeroSkill*> newSpells;
    for (const TalentItem* rank : now) {
        const BaseSkill* skill = rank->grantedSkill();
        if (!skill) continue;

        // A list does not move its elements, so pointers to this spell survive later additions.
        HeroSkill& spell = HeroSkill::heroSkillList.emplace_back(HeroSkill{.skill = skill, .owned = true});
        if (!hero) continue;

        const TalentItem* predecessor = findInCell(earlier, *rank);
        // A rank in the same cell passes its slot on, even if its spell was another. Null is never
        // a key of the map, so no predecessor means no match.
        auto handedOn = earlierSlots.find(predecessor ? predecessor->grantedSkill() : nullptr);
        if (handedOn == earlierSlots.end()) handedOn = earlierSlots.find(skill);
        if (handedOn != earlierSlots.end() && handedOn->second >= 0) hero->equipSkill(spell, handedOn->second);
        if (!earlierSlots.contains(skill)) newSpells.push_back(&spell);
    }

    // Runs after all slots are handed on, so that a new spell cannot take one meant for another.
    for (HeroSkill* spell : newSpells) {
        if (spell->equippedSlot == HeroSkill::noSlot) hero->equipSkill(*spell, HeroSkill::noSlot);
    }
}

const TalentItem* findInCell(const Ranks& ranks, const TalentItem& other) {
    const auto found = std::ranges::find_if(
        ranks, [&](const TalentItem* rank) { return rank->row == other.row && rank->column == other.column; });
    return found == ranks.end() ? nullptr : *found;
}

}  // namespace dusk
