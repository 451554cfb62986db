#pragma once

#include <array>
#include <string>

#include "data/NameMap.h"
#include "data/words/ItemWords.h"

namespace dusk {

struct Item;

/// The odds by which a drop, reward or shop box draws its item: a row of "ItemGroup.csv".
struct ItemGroup {
    static constexpr int maxLevel = 60;
    static constexpr int cashPackCount = 5;

    /// The groups of one purpose, by level.
    class ByLevel {
    public:
        /// Null for a level that has no group, also one outside the table.
        const ItemGroup* operator[](int level) const { return holds(level) ? groups_[level] : nullptr; }
        /// False, and nothing changes, for a level outside the table.
        bool set(int level, const ItemGroup* group);

    private:
        static bool holds(int level) { return level >= 0 && level <= maxLevel; }

        std::array<const ItemGroup*, maxLevel + 1> groups_{};
    };

    std::string name;
    int groupNumber = 0;  ///< The level of the items that it yields.
    std::array<float, ItemSerise::max> seriesProbabilities{};
    std::array<float, Slot::count> slotProbabilities{};

    /// Draws a series, then a slot. Null when a draw falls beyond the odds or there is no such item.
    const Item* getProbItem() const;

    /// Null when there is no such group.
    static const ItemGroup* getItemGroup(std::string_view name);

    static NameMap<ItemGroup> allItemGroupMap;
    static ByLevel fieldDropGroup;
    static ByLevel stageChioceGroup;
    static ByLevel dungeonDropGroup;
    static ByLevel cashBoxGroup;
    static ByLevel timeItemGroup;
    /// By pack number - 1, then slot.
    static std::array<std::array<const ItemGroup*, Slot::count>, cashPackCount> cashItemGroup;
};

}  // namespace dusk
