#pragma once

#include <string>
#include <vector>

#include "data/stats/StatMap.h"

namespace dusk {

struct CostumeEffect;
struct InAppData;
struct SkillEffect;

/// One of the hero's costumes, with the bonuses that it has rolled. One that the tables do not define has none.
class CostumeItem {
public:
    CostumeItem(std::string costumeName, bool isBought, bool isWorn, const InAppData* entry);

    /// A fresh value for every bonus, between two fractions of its range; `lockedRoll` for a bonus that the hero is
    /// still too low for. The costume keeps its values.
    StatMap reforgeData(float low, float high) const;
    /// The hero level from which a bonus counts.
    int unlockLevel(Stat::Att attribute) const;
    /// The rolled bonuses that count for a hero of that level.
    StatMap activeBonuses(int heroLevel) const;

    std::string name;
    std::string effectKey;
    bool bought;
    bool worn;
    const InAppData* product;
    const CostumeEffect* definition;               ///< Null when the effect key is unknown.
    std::vector<const SkillEffect*> bonusEffects;  ///< None is null.
    StatMap bonusValues;
    int cashReforgePrice;
    int goldReforgePrice;
    int seenBonusCount = 0;  ///< How many bonuses the costumes page last saw unlocked.
};

}  // namespace dusk
