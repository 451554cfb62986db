// Experience and levels.

#include <cmath>

#include "data/stats/Coefficient.h"
#include "engine/core/Saturate.h"
#include "platform/QuorvelManager.h"
#include "state/companions/HiredManManager.h"
#include "state/save/GameDataManager.h"
#include "world/GameObject.h"

namespace dusk {

namespace {

/// A foe this many levels below still gives full experience; each further level takes a quarter off.
constexpr float fullExpLevelGap = 2;
constexpr float lossPerLevel = 0.25f;

// A gap of 4 levels gives 1 - (4 - 2) * 0.25 = 0.5, and from 6 levels on the share is 0. A
// stronger foe makes the gap negative, and the clamp holds the share at 1.
float shareForLevelGap(float gap) {
    return std::clamp(1 - (std::trunc(gap) - fullExpLevelGap) * lossPerLevel, 0.f, 1.f);
}

}  // namespace

// Adds or takes experience, moves at most one level per call and answers the amount that counted.
// A negative `victimLevel` means that no foe is involved, so neither the level gap nor the bonus
// applies.
float GameObject::calcExp(float amount, int victimLevel) {
    if ((amount > 0 && level() >= maxLevel) || (amount < 0 && level() <= 1)) return 0;
    if (victimLevel >= 0) {
        amount *= shareForLevelGap(stat(Stat::level) - static_cast<float>(victimLevel)) * stat(Stat::bonusExpMod);
    }
    setStat(Stat::exp, stat(Stat::exp) + amount);
    if (amount > 0) raiseCondition(ObjectCondition::expUp, this, this);

    const float exp = stat(Stat::exp);
    if (exp < 0) {
        const int lower = std::max(level() - 1, 1);
        // The debt is taken from the lower level's need: at -20, with 100 needed there, the object
        // lands on 80.
        calcLevelChange(lower, std::trunc(exp + Coefficient::get()[lower][Coefficient::needExp]));
    } else if (exp >= stat(Stat::needExp) && level() < maxLevel) {
        const int higher = level() + 1;
        const float excess = exp - stat(Stat::needExp);
        QuorvelManager::getInstance()->setAchieveSlot(ACHIEVE_TYPE::heroLevel, higher,
                                                      GameDataManager::sharedManager()->getSlotIdx());
        calcLevelChange(higher, higher == maxLevel ? 0 : std::trunc(excess));
        raiseCondition(ObjectCondition::levelUp, this, this);
        // Surplus is lost at the top level, so it is left out of the answer: 30 gained with 10
        // still needed answers 10.
        if (higher == maxLevel) return amount - excess;
    }
    return amount;
}

void GameObject::calcLevelChange(unsigned newLevel, float exp) {
    // Levels outside 1 to `maxLevel` are ignored without any change.
    if (newLevel < 1 || newLevel > maxLevel) return;

    setStat(Stat::level, static_cast<float>(newLevel));
    setStat(Stat::exp, exp);
    applyLevelStats();
    refill();
    sendObserverMessage(ObjectObserver::level, 0);
    // Hired companions are recalculated last, when the new level and its stats are in place.
    for (CpHiredMan& companion : HiredManManager::get().companions()) {
        if (companion.hired) companion.calcReforgeData();
    }
}

}  // namespace dusk
