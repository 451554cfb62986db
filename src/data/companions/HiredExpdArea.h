#pragma once

#include <string>
#include <vector>

#include "data/NameMap.h"
#include "data/words/ExpeditionWords.h"

namespace dusk {

/// One thing that an expedition can bring home.
struct ExpdAreaRewardType {
    enum class Kind { gold, cash, item };

    Kind kind = Kind::gold;
    int minAmount = 0;
    int maxAmount = 0;
    std::string itemGroupFormat;  ///< For an item: the group's name, with "%d" for the hero's level.
    float probability = 0;        ///< Percent.
};

/// A place that companions can be sent to: a row of "ExpdArea.csv".
struct HiredExpdArea {
    std::string name;
    ExpdArea::Type area = ExpdArea::minearea;
    std::string textId;
    int minutes = 0;
    int companionsNeeded = 0;
    std::vector<ExpdAreaRewardType> rewards;  ///< The item, the gold, the cash.

    /// Null when the table lacks that area.
    static const HiredExpdArea* getHiredExpdArea(ExpdArea::Type area);

    static NameMap<HiredExpdArea> allHiredExpdAreaMap;
    /// By minutes; areas of equal duration in table order.
    static std::multimap<int, const HiredExpdArea*> allHiredExpdAreaTimeMap;
};

}  // namespace dusk
