#pragma once

#include <map>

#include "data/stats/Stat.h"

namespace dusk {

/// The attribute values of an item, companion or costume. An attribute that is absent has the value 0.
struct StatMap : std::map<Stat::Att, float> {
    using map::map;

    float getValue(Stat::Att attribute) const {
        const auto found = find(attribute);
        return found == end() ? 0.0f : found->second;
    }
};

/// The bounds between which a value is rolled.
struct ValueRange {
    float min = 0;
    float max = 0;

    bool operator==(const ValueRange&) const = default;
};

}  // namespace dusk
