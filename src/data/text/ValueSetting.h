#pragma once

#include <optional>
#include <string>

#include "data/stats/Stat.h"

namespace dusk {

/// Turns attribute values into what tooltips and comparison tables show.
class ValueSetting {
public:
    /// The answers of compareData.
    enum Comparison : int { less = 0, greater = 1, equal = 2 };

    /// Writes the attribute's display name. An attribute that has none leaves the text as it is.
    static void makeItemStrWithStatOrder(std::string& text, Stat::Att attribute);
    /// The number shown: a whole percentage for a rate, else the value itself.
    static float changeStatData(float value, Stat::Att attribute);
    /// How a's shown number, rounded, compares with b's.
    static Comparison compareData(float a, float b, Stat::Att attribute);
    /// "%", the text for seconds, or nothing.
    static std::string setStatUnitData(Stat::Att attribute);
    /// For the attributes that store the share of damage taken but show the share avoided: value = 1 - value.
    static void changeReverseData(float& value, Stat::Att attribute);
    /// Exchanges a and b unless their shown numbers are already strictly in that order.
    static void swapData(float& a, float& b, Stat::Att attribute, bool ascending);

    /// "15%", or with the name "Critical:15%". With another value, the step from `value` to it ("+5%"), or an empty
    /// text when they show the same.
    static std::string makeElements(bool withName, Stat::Att attribute, float value, std::optional<float> other = {});

    /// Halves round up.
    static float round(float x);
    static float calcDecimal(float x, int digits);
    static bool compareFloat(float a, float b);
    /// Narrows a range to the stretch between two fractions of it.
    static void setReforgeRan(float& min, float& max, float low, float high);
};

}  // namespace dusk
