/*
 * Keeps one companion's attributes, effects and skills, and recomputes them from its definition,
 * the hero's level and its rolled or bought options. reforgeData only proposes a roll; applyRoll
 * stores one and calls calcReforgeData, which clears everything and adds the bonuses again.
 * Starting from a cleared state means that repeated calls do not pile bonuses up.
 */
#include "state/companions/CpHiredMan.h"

#include "data/stats/Coefficient.h"
#include "data/text/ValueSetting.h"
#include "engine/core/Random.h"
#include "state/Reforge.h"
#include "world/World.h"

namespace dusk {
namespace {

int heroLevel() {
    const GameObject* hero = World::get()->hero;
    return hero ? hero->level() : 1;
}

}  // namespace

CpHiredMan::CpHiredMan(const HiredMan& record) : definition(&record) {
    // One record per attribute in the order of their numbers, so that an attribute can serve
    // directly as the index.
    values_.reserve(Stat::max);
    for (int attribute = 0; attribute < Stat::max; ++attribute) values_.emplace_back(static_cast<Stat::Att>(attribute));

    hired = record.hiredAtStart;
    // Runs parallel to the definition's options: index i means the same option in both, and reset
    // keeps the size for that reason.
    optionBought.assign(record.reforgeOptions.size(), false);
    clearBonuses(1, 0);
}

std::string CpHiredMan::uniqueId() const {
    return definition->spawn.object ? definition->spawn.object->name : "";
}

void CpHiredMan::reset() {
    hired = unlocked = definition->hiredAtStart;
    onExpedition = false;
    availableOptions = 0;
    slot = noSlot;
    lifeUpgrades = damageUpgrades = definition->startingUpgrades;
    rolledValues.clear();
    optionBought.assign(optionBought.size(), false);
    clearBonuses(1, 0);
}

float CpHiredMan::stat(Stat::Att attribute) const {
    return StatTable::holds(attribute) ? values_[attribute].total() : 0;
}

void CpHiredMan::setStatValue(Stat::Att attribute, ValuesType::Type part, float value) {
    if (!StatTable::holds(attribute)) return;

    values_[attribute].setValue(part, value);
    // The linked attributes are overwritten, not added to: a regenTime of 10 sets startRegenTime
    // to 5, and a later write to damage replaces what physical and magical held.
    if (attribute == Stat::regenTime) values_[Stat::startRegenTime].setValue(part, value / 2);
    if (attribute == Stat::damage) {
        values_[Stat::physical].setValue(part, value);
        values_[Stat::magical].setValue(part, value);
    }
}

void CpHiredMan::calcLevelChange(int level, float exp) {
    // The level picks a row of the coefficient table below. One out of range leaves level, exp and
    // needExp as they were.
    if (level < 1 || level > GameObject::maxLevel) return;

    setStatValue(Stat::level, ValuesType::base, static_cast<float>(level));
    setStatValue(Stat::exp, ValuesType::base, exp);
    setStatValue(Stat::needExp, ValuesType::base, Coefficient::get()[level][Coefficient::needExp]);
}

StatMap CpHiredMan::reforgeData(float low, float high) const {
    StatMap roll;
    for (const HiredManReforgeData& option : definition->reforgeOptions) {
        // Copies, so narrowing the range for this roll does not alter the shared definition.
        auto [min, max] = option.range;
        ValueSetting::setReforgeRan(min, max, low, high);
        // With a narrowed range of 10 to 20, a random fraction of 0.25 gives 12.5. Values are
        // keyed by attribute, so of two options with the same attribute the later one's value
        // stays.
        roll[option.attribute] = option.requiredLevel <= heroLevel() ? min + random::unit() * (max - min) : lockedRoll;
    }
    return roll;
}

void CpHiredMan::applyRoll(StatMap roll) {
    rolledValues = std::move(roll);
    calcReforgeData();
}

void CpHiredMan::calcReforgeData() {
    // The experience is read as an argument before the attributes are wiped, and is thus carried
    // over into the new ones.
    clearBonuses(heroLevel(), stat(Stat::exp));
    for (const HiredManReforgeData& option : definition->reforgeOptions) {
        if (isRolled(option)) addBonus(option);
    }
}

void CpHiredMan::calcUpgradeChange() {
    calcReforgeData();
    for (std::size_t i = 0; i < optionBought.size(); ++i) {
        const HiredManReforgeData& option = definition->reforgeOptions[i];
        // Rolled options were already added by calcReforgeData, so the test keeps them from
        // counting twice. A bought option without a roll brings its effects and skills but no
        // attribute value.
        if (optionBought[i] && !isRolled(option)) addBonus(option);
    }
}

bool CpHiredMan::isRolled(const HiredManReforgeData& option) const {
    return rolledValue(rolledValues, option.attribute).has_value();
}

void CpHiredMan::clearBonuses(int level, float exp) {
    // A fresh record, because setting a part would lift the totals of life and mana to their floor of 1.
    for (Values& value : values_) value = Values(value.attribute());
    effects.clear();
    skills.clear();

    const ObjectInfo& spawn = definition->spawn;
    setStatValue(Stat::regenTime, ValuesType::base, spawn.interval);
    setStatValue(Stat::regenCount, ValuesType::base, spawn.baseRate);
    setStatValue(Stat::maxRegenCount, ValuesType::base, static_cast<float>(spawn.maxAlive));
    // Comes after the wipe, which also cleared the level and experience.
    calcLevelChange(level, exp);
}

void CpHiredMan::addBonus(const HiredManReforgeData& option) {
    // The roll of a skill or effect option is kept and shown, but raises no attribute.
    const bool raisesAttribute = option.tag == HiredManReforgeData::Tag::attribute;
    if (raisesAttribute && isRolled(option) && option.attribute != Stat::none && StatTable::holds(option.attribute)) {
        const float base = values_[option.attribute].getValue(ValuesType::base);
        // Adds to the present base, so a base of 5 and a roll of 3 give 8. Going through
        // setStatValue carries the sum on to the linked attributes.
        setStatValue(option.attribute, ValuesType::base, base + rolledValues.getValue(option.attribute));
    }
    if (option.effect) effects.push_back(option.effect);
    if (option.linkedEffect) effects.push_back(option.linkedEffect);
    if (option.skill) skills.push_back({option.skillRank, option.skill});
    if (option.linkedSkill) skills.push_back({option.linkedSkillRank, option.linkedSkill});
}

}  // namespace dusk
