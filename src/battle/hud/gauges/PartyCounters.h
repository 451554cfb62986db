#pragma once

#include <vector>

#include "battle/hud/gauges/CountLabel.h"

namespace dusk {

class CpHiredMan;

/// The party's icons down the left edge, each with how many of its kind are on the field and how many may be.
class PartyCounters {
public:
    explicit PartyCounters(Node& hud);
    void update();

private:
    struct Counter {
        const CpHiredMan* companion;
        CountLabel label;
    };

    std::vector<Counter> counters_;
};

}  // namespace dusk
