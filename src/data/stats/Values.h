#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/stats/Stat.h"
#include "data/stats/ValuesType.h"

namespace dusk {

class ExSkillEffect;

/// One attribute of one object: total = (base + add) * (multiple + multipleByAdd), unless an effect overrides it.
/// Some attributes have a floor below which the total never sinks.
class Values {
public:
    Values() = default;
    explicit Values(Stat::Att attribute) : attribute_(attribute) {}
    Values(const Values& other) { *this = other; }
    Values& operator=(const Values& other);
    Values(Values&&) = default;
    Values& operator=(Values&&) = default;

    Stat::Att attribute() const { return attribute_; }
    float total() const { return parts_[ValuesType::total]; }
    float getValue(ValuesType::Type part) const { return parts_[part]; }
    bool isOverridden() const { return overrides_ != nullptr; }

    /// A result within a millionth of zero is stored as zero, so that undoing a change leaves no residue.
    void setValue(ValuesType::Type part, float value);
    void addValue(ValuesType::Type part, float amount) { setValue(part, parts_[part] + amount); }
    void multipleValue(ValuesType::Type part, float factor) { setValue(part, parts_[part] * factor); }

    /// Overrides the total until resetValue. The effect is only a key: it is never dereferenced.
    void changeValue(const ExSkillEffect* effect, float value);
    /// Ends that effect's overrides. The latest remaining override holds, or else the formula.
    void resetValue(const ExSkillEffect* effect);

    /// Raises the total to the attribute's floor, if it has one.
    void modifyTotalValue();

private:
    struct Override {
        const ExSkillEffect* effect;
        float value;
    };

    float formula() const;

    std::array<float, ValuesType::total + 1> parts_ = {0, 0, 1, 0, 0, 0};
    Stat::Att attribute_ = Stat::none;
    // Null while there are none. Nearly all records are never overridden.
    std::unique_ptr<std::vector<Override>> overrides_;
};

}  // namespace dusk
