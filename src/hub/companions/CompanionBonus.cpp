/*
 * Turns a companion's reforge options into rows of the reforge table and texts for the tooltip.
 * The constructor settles at once whether the hero's level reaches an option and which value, if
 * any, has been rolled, so a bonus does not follow later changes and is built anew for each
 * display. Printed numbers go through one conversion, which keeps the current value, a new roll
 * and the ranges comparable. A bonus points into the companion's definition and must not outlive
 * it.
 */
#include "hub/companions/CompanionBonus.h"

#include "data/text/GlobalString.h"
#include "data/text/ValueSetting.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "hub/reforge/ReforgeInfoLayer.h"
#include "state/Reforge.h"
#include "state/companions/CpHiredMan.h"

namespace dusk {
namespace {

// The value arrives as a copy, so the conversion leaves the stored roll alone.
float asRead(float value, Stat::Att attribute) {
    ValueSetting::changeReverseData(value, attribute);
    return value;
}

}  // namespace

std::vector<CompanionBonus> CompanionBonus::allOf(const CpHiredMan& companion, int heroLevel) {
    std::vector<CompanionBonus> bonuses;
    for (int i = 0; i < std::ssize(companion.definition->reforgeOptions); ++i) {
        bonuses.push_back({companion, i, heroLevel});
    }
    return bonuses;
}

// The number in the key counts from one: index 0 gives "normal_1", and index 2 of a companion with
// the id "ranger" gives "ranger_3". `option_` must stay declared before `inReach_` and `value_`,
// whose initializers read it.
CompanionBonus::CompanionBonus(const CpHiredMan& companion, int index, int heroLevel)
    : option_(&companion.definition->reforgeOptions[index]),
      textKey_((index < commonLines ? "normal" : companion.uniqueId()) + "_" + std::to_string(index + 1)),
      inReach_(option_->requiredLevel <= heroLevel),
      value_(rolledValue(companion.rolledValues, option_->attribute)) {}

std::string CompanionBonus::name() const {
    return localized("g_reforge_notlearn_" + textKey_);
}

std::string CompanionBonus::text() const {
    return formatText(localized("g_reforge_" + textKey_), shown(*value_));
}

int CompanionBonus::shown(float value) const {
    return toInt(HiredManReforgeData::changeStatData(asRead(value, option_->attribute), option_->tag));
}

std::string CompanionBonus::range(float low, float high) const {
    const std::string unit = ValueSetting::setStatUnitData(option_->attribute);
    return ReforgeLine::range(std::to_string(shown(low)) + unit, std::to_string(shown(high)) + unit);
}

ReforgeLine CompanionBonus::describe(const StatMap& roll) const {
    const auto [min, max] = option_->range;
    ReforgeLine line;
    line.goldRange = range(min, max);
    // A cash roll begins part of the way up: with a range of 10 to 20, a floor of 0.5 would make
    // it 15 to 20.
    line.cashRange = range(min + ReforgeInfoLayer::cashRollFloor * (max - min), max);
    if (!inReach_) {
        line.current = ReforgeLine::needsLevel(name(), option_->requiredLevel);
        line.currentColor = colors::red;
        return line;
    }

    line.current = value_ ? text() : ReforgeLine::needsRoll(name());
    const Stat::Att attribute = option_->attribute;
    if (const auto rolled = rolledValue(roll, attribute)) {
        line.rolled = std::to_string(shown(*rolled));
        // A first value has nothing to be compared with, so it gets no change mark.
        if (value_) {
            line.change = ReforgeLine::Change{
                HiredManReforgeData::compareData(asRead(*value_, attribute), asRead(*rolled, attribute), option_->tag)};
        }
    }
    return line;
}

bool CompanionBonus::isLearnedBy(const StatMap& roll) const {
    return !value_ && rolledValue(roll, option_->attribute);
}

}  // namespace dusk
