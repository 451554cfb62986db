#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace dusk {

class ExItem;
class Inventory;
class OutLineLabel;

struct ItemTooltipLine {
    std::string text;
    Color3 color = colors::white;
    bool beginsSet = false;  ///< has a gap above it
};

/// The item's values and effects, its set with the bonuses that the worn pieces earn, and what wearing it in place of
/// the worn item would change.
std::vector<ItemTooltipLine> describeItem(const ExItem& item, const Inventory& inventory);

/// The item's own name and that of its enchantment, in the order in which the current language reads them.
std::pair<std::string, std::string> seperateItemName(const ExItem& item);
/// Writes those two in the colour of the item's rank.
void showItemName(const ExItem& item, OutLineLabel& first, OutLineLabel& second);

}  // namespace dusk
