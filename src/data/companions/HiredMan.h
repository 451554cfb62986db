#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "data/companions/HiredManReforgeData.h"
#include "data/stages/ObjectInfo.h"
#include "data/words/ExpeditionWords.h"

namespace dusk {

/// The definition of a companion: a row of "HiredManReforge.csv".
struct HiredMan {
    static constexpr int maxUpgrades = 10;

    int index = 0;         ///< Its place in `allHiredMen`, and so in the list of live companions.
    ObjectInfo spawn;      ///< `spawn.object` is its body; null when the table names one that does not exist.
    std::string iconName;  ///< With its extension. Its name is that of its body.
    std::string unlockTextId;
    bool hiredAtStart = false;
    int startingUpgrades = 0;  ///< Of life and of damage.
    int goldPrice = 0;
    int cashPrice = 0;
    /// The gold price of a life or damage upgrade, by the number already bought.
    std::array<int, maxUpgrades> upgradePrices = {500, 1000, 2000, 3500, 5500, 8000, 11000, 15000, 20000, 26000};
    std::vector<HiredManReforgeData> reforgeOptions;
    std::vector<Expd::Type> traits;

    /// The companion whose body has that name, or null.
    static const HiredMan* getHiredMan(std::string_view objectName);
    /// In table order.
    static std::deque<HiredMan> allHiredMen;
};

}  // namespace dusk
