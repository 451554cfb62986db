#pragma once

#include <string>
#include <vector>

#include "data/NameMap.h"
#include "data/stats/StatMap.h"

namespace dusk {

/// The bonuses of a costume, from "CostumeEffect.csv".
struct CostumeEffect {
    std::string name;
    std::vector<Stat::Att> attributeOrder;  ///< The rolled bonuses; each has a range.
    std::map<Stat::Att, ValueRange> ranges;
    std::map<Stat::Att, int> levels;  ///< The hero level that unlocks each.
    std::vector<std::string> texts;   ///< The fixed bonuses: names of effects.

    /// Null when there is no such costume.
    static const CostumeEffect* getCostumeEffect(std::string_view name);
    static NameMap<CostumeEffect> allCostumeEffectMap;
};

}  // namespace dusk
