// The items page: rolling the selected item's values anew.

#include "data/text/ValueSetting.h"
#include "engine/core/Saturate.h"
#include "hub/items/ItemInvenNode.h"
#include "hub/items/ItemSprite.h"
#include "hub/reforge/ReforgeInfoLayer.h"
#include "state/items/ExItem.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

// Sets the cash price from the gold one: an item worth 1000 gold costs 100 cash to reforge.
constexpr unsigned goldPerCash = 10;

ReforgeLine describeAttribute(const ExItem& item, Stat::Att attribute, const StatMap& rolled) {
    const auto text = [&](float value) { return ValueSetting::makeElements(false, attribute, value); };
    const float current = item.baseAttributes.getValue(attribute);
    auto [low, high] = item.getReforgeValue(attribute);
    ExItem::setDefReforgeRan(low, high);

    ReforgeLine line;
    line.current = ValueSetting::makeElements(true, attribute, current);
    line.goldRange = ReforgeLine::range(text(low), text(high));
    // Cash raises only the lower end. With a range of 10 to 20, a floor of 0.5 would show 15 to
    // 20. clickCashReforge() passes the same floor to the roll.
    line.cashRange = ReforgeLine::range(text(low + ReforgeInfoLayer::cashRollFloor * (high - low)), text(high));
    // Before the first roll the pending result is empty, and the line carries just the current
    // value and the two ranges.
    if (rolled.contains(attribute)) {
        line.rolled = text(rolled.getValue(attribute));
        line.change = ReforgeLine::Change{ValueSetting::compareData(current, rolled.getValue(attribute), attribute)};
    }
    return line;
}

}  // namespace

void ItemInvenNode::setReforgeData() {
    const ExItem* item = tooltipItem();
    if (!item) return;

    reforgeLayer_->setSubject(item->imageName, item->displayName, ItemRank::getItemColor(item->rank));
    ItemSprite::addSubIcon(reforgeLayer_->getPicture(), *item);
    reforgeLayer_->setPrices(toInt(static_cast<double>(item->price)), static_cast<int>(item->price / goldPerCash));

    std::vector<ReforgeLine> lines;
    for (const auto& [attribute, value] : item->baseAttributes) {
        lines.push_back(describeAttribute(*item, attribute, reforgeLayer_->getPendingResult()));
    }
    reforgeLayer_->showLines(lines);
}

// The bounds are shares of each range, from 0 to 1 for gold. The roll is only shown; the item
// keeps its values until decideReforge().
void ItemInvenNode::itemReforge(float low, float high) {
    if (const ExItem* item = tooltipItem()) showRoll(item->reforgeData(low, high));
}

void ItemInvenNode::decideReforge() {
    ExItem* item = tooltipItem();
    if (!item || reforgeLayer_->getPendingResult().empty()) return;

    BaseInvenNode::decideReforge();
    const bool worn = hero().inventory.wears(item);
    // A worn item's effect is taken off with the old values and put back with the new. For a value
    // going from 10 to 15, assigning first would take off 15 where 10 had been added.
    if (worn) hero().removeItemEffect(item, false);
    // Replaces the whole map, so an attribute absent from the roll would be gone from the item.
    item->baseAttributes = reforgeLayer_->getPendingResult();
    if (worn) hero().addItemEffect(item, false);
    finishReforge();
}

}  // namespace dusk
