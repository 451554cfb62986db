#include "autoplay/Outfitter.h"

#include <limits>
#include <string>

#include "data/skills/HeroSkill.h"
#include "state/items/ExItem.h"
#include "support/BattleTest.h"
#include "world/stage/StageManager.h"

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

// A page of the spell book that a new hero has may name a skill that no table defines.
TEST_F(Outfitter, PassesOverASpellWhoseSkillIsMissing) {
    tables.heroSkill("book1", {{"skill", "sNoSuch"}, {"defaultSlot", 0}});
    tables.stage(1);
    loadTables();
    const HeroSkill& spell = HeroSkill::heroSkillList.front();
    ASSERT_FALSE(spell.skill);

    becomeExpectedPlayer(StageManager::get()->normalStages.front());
    spendEarnings();

    EXPECT_TRUE(spell.owned);
    EXPECT_EQ(spell.level, 1);
}

}  // namespace
}  // namespace dusk::autoplay
