#pragma once

#include <array>
#include <cstdint>
#include <vector>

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
    /// The attribute's total; 0 for one outside the table.
    float getStatValue(Stat::Att attribute) const { return holds(attribute) ? totals_[attribute] : 0.0f; }
    float getStatValue(Stat::Att attribute, ValuesType::Type part) const;

    void setStatValue(Stat::Att attribute, ValuesType::Type part, float value);
    void addStatValue(Stat::Att attribute, ValuesType::Type part, float amount);
    void multipleStatValue(Stat::Att attribute, ValuesType::Type part, float factor);
    void changeStatValue(Stat::Att attribute, const ExSkillEffect* effect, float value);
    void resetStatValue(Stat::Att attribute, const ExSkillEffect* effect);

    static bool holds(Stat::Att attribute) { return attribute >= 0 && attribute < Stat::max; }

private:
    template <class Operation>
    void apply(Stat::Att attribute, Operation operation);
    /// Runs an operation on one attribute's record alone.
    template <class Operation>
    void edit(Stat::Att attribute, Operation operation);
    void setPart(Stat::Att attribute, ValuesType::Type part, float value);
    void addToPart(Stat::Att attribute, ValuesType::Type part, float amount);
    void contribute(Stat::Att attribute, float sign);
    void contributeBloodBonus(float sign);
    void contributeManaReduction(float sign);
    void contributeSpeedFactor(float sign);
    void updatePool(Stat::Att current, Stat::Att maximum, Stat::Att rate);

    // A battle reads totals far more often than it writes, and most attributes of an object are never written. So the
    // totals lie side by side, and an attribute gets its record only with its first change.
    std::array<float, Stat::max> totals_{};
    std::array<std::uint8_t, Stat::max> recordNumbers_{};  ///< Counted from 1; 0 for an attribute without a record.
    std::vector<Values> records_;
    static_assert(Stat::max <= UINT8_MAX);
};

}  // namespace dusk
