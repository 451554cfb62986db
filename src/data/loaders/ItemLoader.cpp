/*
 * Loads enchant references, items and item groups, in that order, into the static tables of Item
 * and ItemGroup. Each reader turns one row into a record, and the lookup tables beside the maps
 * hold pointers to the records in the maps, not to the readers' local copies. Skill effects must
 * be loaded beforehand, because references and items look them up by name at once. A group is also
 * entered in a table chosen by how its name begins.
 */
#include <algorithm>
#include <numeric>

#include "data/items/Item.h"
#include "data/items/ItemGroup.h"
#include "data/loaders/Loading.h"
#include "data/skills/SkillEffect.h"

namespace dusk {
namespace {

/// The attributes of consecutive columns.
constexpr Stat::Att baseStats[] = {Stat::maxLife, Stat::maxMana, Stat::damage, Stat::magical, Stat::physical};
// Order matters here and in the other two arrays: the readers walk the array and the columns side
// by side, so entry i belongs to the first column plus i.
constexpr Stat::Att rolledStats[] = {Stat::speedMod,     Stat::maxLifeMod, Stat::maxManaMod,       Stat::manaRegenMod,
                                     Stat::lifeRegenMod, Stat::hitRate,    Stat::allReduceRate,    Stat::critRate,
                                     Stat::haste,        Stat::coolHaste,  Stat::allDamageProduct, Stat::critProduct};
constexpr Slot::Type slotColumns[] = {Slot::head,   Slot::feet, Slot::chest, Slot::hands,
                                      Slot::weapon, Slot::legs, Slot::finger};

// The fixed numbers follow from the array lengths: five base stats from 3 end before 8, and twelve
// rolled stats from 8 end before 20. A stat added to either array moves all that follows.
struct ReferenceColumn {
    enum { group, enchant, rollCount, firstBaseStat, firstRolledStat = 8, effect = 20, count };
};

// firstBaseStat comes out as 8, so five base stats fill 8 to 12 and the set effects begin at 13.
struct ItemColumn {
    enum {
        name,
        textId,
        series,
        image,
        level,
        rank,
        slot,
        enchantGroups,
        firstBaseStat,
        firstSetEffect = 13,
        count = 19
    };
};

// Series odds fill columns 2 to 12, and the seven slots of slotColumns fill 13 to 19.
struct GroupColumn {
    enum { name, number, firstSeries, firstSlot = 13, count = 20 };
};

void readReference(const TableRow& row) {
    using Column = ReferenceColumn;
    // The first row of a group creates it, and later rows with the same name add their references
    // to it.
    EnchantGroup& group = Item::enchantGroupMap[row.text(Column::group)];
    group.name = row.text(Column::group);

    EnchantReference& reference = group.references.emplace_back();
    reference.name = row.text(Column::enchant);
    reference.enchant = Enchant::strToVar(reference.name);
    reference.rollCount = row.integer(Column::rollCount);

    const auto addRange = [&](Stat::Att attribute, ValueRange range) {
        // A zero at either end means that the enchant lacks the attribute, so a range from 0 to 5
        // is left out as well. attributeOrder keeps the order of the columns for the attributes
        // that ranges holds.
        if (range.min == 0 || range.max == 0) return;
        reference.ranges[attribute] = range;
        reference.attributeOrder.push_back(attribute);
    };
    for (int column = Column::firstBaseStat; const Stat::Att attribute : baseStats) {
        const float value = row.number(column++);
        // A base stat is one number, stored as a range whose ends are equal: 12 becomes 12 to 12.
        addRange(attribute, {value, value});
    }
    for (int column = Column::firstRolledStat; const Stat::Att attribute : rolledStats) {
        if (const auto range = row.range(column, row.text(column))) addRange(attribute, *range);
        // Advances even when the cell gave no range, so that the next attribute still reads its
        // own column.
        ++column;
    }

    if (const std::string& name = row.text(Column::effect); !name.empty()) {
        const SkillEffect* effect =
            orReport(SkillEffect::getSkillEffect(name), "%s 없는 스킬이펙트를 아이템레퍼런스가 가지고 있다", name);
        if (effect) reference.effects.push_back(effect);
    }
}

void readItem(const TableRow& row) {
    using Column = ItemColumn;
    Item item{
        .name = row.text(Column::name),
        .textId = row.text(Column::textId),
        .imageName = row.text(Column::image),
        .series = ItemSerise::strToVar(row.text(Column::series)),
        .level = row.integer(Column::level),
        .rank = ItemRank::strToVar(row.text(Column::rank)),
        .slot = Slot::strToVar(row.text(Column::slot)),
    };
    // max marks an unknown series and is no index for pItemArray, so the row is dropped before
    // anything is stored.
    if (item.series == ItemSerise::max) return row.report(Column::series, "not a series", row.text(Column::series));

    for (const std::string& name : row.list(Column::enchantGroups)) {
        item.enchantGroups.push_back(
            orReport(Item::getEnchantGroup(name), "%s 아이템에서 없는 인챈트 그룹 찾으려고함. %s\n", item.name, name));
    }
    for (int column = Column::firstBaseStat; const Stat::Att attribute : baseStats) {
        // Zeros are left out, so baseAttributes has entries only for stats the item really gives.
        if (const float value = row.number(column++); value != 0) item.baseAttributes[attribute] = value;
    }
    for (int i = 0; i < Item::setEffectColumns; ++i) {
        const SkillEffect* effect = SkillEffect::getSkillEffect(row.text(Column::firstSetEffect + i));
        item.setEffects[Item::firstSetEffect + i] = effect;
        // One known set effect is enough to give the item a set size of 1 before calcSetItem runs.
        if (effect) item.setSize = 1;
    }

    // The first row with a name wins, and a repeated one changes neither the map nor the array. Of
    // different items that share series and slot, the later one takes the place in pItemArray.
    const auto [entry, isNew] = Item::allItemMap.emplace(item.name, item);
    if (isNew && item.slot != Slot::none) Item::pItemArray[item.series][item.slot] = &entry->second;
}

/// The number that follows the prefix and one separator, as in "ig_cashbox_12".
int numberAfter(std::string_view name, std::string_view prefix) {
    // For "ig_cashbox_12" the prefix has 10 characters, so the text from 11 on is "12". The min
    // keeps substr from throwing when the name ends with the prefix.
    return CsvParser::getIntValue(name.substr(std::min(prefix.size() + 1, name.size())));
}

/// Enters a group named like "ig_cash3_weapon".
bool enterCashPack(const ItemGroup& group, std::string_view afterPrefix) {
    const int pack = CsvParser::getIntValue(afterPrefix);
    if (pack < 1 || pack > ItemGroup::cashPackCount) return false;

    // From "3_weapon" this takes "weapon", and pack 3 goes to index 2. Without an underscore,
    // rfind gives npos, which plus 1 wraps to 0, so the whole text is tried as a slot.
    const Slot::Type slot = Slot::strToVar(afterPrefix.substr(afterPrefix.rfind('_') + 1));
    ItemGroup::cashItemGroup[pack - 1][slot] = &group;
    return true;
}

/// Enters the group in the table that its name asks for, if any. False when its number lies outside that table.
bool enterByPurpose(const ItemGroup& group) {
    static const std::pair<std::string_view, ItemGroup::ByLevel*> numberedByName[] = {
        {"ig_stagechoice", &ItemGroup::stageChioceGroup},
        {"ig_dungeondrop", &ItemGroup::dungeonDropGroup},
        {"ig_cashbox", &ItemGroup::cashBoxGroup},
        {"ig_timebox", &ItemGroup::timeItemGroup},
    };
    constexpr std::string_view cashPackPrefix = "ig_cash";

    const std::string_view name = group.name;
    // Field drops take their number from the number column; the tables below take it from the
    // name.
    if (name.starts_with("ig_fielddrop")) return ItemGroup::fieldDropGroup.set(group.groupNumber, &group);
    for (const auto& [prefix, table] : numberedByName) {
        if (name.starts_with(prefix)) return table->set(numberAfter(name, prefix), &group);
    }
    // The cash packs come last because "ig_cashbox_12" begins with "ig_cash" too. A name with no
    // known prefix belongs to no table and counts as success.
    return !name.starts_with(cashPackPrefix) || enterCashPack(group, name.substr(cashPackPrefix.size()));
}

void readGroup(const TableRow& row) {
    using Column = GroupColumn;
    ItemGroup group{.name = row.text(Column::name), .groupNumber = row.integer(Column::number)};
    for (int column = Column::firstSeries; float& odds : group.seriesProbabilities) odds = row.number(column++);
    for (int column = Column::firstSlot; const Slot::Type slot : slotColumns) {
        group.slotProbabilities[slot] = row.number(column++);
    }

    const double sum = std::accumulate(group.slotProbabilities.begin(), group.slotProbabilities.end(), 0.0);
    // Written as a negated range so that a sum that is not a number is reported as well. The group
    // is kept either way.
    if (!(sum >= 0.9999999 && sum <= 1.0000001))
        logDataError("아이템그룹 확률이 100%%가 안됨 %s, %.7f", group.name, sum);

    // For a repeated name this is the entry of the first row, and that one is entered again.
    const auto entry = ItemGroup::allItemGroupMap.emplace(group.name, group).first;
    if (!enterByPurpose(entry->second)) row.report(Column::name, "the group's number is outside its table", group.name);
}

}  // namespace

void DataReader::loadItem() {
    // References come first because readItem looks up enchant groups by name, and calcSetItem has
    // to wait until the items are read.
    forEachRow("ItemReference.csv", ReferenceColumn::count, readReference);
    forEachRow("Item.csv", ItemColumn::count, readItem);
    Item::calcSetItem();
    forEachRow("ItemGroup.csv", GroupColumn::count, readGroup);
}

}  // namespace dusk
