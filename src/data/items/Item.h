#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/NameMap.h"
#include "data/items/EnchantGroup.h"

namespace dusk {

/// The definition of a piece of equipment: a row of "Item.csv".
struct Item {
    static constexpr int setEffectColumns = 6;
    static constexpr int firstSetEffect = 2;

    std::string name;
    std::string textId;
    std::string imageName;
    ItemSerise::Type series = ItemSerise::common;  ///< Always below `ItemSerise::max` in a loaded item.
    int level = 0;
    ItemRank::Type rank = ItemRank::common;
    Slot::Type slot = Slot::none;
    std::vector<const EnchantGroup*> enchantGroups;  ///< Null for a name that is no group.
    StatMap baseAttributes;

    int setSize = 0;  ///< The number of items in its set, or 0.
    /// By the number of pieces worn (2 to 7): the effect that this many add, or null.
    std::array<const SkillEffect*, firstSetEffect + setEffectColumns> setEffects{};

    /// Null when there is no such record.
    static const Item* getItem(std::string_view name);
    static const EnchantGroup* getEnchantGroup(std::string_view name);

    /// Makes a set of every series in which an item lists set effects. Run once, when all items are loaded.
    static void calcSetItem();

    static NameMap<Item> allItemMap;
    static NameMap<EnchantGroup> enchantGroupMap;
    /// By series, then slot; null where there is no item.
    static std::array<std::array<const Item*, Slot::count>, ItemSerise::max> pItemArray;
};

}  // namespace dusk
