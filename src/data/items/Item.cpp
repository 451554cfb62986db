/*
 * Holds the items and enchantment groups by name, and spreads the set effects that one item lists
 * over its whole series.
 */
#include "data/items/Item.h"

namespace dusk {

NameMap<Item> Item::allItemMap;
NameMap<EnchantGroup> Item::enchantGroupMap;
std::array<std::array<const Item*, Slot::count>, ItemSerise::max> Item::pItemArray{};

const Item* Item::getItem(std::string_view name) {
    return findByName(allItemMap, name);
}

const EnchantGroup* Item::getEnchantGroup(std::string_view name) {
    return findByName(enchantGroupMap, name);
}

// The first pass counts each series and finds the first item, in name order, that has set effects.
// The second hands out effects and count, so it must wait for the full count: in a series of five,
// all five items end with a setSize of 5.
void Item::calcSetItem() {
    struct Series {
        int itemCount = 0;
        const Item* withSetEffects = nullptr;
    };
    std::array<Series, ItemSerise::max> allSeries;

    for (const auto& [name, item] : allItemMap) {
        Series& series = allSeries[item.series];
        ++series.itemCount;
        // Here setSize only marks an item with set effects; the second pass overwrites it with the
        // count.
        if (item.setSize > 0 && !series.withSetEffects) series.withSetEffects = &item;
    }
    for (auto& [name, item] : allItemMap) {
        const Series& series = allSeries[item.series];
        if (!series.withSetEffects) continue;
        item.setEffects = series.withSetEffects->setEffects;
        item.setSize = series.itemCount;
    }
}

}  // namespace dusk
