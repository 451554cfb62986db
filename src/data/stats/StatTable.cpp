#include "data/stats/StatTable.h"

#include <span>

namespace dusk {
namespace {

constexpr float withdraw = -1;
constexpr float deposit = +1;

constexpr Stat::Att allDamage[] = {Stat::damage, Stat::physical, Stat::magical, Stat::blood, Stat::dark};
constexpr Stat::Att magicalDamage[] = {Stat::magical, Stat::blood, Stat::dark};

/// A smaller factor on `speedMod` could not be divided out again, and counts as a standstill.
constexpr float smallestSpeedFactor = 0.0001f;

}  // namespace

StatTable::StatTable() {
    for (int attribute = 0; attribute < Stat::max; ++attribute) values_[attribute] = Values(Stat::Att(attribute));
}

template <class Operation>
void StatTable::apply(Stat::Att attribute, Operation operation) {
    if (!holds(attribute)) return;

    std::span<const Stat::Att> reached(&attribute, 1);
    if (attribute == Stat::damage) reached = allDamage;
    if (attribute == Stat::magical) reached = magicalDamage;

    contribute(attribute, withdraw);
    for (const Stat::Att each : reached) operation(values_[each]);
    contribute(attribute, deposit);

    if (attribute == Stat::mana || attribute == Stat::maxMana || attribute == Stat::maxManaMod) {
        updatePool(Stat::mana, Stat::maxMana, Stat::manaRate);
    } else if (attribute == Stat::life || attribute == Stat::maxLife || attribute == Stat::maxLifeMod) {
        updatePool(Stat::life, Stat::maxLife, Stat::lifeRate);
    }
}

void StatTable::setStatValue(Stat::Att attribute, ValuesType::Type part, float value) {
    apply(attribute, [&](Values& values) { values.setValue(part, value); });
}

void StatTable::addStatValue(Stat::Att attribute, ValuesType::Type part, float amount) {
    apply(attribute, [&](Values& values) { values.addValue(part, amount); });
}

void StatTable::multipleStatValue(Stat::Att attribute, ValuesType::Type part, float factor) {
    apply(attribute, [&](Values& values) { values.multipleValue(part, factor); });
}

void StatTable::changeStatValue(Stat::Att attribute, const ExSkillEffect* effect, float value) {
    apply(attribute, [&](Values& values) { values.changeValue(effect, value); });
}

void StatTable::resetStatValue(Stat::Att attribute, const ExSkillEffect* effect) {
    apply(attribute, [&](Values& values) { values.resetValue(effect); });
}

/// Withdraws or deposits the attribute's share in the attributes that are derived from it.
void StatTable::contribute(Stat::Att attribute, float sign) {
    const float share = sign * values_[attribute].total();
    const auto modify = [&](Stat::Att derived) { values_[derived].addValue(ValuesType::multipleByAdd, share); };
    const auto boost = [&](Stat::Att derived) { values_[derived].addValue(ValuesType::multiple, share); };

    switch (attribute) {
        case Stat::maxLife:
        case Stat::maxLifeBloodDam: contributeBloodBonus(sign); break;
        case Stat::maxLifeMod:
            contributeBloodBonus(withdraw);
            modify(Stat::maxLife);
            contributeBloodBonus(deposit);
            break;
        case Stat::maxManaMod: modify(Stat::maxMana); break;
        case Stat::manaRegenMod: modify(Stat::manaRegen); break;
        case Stat::lifeRegenMod: modify(Stat::lifeRegen); break;
        case Stat::speedMod:
            modify(Stat::speed);
            contributeSpeedFactor(sign);
            break;
        case Stat::haste:
        case Stat::hasteManaReduce: contributeManaReduction(sign); break;
        case Stat::allDamageProduct:
            for (const Stat::Att derived : allDamage) boost(derived);
            break;
        case Stat::magicalDamageProduct:
            for (const Stat::Att derived : magicalDamage) boost(derived);
            break;
        case Stat::physicalDamageProduct: boost(Stat::physical); break;
        default: break;
    }
}

void StatTable::contributeBloodBonus(float sign) {
    const float rate = getStatValue(Stat::maxLifeBloodDam);
    if (rate > 0) values_[Stat::blood].addValue(ValuesType::add, sign * rate * getStatValue(Stat::maxLife));
}

void StatTable::contributeManaReduction(float sign) {
    const float rate = getStatValue(Stat::hasteManaReduce);
    const float divisor = 1 + rate * getStatValue(Stat::haste);
    if (rate > 0 && divisor != 0) values_[Stat::manaReduceRate].addValue(ValuesType::add, sign * (1 - 1 / divisor));
}

/// `speedMod` is 0 on most objects, so a factor on it (a slow, a rush) has to reach `speed` by itself.
void StatTable::contributeSpeedFactor(float sign) {
    const float factor = getStatValue(Stat::speedMod, ValuesType::multiple);
    Values& speed = values_[Stat::speed];
    if (factor < smallestSpeedFactor) {
        speed.addValue(ValuesType::multipleByAdd, -sign);
    } else {
        const float multiple = speed.getValue(ValuesType::multiple);
        speed.setValue(ValuesType::multiple, sign == deposit ? multiple * factor : multiple / factor);
    }
}

void StatTable::updatePool(Stat::Att current, Stat::Att maximum, Stat::Att rate) {
    const float limit = getStatValue(maximum);
    if (getStatValue(current) > limit) values_[current].setValue(ValuesType::base, limit);
    values_[rate].setValue(ValuesType::base, limit == 0 ? 0 : getStatValue(current) / limit);
}

}  // namespace dusk
