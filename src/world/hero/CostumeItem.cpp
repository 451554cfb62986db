/*
 * Turns a shop entry into a costume whose bonuses can be rolled, stored and filtered by hero
 * level. The definition found at construction drives the rest: which attributes are rolled, in
 * which ranges and from which level they count. Rolling only returns a new map, so a caller has to
 * store it in bonusValues before activeBonuses can see it.
 */
#include "world/hero/CostumeItem.h"

#include "data/shop/CostumeEffect.h"
#include "data/shop/InAppPurchaseManager.h"
#include "data/skills/SkillEffect.h"
#include "data/text/ValueSetting.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "state/Reforge.h"
#include "world/World.h"

namespace dusk {
namespace {

// A reforge that costs 30 cash costs 300 gold.
constexpr double goldPerCash = 10;

float rollBonus(Stat::Att attribute, ValueRange range, float low, float high) {
    // A bonus for which less is better is rolled as the player reads it, so that a high roll is a good one.
    ValueSetting::changeReverseData(range.min, attribute);
    ValueSetting::changeReverseData(range.max, attribute);
    ValueSetting::setReforgeRan(range.min, range.max, low, high);

    float value = range.min + random::unit() * (range.max - range.min);
    ValueSetting::changeReverseData(value, attribute);
    return value;
}

}  // namespace

// The entry must not be null. The definition is looked up with the member effectKey, so effectKey
// has to stay declared before it.
CostumeItem::CostumeItem(std::string costumeName, bool isBought, bool isWorn, const InAppData* entry)
    : name(std::move(costumeName)),
      effectKey(entry->effectKey),
      bought(isBought),
      worn(isWorn),
      product(entry),
      definition(CostumeEffect::getCostumeEffect(effectKey)),
      cashReforgePrice(entry->reforgePrice),
      goldReforgePrice(toInt(entry->reforgePrice * goldPerCash)) {
    if (!definition) return;

    for (const Stat::Att attribute : definition->attributeOrder) {
        bonusEffects.push_back(SkillEffect::getSkillEffect("ie" + Stat::varToStr(attribute)));
    }
    for (const std::string& effect : definition->texts) bonusEffects.push_back(SkillEffect::getSkillEffect(effect));
    // The hero's costume code dereferences these entries without a check.
    std::erase(bonusEffects, nullptr);
}

StatMap CostumeItem::reforgeData(float low, float high) const {
    StatMap roll;
    if (!definition) return roll;

    const int heroLevel = World::get()->hero->level();
    for (const Stat::Att attribute : definition->attributeOrder) {
        const ValueRange range = definition->ranges.at(attribute);
        roll[attribute] = unlockLevel(attribute) > heroLevel ? lockedRoll : rollBonus(attribute, range, low, high);
    }
    return roll;
}

int CostumeItem::unlockLevel(Stat::Att attribute) const {
    return definition && definition->levels.contains(attribute) ? definition->levels.at(attribute) : 0;
}

StatMap CostumeItem::activeBonuses(int heroLevel) const {
    StatMap active;
    for (const auto& [attribute, value] : bonusValues) {
        // A bonus rolled too early stays off even once the level is reached: unlocked at 20 but
        // rolled at 15, it holds lockedRoll until a new roll replaces it.
        if (unlockLevel(attribute) <= heroLevel && !ValueSetting::compareFloat(value, lockedRoll))
            active[attribute] = value;
    }
    return active;
}

}  // namespace dusk
