/*
 * Changes attributes and keeps those derived from them in step. A public operation goes through
 * apply(), which takes the old share out of the dependants, edits the records, puts the new share
 * in and then settles life or mana. These follow-up writes go straight to edit() and start no
 * further round, so a rule that reaches over two steps has to handle both itself.
 */
#include "data/stats/StatTable.h"

#include <span>

namespace dusk {
namespace {

// Signs of a share. A withdrawal must take out just what was deposited, so nothing that a share
// depends on may change between the two unnoticed.
constexpr float withdraw = -1;
constexpr float deposit = +1;

// Each list includes the attribute that it stands for, because apply() edits only what is listed.
constexpr Stat::Att allDamage[] = {Stat::damage, Stat::physical, Stat::magical, Stat::blood, Stat::dark};
constexpr Stat::Att magicalDamage[] = {Stat::magical, Stat::blood, Stat::dark};

/// A smaller factor on `speedMod` could not be divided out again, and counts as a standstill.
constexpr float smallestSpeedFactor = 0.0001f;

}  // namespace

float StatTable::getStatValue(Stat::Att attribute, ValuesType::Type part) const {
    if (!holds(attribute)) return 0;
    const int number = recordNumbers_[attribute];
    return number != 0 ? records_[number - 1].getValue(part) : Values().getValue(part);
}

template <class Operation>
void StatTable::edit(Stat::Att attribute, Operation operation) {
    std::uint8_t& number = recordNumbers_[attribute];
    if (number == 0) {
        // This may move the records, so a reference into `records_` must be taken afterwards.
        records_.emplace_back(attribute);
        number = static_cast<std::uint8_t>(records_.size());
    }
    Values& record = records_[number - 1];
    operation(record);
    // Totals are written nowhere else, so a change to a record that bypassed edit() would leave
    // the total stale.
    totals_[attribute] = record.total();
}

void StatTable::setPart(Stat::Att attribute, ValuesType::Type part, float value) {
    edit(attribute, [&](Values& values) { values.setValue(part, value); });
}

void StatTable::addToPart(Stat::Att attribute, ValuesType::Type part, float amount) {
    edit(attribute, [&](Values& values) { values.addValue(part, amount); });
}

template <class Operation>
void StatTable::apply(Stat::Att attribute, Operation operation) {
    if (!holds(attribute)) return;

    std::span<const Stat::Att> reached(&attribute, 1);
    if (attribute == Stat::damage) reached = allDamage;
    if (attribute == Stat::magical) reached = magicalDamage;

    // Must come before the edit, while the old total still stands. When `maxManaMod` goes from 0.2
    // to 0.5, `maxMana` gets -0.2 and then +0.5.
    contribute(attribute, withdraw);
    for (const Stat::Att each : reached) edit(each, operation);
    contribute(attribute, deposit);

    // Comes last, because a change to `maxLifeMod` or `maxManaMod` reaches the maximum only with
    // the deposit.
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
    const float share = sign * totals_[attribute];
    const auto modify = [&](Stat::Att derived) { addToPart(derived, ValuesType::multipleByAdd, share); };
    const auto boost = [&](Stat::Att derived) { addToPart(derived, ValuesType::multiple, share); };

    switch (attribute) {
        case Stat::maxLife:
        case Stat::maxLifeBloodDam: contributeBloodBonus(sign); break;
        case Stat::maxLifeMod:
            // `maxLife` changes here without passing through apply(), so its bonus in `blood` is
            // taken out and put back around the change, whichever sign this call has.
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
    // With a rate of 0.01 and a `maxLife` of 1000 the bonus is 10; raising `maxLife` to 1500
    // removes 10 and adds 15.
    if (rate > 0) addToPart(Stat::blood, ValuesType::add, sign * rate * getStatValue(Stat::maxLife));
}

void StatTable::contributeManaReduction(float sign) {
    const float rate = getStatValue(Stat::hasteManaReduce);
    const float divisor = 1 + rate * getStatValue(Stat::haste);
    // A rate of 0.5 and a haste of 0.5 give 1 - 1 / 1.25 = 0.2.
    if (rate > 0 && divisor != 0) addToPart(Stat::manaReduceRate, ValuesType::add, sign * (1 - 1 / divisor));
}

/// `speedMod` is 0 on most objects, so a factor on it (a slow, a rush) has to reach `speed` by itself.
void StatTable::contributeSpeedFactor(float sign) {
    const float factor = getStatValue(Stat::speedMod, ValuesType::multiple);
    if (factor < smallestSpeedFactor) {
        // A sum can be undone, whereas multiplying by 0 would lose the `multiple` part of `speed`
        // for good.
        addToPart(Stat::speed, ValuesType::multipleByAdd, -sign);
    } else {
        const float multiple = getStatValue(Stat::speed, ValuesType::multiple);
        // A factor of 0.5 halves the part on deposit, and dividing by 0.5 restores it on
        // withdrawal.
        setPart(Stat::speed, ValuesType::multiple, sign == deposit ? multiple * factor : multiple / factor);
    }
}

void StatTable::updatePool(Stat::Att current, Stat::Att maximum, Stat::Att rate) {
    const float limit = getStatValue(maximum);
    if (getStatValue(current) > limit) setPart(current, ValuesType::base, limit);
    // Worked out after the cap above. A `life` of 50 with a `maxLife` of 200 gives 0.25; raising
    // the maximum to 400 leaves `life` alone and gives 0.125.
    setPart(rate, ValuesType::base, limit == 0 ? 0 : getStatValue(current) / limit);
}

}  // namespace dusk
