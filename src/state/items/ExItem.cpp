/*
 * Builds owned items and rolls their attribute values. The public constructors all go through the
 * Blank one, which sets level and price; then enchantments and values are drawn or restored, and
 * deriveFields turns the enchantments into effects, names and an icon. Rolling reads `definition`,
 * `level` and `enchantChoices`, so these must be set before reforge runs. Level-scaled ranges come
 * from calcReforgeBaseStat, and `baseAttributes` receives the sum of base and enchantment rolls.
 */
#include "state/items/ExItem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "data/items/EnchantGroup.h"
#include "data/stats/Coefficient.h"
#include "data/text/GlobalString.h"
#include "data/text/ValueSetting.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"

namespace dusk {
namespace {

constexpr float newItemLow = 0.1f;
constexpr float newItemHigh = 0.3f;
constexpr float boostedFloor = 0.1f;
constexpr float hundredth = 0.01f;
constexpr int goldPerPricePoint = 10;

/// The column of the level table of which an attribute's data values are percentages.
std::optional<Coefficient::Column> levelBaseOf(Stat::Att attribute) {
    switch (attribute) {
        case Stat::maxMana: return Coefficient::heroMana;
        case Stat::maxLife: return Coefficient::heroLife;
        case Stat::damage:
        case Stat::physical:
        case Stat::magical: return Coefficient::heroDamage;
        default: return std::nullopt;
    }
}

// A record 3 levels below `maxLevel` with a bonus of 5 gets 3; one at or above it gets none. The
// clamp keeps the room from going negative, which the cast would turn into a huge number.
unsigned limitBonus(const Item& record, unsigned bonus) {
    const int room = Coefficient::maxLevel - std::clamp(record.level, 0, Coefficient::maxLevel);
    return std::min(bonus, static_cast<unsigned>(room));
}

ValueRange narrowed(ValueRange range, float low, float high) {
    // Order matters: 0 to 100 first becomes 5 to 100, and the two fractions then apply to that.
    ExItem::setDefReforgeRan(range.min, range.max);
    ValueSetting::setReforgeRan(range.min, range.max, low, high);
    return range;
}

float draw(float min, float max) {
    return min + random::unit() * (max - min);
}
float drawWhole(ValueRange range) {
    // The added 1 gives the top value its share after truncation: a range of 3 to 5 draws from 3
    // towards 6 and yields 3, 4 or 5.
    return std::trunc(draw(range.min, range.max + 1));
}

std::vector<Stat::Att> drawAttributes(const EnchantReference& reference) {
    std::vector<Stat::Att> attributes = reference.attributeOrder;
    const int count = static_cast<int>(attributes.size());
    // Swapping each place with a random one at or before it shuffles the copy, so keeping the
    // first `rollCount` is a random pick that repeats no entry.
    for (int i = count - 1; i > 0; --i) std::swap(attributes[i], attributes[random::below(i + 1)]);
    attributes.resize(std::clamp(reference.rollCount, 0, count));
    return attributes;
}

std::string withInitial(std::string word, int (*changeCase)(int)) {
    // `word` must not be empty, which the callers check. The inner cast is needed because the
    // character functions do not take negative char values.
    word.front() = static_cast<char>(changeCase(static_cast<unsigned char>(word.front())));
    return word;
}

std::string composeName(const std::string& base, const std::string& enchantment) {
    switch (GlobalString::get().getGlobalType()) {
        case Global::ko: return enchantment + " " + base;
        case Global::ja:
        case Global::zhs:
        case Global::zht: return enchantment + base;
        default: return base + " " + enchantment;
    }
}

}  // namespace

ExItem::ExItem(const Item& record, unsigned bonus, Blank)
    : Item(record), definition(&record), levelBonus(limitBonus(record, bonus)) {
    // The level must be raised before the price is read from its row. The copied values are
    // dropped below, since `baseAttributes` is to hold rolled ones; `definition` still reaches the
    // originals, so the record must outlive the item.
    level += static_cast<int>(levelBonus);
    price = toInt<unsigned>(Coefficient::get()[level][Coefficient::itemPrice] * goldPerPricePoint);
    baseAttributes.clear();
}

ExItem::ExItem(const Item& record, unsigned bonus) : ExItem(record, bonus, Blank{}) {
    drawEnchantments();
    deriveFields();
    reforge(newItemLow, newItemHigh);
}

ExItem::ExItem(const Item& record, unsigned bonus, std::string enchantWord, std::vector<ExEnchantReference> choices,
               StatMap values)
    : ExItem(record, bonus, Blank{}) {
    enchant = Enchant::strToVar(enchantWord);
    // The word is kept only if it names an enchantment, so `enchant` and `enchantName` agree. It
    // is moved only after strToVar has read it.
    if (enchant != Enchant::none) enchantName = std::move(enchantWord);
    enchantChoices = std::move(choices);
    baseAttributes = std::move(values);
    deriveFields();
}

ExItem::ExItem(const Item& record, unsigned bonus, Enchant::Type enchantment, const AttributeArray& values)
    : ExItem(record, bonus, Blank{}) {
    const EnchantGroup* group = enchantGroups.empty() ? nullptr : enchantGroups.front();
    if (const EnchantReference* reference = group ? group->getEnchantReference(enchantment) : nullptr) {
        enchant = enchantment;
        if (enchant != Enchant::none) enchantName = reference->name;
        // With no list of drawn attributes to go by, all of the reference's count as drawn, and a
        // later reforge rolls each of them.
        enchantChoices.push_back({group, reference, reference->attributeOrder});
    }
    for (int attribute = 0; attribute < Stat::max; ++attribute) {
        if (values[attribute] != 0) baseAttributes[static_cast<Stat::Att>(attribute)] = values[attribute];
    }
    deriveFields();
}

void ExItem::drawEnchantments() {
    for (const EnchantGroup* group : enchantGroups) {
        if (!group) continue;

        const EnchantReference& reference = group->references[random::below(std::ssize(group->references))];
        // The first real enchantment gives the item its word; later groups still add their
        // attributes and effects.
        if (enchant == Enchant::none && reference.enchant != Enchant::none) {
            enchant = reference.enchant;
            enchantName = reference.name;
        }
        enchantChoices.push_back({group, &reference, drawAttributes(reference)});
    }
}

void ExItem::deriveFields() {
    setItemEffect();
    setItemNameWithEnchant();
    setSubIconName();
}

void ExItem::setItemEffect() {
    for (const ExEnchantReference& choice : enchantChoices) {
        // Appends without clearing, so deriveFields may run just once per item.
        effects.insert(effects.end(), choice.reference->effects.begin(), choice.reference->effects.end());
    }
}

void ExItem::setItemNameWithEnchant() {
    baseName = displayName = localized(textId);
    if (enchantGroups.empty() || enchantName.empty()) return;

    enchantText = localized("g_i" + withInitial(enchantName, std::toupper));
    displayName = composeName(baseName, enchantText);
}

void ExItem::setSubIconName() {
    if (!enchantName.empty()) subIconName = "subicon_" + withInitial(enchantName, std::tolower) + ".png";
}

ValueRange ExItem::calcReforgeBaseStat(Stat::Att attribute, ValueRange range) const {
    const auto column = levelBaseOf(attribute);
    if (!column) return range;

    const Coefficient::Row& row = Coefficient::get()[level];
    const double levelBase = static_cast<double>(row[*column]) * row[Coefficient::itemStatPercent] * 0.01;
    // A row with 200 in the column and 50 as `itemStatPercent` gives a base of 100, so 1.5 to 1.5
    // turns into 1 to 150. The minimum is not scaled: it becomes 1, or stays 0. If the maximum
    // does not end up above it, the range is made one unit wide.
    if (range.min != 0) range.min = 1;
    range.max = static_cast<float>(std::trunc(levelBase * range.max));
    if (range.min >= range.max) range.max = range.min + 1;
    return range;
}

ValueRange ExItem::baseRange(Stat::Att attribute) const {
    // An attribute that the definition lacks counts as 0, which a level-scaled one widens to 0 to 1.
    const float value = definition->baseAttributes.getValue(attribute);
    return calcReforgeBaseStat(attribute, {value, value});
}

ValueRange ExItem::enchantRange(const ExEnchantReference& choice, Stat::Att attribute) const {
    const auto found = choice.reference->ranges.find(attribute);
    return found == choice.reference->ranges.end() ? ValueRange{} : calcReforgeBaseStat(attribute, found->second);
}

void ExItem::setItemBaseStat(Stat::Att attribute) {
    baseAttributes[attribute] = drawWhole(baseRange(attribute));
}

void ExItem::setItemBaseStat(Stat::Att attribute, float low, float high) {
    baseAttributes[attribute] = drawWhole(narrowed(baseRange(attribute), low, high));
}

void ExItem::reforge(float low, float high) {
    // Cleared first, because enchantments are added on top of what is there.
    baseAttributes.clear();
    for (const auto& [attribute, value] : definition->baseAttributes) setItemBaseStat(attribute, low, high);

    for (const ExEnchantReference& choice : enchantChoices) {
        for (const Stat::Att attribute : choice.attributes) {
            const auto [min, max] = narrowed(enchantRange(choice, attribute), low, high);
            baseAttributes[attribute] += ValueSetting::round(draw(min, max) * 100) * hundredth;
        }
    }
}

void ExItem::reforge(bool boost) {
    baseAttributes.clear();
    for (const auto& [attribute, value] : definition->baseAttributes) setItemBaseStat(attribute);

    for (const ExEnchantReference& choice : enchantChoices) {
        for (const Stat::Att attribute : choice.attributes) {
            auto [min, max] = enchantRange(choice, attribute);
            // A range of 1 to 50 then starts at 5. Base values get no such floor.
            if (boost) min = std::max(min, max * boostedFloor);
            // Rounding down would all but rule out the maximum, so the range is drawn one
            // hundredth wider: 1 to 2 reaches towards 2.01 and can yield 2.00.
            baseAttributes[attribute] += std::floor(draw(min, max + hundredth) * 100) * hundredth;
        }
    }
}

StatMap ExItem::reforgeData(float low, float high) const {
    ExItem preview = *this;
    preview.reforge(low, high);
    return std::move(preview.baseAttributes);
}

ValueRange ExItem::getReforgeValue(Stat::Att attribute) const {
    ValueRange total = baseRange(attribute);
    for (const ExEnchantReference& choice : enchantChoices) {
        // Choices add up as they do in reforge: a base of 1 to 150 with a drawn enchantment of 5
        // to 20 gives 6 to 170.
        if (std::ranges::count(choice.attributes, attribute) == 0) continue;

        const ValueRange range = enchantRange(choice, attribute);
        total.min += range.min;
        total.max += range.max;
    }
    return total;
}

}  // namespace dusk
