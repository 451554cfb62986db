#pragma once

#include <array>

#include "data/stats/Values.h"

namespace dusk {

/// All attributes of one object, with the rules that tie them together. This is also all that a value expression
/// sees of a battle object.
///
/// Every operation ignores an attribute outside the table and keeps these up to date:
/// - an operation on `damage` also acts on `physical`, `magical`, `blood` and `dark`; one on `magical` on the last two;
/// - the "Mod" and "Product" attributes, `maxLifeBloodDam` and `hasteManaReduce` feed the attributes that they modify,
///   and a factor on the `multiple` part of `speedMod` scales `speed`;
/// - `life` and `mana` stay at or below their maximum, and `lifeRate` and `manaRate` follow them.
class StatTable {
public:
    StatTable();

    /// The attribute's total; 0 for one outside the table.
    float getStatValue(Stat::Att attribute) const { return holds(attribute) ? values_[attribute].total() : 0.0f; }
    float getStatValue(Stat::Att attribute, ValuesType::Type part) const {
        return holds(attribute) ? values_[attribute].getValue(part) : 0.0f;
    }
    /// The attribute must be below `Stat::max`.
    const Values& values(Stat::Att attribute) const { return values_[attribute]; }

    void setStatValue(Stat::Att attribute, ValuesType::Type part, float value);
    void addStatValue(Stat::Att attribute, ValuesType::Type part, float amount);
    void multipleStatValue(Stat::Att attribute, ValuesType::Type part, float factor);
    void changeStatValue(Stat::Att attribute, const ExSkillEffect* effect, float value);
    void resetStatValue(Stat::Att attribute, const ExSkillEffect* effect);

    static bool holds(Stat::Att attribute) { return attribute >= 0 && attribute < Stat::max; }

private:
    template <class Operation>
    void apply(Stat::Att attribute, Operation operation);
    void contribute(Stat::Att attribute, float sign);
    void contributeBloodBonus(float sign);
    void contributeManaReduction(float sign);
    void contributeSpeedFactor(float sign);
    void updatePool(Stat::Att current, Stat::Att maximum, Stat::Att rate);

    std::array<Values, Stat::max> values_;
};

}  // namespace dusk
