#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/companions/HiredManReforgeData.h"
#include "hub/reforge/ReforgeTable.h"

namespace dusk {

class CpHiredMan;

/// One reforge line of a companion, put into words for the tooltip and the reforge popup.
class CompanionBonus {
public:
    /// Every companion's first lines are its life and damage, and share their texts.
    static constexpr int commonLines = 2;

    /// The companion's lines, in order.
    static std::vector<CompanionBonus> allOf(const CpHiredMan& companion, int heroLevel);

    const HiredManReforgeData& option() const { return *option_; }
    /// Whether the hero's level is high enough for it.
    bool isInReach() const { return inReach_; }
    /// Whether it has been rolled since it came into reach.
    bool isLearned() const { return value_.has_value(); }

    /// Without a value.
    std::string name() const;
    /// With its value. It must be learned.
    std::string text() const;
    /// Its row of the reforge table; `roll` is empty while nothing was rolled.
    ReforgeLine describe(const StatMap& roll) const;
    /// Whether the roll would give it its first value.
    bool isLearnedBy(const StatMap& roll) const;

private:
    CompanionBonus(const CpHiredMan& companion, int index, int heroLevel);

    int shown(float value) const;
    std::string range(float low, float high) const;

    const HiredManReforgeData* option_;
    std::string textKey_;  ///< "normal_1", "ranger_3"
    bool inReach_;
    std::optional<float> value_;
};

}  // namespace dusk
