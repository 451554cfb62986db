/*
 * Turns an item into coloured tooltip lines and splits its name over two labels. The lines come in
 * a fixed order: base values, effects, the set with its bonuses, then the comparison with what is
 * worn in the same slot. The helpers append to one shared list, so the order of the calls is the
 * order on screen. Nothing is kept between calls.
 */
#include "hub/items/ItemTooltipText.h"

#include <fmt/core.h>

#include "data/skills/SkillEffect.h"
#include "data/text/GlobalString.h"
#include "data/text/ValueSetting.h"
#include "framework/widgets/OutLineLabel.h"
#include "state/items/ExItem.h"
#include "world/hero/Inventory.h"

namespace dusk {
namespace {

using Lines = std::vector<ItemTooltipLine>;

constexpr Color3 inactiveColor{127, 127, 127};
constexpr Color3 comparisonTitleColor{128, 213, 244};

// Reads the first rank, so an effect must have at least one.
std::string nameOf(const SkillEffect& effect) {
    return localized(effect.ranks.front().nameId);
}

void addSetLines(Lines& lines, const ExItem& item, int wornPieces) {
    const Color3 activeColor = ItemRank::getItemColor(ItemRank::set_item);
    const std::string name = localized("g_" + ItemSerise::varToStr(item.series));
    lines.push_back({fmt::format("{} ({}/{})", name, wornPieces, item.setSize), activeColor, true});

    // The index is itself the number of pieces a bonus needs, and a null entry means no bonus at
    // that number. With 3 pieces worn, the bonus at index 3 has the set's colour and the one at 4
    // is grey.
    for (int pieces = Item::firstSetEffect; pieces < std::ssize(item.setEffects); ++pieces) {
        const SkillEffect* bonus = item.setEffects[pieces];
        if (!bonus) continue;
        lines.push_back({fmt::format("{}{} {}", pieces, localized("g_set"), nameOf(*bonus)),
                         pieces <= wornPieces ? activeColor : inactiveColor});
    }
}

void addComparisonLines(Lines& lines, const ExItem& item, const ExItem& worn) {
    lines.push_back({" "});
    lines.push_back({localized("g_changeItemStat"), comparisonTitleColor});

    // Joining both maps also brings in a stat that only the worn item has. Just the keys matter
    // here; both values are looked up again below.
    StatMap ofEither = item.baseAttributes;
    ofEither.insert(worn.baseAttributes.begin(), worn.baseAttributes.end());
    for (const auto& [attribute, unused] : ofEither) {
        const float before = worn.baseAttributes.getValue(attribute);
        const float after = item.baseAttributes.getValue(attribute);
        const std::string step = ValueSetting::makeElements(true, attribute, before, after);
        // A step from 10 to 15 is green and one from 15 to 10 red. An empty text adds no line.
        if (!step.empty()) lines.push_back({step, after > before ? colors::green : colors::red});
    }
}

}  // namespace

std::vector<ItemTooltipLine> describeItem(const ExItem& item, const Inventory& inventory) {
    Lines lines;
    for (const auto& [attribute, value] : item.baseAttributes) {
        lines.push_back({ValueSetting::makeElements(true, attribute, value)});
    }
    for (const SkillEffect* effect : item.effects) lines.push_back({nameOf(*effect)});
    if (item.setSize > 0) addSetLines(lines, item, inventory.setPieces[item.series]);

    const ExItem* worn = inventory.equipment()[item.slot];
    // Compared by address: the worn item itself gets no comparison.
    if (worn && worn != &item) addComparisonLines(lines, item, *worn);
    return lines;
}

std::pair<std::string, std::string> seperateItemName(const ExItem& item) {
    switch (GlobalString::get().getGlobalType()) {
        case Global::ko:
        case Global::ja:
        case Global::zhs:
        case Global::zht: return {item.enchantText, item.baseName};
        default: return {item.baseName, item.enchantText};
    }
}

void showItemName(const ExItem& item, OutLineLabel& first, OutLineLabel& second) {
    const auto [firstPart, secondPart] = seperateItemName(item);
    first.setString(firstPart);
    second.setString(secondPart);
    first.setColor(ItemRank::getItemColor(item.rank));
    second.setColor(ItemRank::getItemColor(item.rank));
}

}  // namespace dusk
