// The hero's spell slots.

#include <algorithm>

#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

constexpr float alwaysSelected = 100;

bool isSpellSlot(int slot) {
    return slot >= 0 && slot < GameObject::spellSlotCount;
}

// True means that the price has already been taken, so whatever could still refuse the purchase
// has to be checked before this.
bool payFor(const BaseSkillRank& rank, GameObject& hero) {
    switch (rank.priceKind) {
        case BaseSkillRank::PriceKind::free: return true;
        case BaseSkillRank::PriceKind::gold: return hero.calcGold(-rank.goldPrice);
        case BaseSkillRank::PriceKind::cash: return hero.calcCash(-rank.cashPrice);
    }
    return false;
}

}  // namespace

bool GameObject::equipSkill(HeroSkill& spell, int slot) {
    if (!spell.owned || !spell.skill) return false;

    if (!isSpellSlot(slot)) {
        if (slot == HeroSkill::withoutSlot) addBaseSkill(spell.skill, alwaysSelected, spell.level);
        if (spell.equippedSlot >= spellSlotCount) return false;
        if (std::ranges::count(spellSlots, &spell) > 0) return true;

        // When no slot is empty, the search ends one past the last slot, and isSpellSlot refuses
        // that number.
        slot = static_cast<int>(std::ranges::find(spellSlots, nullptr) - spellSlots.begin());
        if (!isSpellSlot(slot)) return false;
    }

    // The holder may be this same spell. Its skill is then taken off here and added again below,
    // so that it is not there twice.
    if (HeroSkill* holder = spellSlots[slot]) {
        removeBaseSkill(holder->skill);
        holder->equippedSlot = HeroSkill::noSlot;
    }
    // A spell that comes from another slot leaves that one empty, so it never sits in two.
    std::ranges::replace(spellSlots, &spell, nullptr);
    spellSlots[slot] = &spell;
    spell.equippedSlot = slot;
    addBaseSkill(spell.skill, alwaysSelected, spell.level);
    return true;
}

bool GameObject::unequipSkill(HeroSkill& spell) {
    if (spell.equippedSlot == HeroSkill::withoutSlot) removeBaseSkill(spell.skill);
    if (!isSpellSlot(spell.equippedSlot) || spellSlots[spell.equippedSlot] != &spell) return false;

    spellSlots[spell.equippedSlot] = nullptr;
    spell.equippedSlot = HeroSkill::noSlot;
    removeBaseSkill(spell.skill);
    return true;
}

bool GameObject::upgradeSkill(HeroSkill& spell) {
    // Levels count from 1 and ranks from 0, so ranks[level] is the next rank: a spell at level 2
    // pays for the third. With three ranks, level 3 is the end, and it is refused before any
    // payment.
    if (!spell.skill || spell.level >= std::ssize(spell.skill->ranks)) return false;
    if (!payFor(spell.skill->ranks[spell.level], *this)) return false;

    // The hero's skill is built at a rank, so it is taken off and put on again.
    const int slot = spell.equippedSlot;
    // Unequipping overwrites equippedSlot, which is why the slot was saved above.
    if (slot >= 0) unequipSkill(spell);
    ++spell.level;
    if (slot >= 0) equipSkill(spell, slot);
    return true;
}

// Both spells stay equipped, so their skills are left alone and only the slots they remember are
// corrected. Either slot may be empty.
void GameObject::swapSkill(int slotA, int slotB) {
    if (!isSpellSlot(slotA) || !isSpellSlot(slotB)) return;

    std::swap(spellSlots[slotA], spellSlots[slotB]);
    for (const int slot : {slotA, slotB}) {
        if (spellSlots[slot]) spellSlots[slot]->equippedSlot = slot;
    }
}

}  // namespace dusk
