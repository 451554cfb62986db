// The hero's costumes.

#include <algorithm>

#include "data/skills/SkillEffect.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

/// These bonuses are factors, whose base part is already 1.
bool isFactor(Stat::Att attribute) {
    // This depends on the order of the enumeration: an attribute placed between these two is
    // treated as a factor.
    return attribute >= Stat::CostumeMagicReduce_new && attribute <= Stat::CostumeLifeRegen_new;
}

// The pointer leads into the vector, so it lasts only until the vector grows or shrinks.
CostumeItem* costumeAt(std::vector<CostumeItem>& costumes, int index) {
    return index >= 0 && index < std::ssize(costumes) ? &costumes[index] : nullptr;
}

}  // namespace

int GameObject::getEquippedCostumeIdx() const {
    const auto worn = std::ranges::find_if(costumes, &CostumeItem::worn);
    return worn == costumes.end() ? noCostume : static_cast<int>(worn - costumes.begin());
}

// No price is taken here; false means a bad index or a costume already bought.
bool GameObject::purchaseCostume(int index) {
    CostumeItem* costume = costumeAt(costumes, index);
    if (!costume || costume->bought) return false;

    costume->bought = true;
    return true;
}

bool GameObject::equipCostume(int index) {
    CostumeItem* costume = costumeAt(costumes, index);
    if (!costume || !costume->bought || costume->worn) return false;

    // Only one is ever worn, but every worn one comes off.
    for (int other = 0; other < std::ssize(costumes); ++other) {
        // This has to come before the new costume's effects: taking one off sets its attributes'
        // added parts to 0, which would wipe any bonus that both share.
        if (costumes[other].worn) unequipCostume(other);
    }
    costume->worn = true;
    addCostumeEffect(*costume);
    return true;
}

bool GameObject::unequipCostume(int index) {
    CostumeItem* costume = costumeAt(costumes, index);
    if (!costume || !costume->bought || !costume->worn) return false;

    costume->worn = false;
    // The added part is set to 0 instead of being reduced, which brings a factor back to its base
    // of 1.
    for (const auto& [attribute, value] : costume->activeBonuses(level())) setStatValue(attribute, ValuesType::add, 0);
    for (const SkillEffect* effect : costume->bonusEffects) removeCpEffectAndDelete(&effect->ranks.front());
    updateExEffects();
    return true;
}

void GameObject::addCostumeEffect(const CostumeItem& costume) {
    for (const auto& [attribute, value] : costume.activeBonuses(level())) {
        // A factor of 1.2 is stored as an added 0.2, which with the base of 1 makes 1.2 again.
        setStatValue(attribute, ValuesType::add, isFactor(attribute) ? value - 1 : value);
    }
    for (const SkillEffect* effect : costume.bonusEffects) addCpEffectAndActivate(&effect->ranks.front());
    updateExEffects();
}

}  // namespace dusk
