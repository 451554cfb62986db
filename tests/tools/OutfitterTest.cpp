#include "autoplay/Outfitter.h"

#include <limits>
#include <string>

#include "state/items/ExItem.h"
#include "support/BattleTest.h"

namespace dusk::autoplay {
namespace {

using Outfitter = BattleTest;

// A level cell may hold the largest int, and a better series still counts for more on top of it.
TEST_F(Outfitter, WearsTheBetterSeriesOfItemsOfTheHighestLevel) {
    for (const char* series : {"uncommon", "rare"}) {
        tables.item(std::string("staff_") + series, {{"series", series}, {"level", "2147483648"}});
    }
    loadTables();
    int soldGold = 0;
    for (const char* name : {"staff_uncommon", "staff_rare", "staff_uncommon"}) {
        ASSERT_TRUE(hero().getItem(Item::getItem(name), 0, soldGold));
    }

    spendEarnings();

    const ExItem* worn = hero().inventory.equipment()[Slot::weapon];
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->name, "staff_rare");
    EXPECT_EQ(worn->level, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace dusk::autoplay
