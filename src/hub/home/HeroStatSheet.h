#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace dusk {

class OutLineLabel;
class StatTable;

/// The seven stats on the home panel: each with its name, its value, and the part of it that equipment, talents and
/// the costume add or take away.
class HeroStatSheet : public Node {
public:
    static HeroStatSheet* create() { return makeAutoreleased<HeroStatSheet>(); }
    HeroStatSheet();

    void show(const StatTable& hero);

private:
    struct Row {
        RefPtr<OutLineLabel> value;
        RefPtr<OutLineLabel> bonus;
    };

    std::vector<Row> rows_;
};

}  // namespace dusk
