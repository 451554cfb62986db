#pragma once

#include <string>
#include <vector>

#include "data/stats/StatMap.h"
#include "data/words/ItemWords.h"

namespace dusk {

struct SkillEffect;

/// One enchantment that an item can roll: a row of "ItemReference.csv".
struct EnchantReference {
    std::string name;  ///< The enchantment's word, as the table spells it.
    Enchant::Type enchant = Enchant::none;
    int rollCount = 0;  ///< How many of the attributes an item gets.
    std::map<Stat::Att, ValueRange> ranges;
    std::vector<Stat::Att> attributeOrder;  ///< The keys of `ranges`, in column order.
    std::vector<const SkillEffect*> effects;
};

/// The enchantments of which an item rolls one.
struct EnchantGroup {
    std::string name;
    std::vector<EnchantReference> references;  ///< Never empty in a loaded group.

    /// The first reference with that enchantment, or null.
    const EnchantReference* getEnchantReference(Enchant::Type enchant) const;
    const EnchantReference* getEnchantReference(std::string_view word) const;
};

}  // namespace dusk
