/*
 * Draws an item in two independent steps, first a series and then a slot, and looks the pair up in
 * Item::pItemArray. It also holds the groups by name, and by level for each purpose.
 */
#include "data/items/ItemGroup.h"

#include <optional>
#include <span>

#include "data/items/Item.h"
#include "engine/core/Random.h"

namespace dusk {
namespace {

std::optional<std::size_t> drawIndex(std::span<const float> probabilities) {
    const float draw = random::unit();
    float sum = 0;
    for (std::size_t i = 0; i < probabilities.size(); ++i) {
        sum += probabilities[i];
        // Strictly greater, so that an entry with odds of 0 cannot be drawn, even by a draw of 0.
        if (sum > draw) return i;
    }
    return std::nullopt;
}

}  // namespace

NameMap<ItemGroup> ItemGroup::allItemGroupMap;
ItemGroup::ByLevel ItemGroup::fieldDropGroup;
ItemGroup::ByLevel ItemGroup::stageChioceGroup;
ItemGroup::ByLevel ItemGroup::dungeonDropGroup;
ItemGroup::ByLevel ItemGroup::cashBoxGroup;
ItemGroup::ByLevel ItemGroup::timeItemGroup;
std::array<std::array<const ItemGroup*, Slot::count>, ItemGroup::cashPackCount> ItemGroup::cashItemGroup{};

bool ItemGroup::ByLevel::set(int level, const ItemGroup* group) {
    if (!holds(level)) return false;
    groups_[level] = group;
    return true;
}

const Item* ItemGroup::getProbItem() const {
    const auto series = drawIndex(seriesProbabilities);
    // Without a series the slot is not drawn.
    if (!series) return nullptr;

    const auto slot = drawIndex(slotProbabilities);
    return slot ? Item::pItemArray[*series][*slot] : nullptr;
}

const ItemGroup* ItemGroup::getItemGroup(std::string_view name) {
    return findByName(allItemGroupMap, name);
}

}  // namespace dusk
