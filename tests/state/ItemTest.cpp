/*
 * Checks how items are created, rolled, named, worn, moved and sold. Items come from gain() or
 * getItem(), land in a cell of the bag, and pass between bag and equipment, where they add their
 * attributes to the hero's stats and take them away again. The bag has 90 cells in pages of 18,
 * numbered through from 0, and worn items do not count towards it. Rolls are random, so those
 * tests repeat them often enough to see the ends of a range.
 */
#include <set>

#include "Game.h"
#include "data/text/GlobalString.h"
#include "platform/QuorvelManager.h"

namespace dusk {
namespace {

struct Items : GameTest {
    // The count may be at most 90, the size of the bag. Beyond that nothing more fits and the loop
    // would not end.
    void fillBag(int count) {
        while (hero().inventory.bagCount() < count) gain("cap");
    }
};

TEST_F(Items, FreedIdsAreReusedLastFirstAndOnlyOnce) {
    std::vector<ExItem*> items;
    for (int i = 0; i < 5; ++i) items.push_back(hero().createExItem(Item::getItem("cap"), 0));
    // A copy with the id of an owned item. Deleting goes by the object, so the copy is refused and
    // its id 1'000'002 is not freed; otherwise that id would be handed out first below.
    ExItem stranger = *items[2];

    EXPECT_TRUE(hero().deleteExItem(items[3]));
    EXPECT_TRUE(hero().deleteExItem(items[1]));
    EXPECT_FALSE(hero().deleteExItem(&stranger));

    // Ids start at 1'000'000. Item 1 was freed last and is reused first, then 3; after that the
    // count goes on with 1'000'005.
    for (const int id : {1'000'001, 1'000'003, 1'000'005}) EXPECT_EQ(gain("cap")->id, id);
}

TEST_F(Items, RollsStayInTheirPartOfTheRange) {
    ExItem& cap = *gain("cap", 9);
    EXPECT_EQ(cap.level, 10);
    EXPECT_EQ(cap.price, 100u);
    EXPECT_EQ(cap.getReforgeValue(Stat::maxLife), (ValueRange{1, 100}));
    EXPECT_EQ(cap.getReforgeValue(Stat::maxMana), (ValueRange{0, 1}));
    EXPECT_EQ(cap.getReforgeValue(Stat::spiritEnergy), (ValueRange{0, 0}));

    const StatMap before = cap.baseAttributes;
    std::set<float> narrow, whole;
    // reforgeData only answers a roll, while reforge below stores its roll in the item. The
    // comparison after this loop holds them apart.
    for (int i = 0; i < 2000; ++i) narrow.insert(cap.reforgeData(0.1f, 0.3f).getValue(Stat::maxLife));
    EXPECT_EQ(cap.baseAttributes, before);
    for (int i = 0; i < 2000; ++i) {
        cap.reforge(false);
        whole.insert(cap.baseAttributes.getValue(Stat::maxLife));
    }

    // 1 to 100 is first raised to 5.95, of which the fractions leave 15.36 to 34.17.
    EXPECT_EQ(std::pair(*narrow.begin(), *narrow.rbegin()), std::pair(15.0f, 35.0f));
    // With a hundred even values, 2000 rolls miss a given end about twice in a billion runs.
    EXPECT_EQ(std::pair(*whole.begin(), *whole.rbegin()), std::pair(1.0f, 100.0f));
}

TEST_F(Items, EachEnchantGroupAddsSomeOfItsAttributes) {
    std::set<Stat::Att> seen;
    for (int i = 0; i < 30; ++i) {
        const ExItem& staff = *gain("staff");
        // One attribute is the staff's own and each of the two groups adds two. One group offers
        // three, so a staff lacks one of them, and only the run of 30 shows all six.
        EXPECT_EQ(staff.baseAttributes.size(), 1u + 2 + 2);
        for (const auto& [attribute, value] : staff.baseAttributes) {
            const auto [min, max] = staff.getReforgeValue(attribute);
            EXPECT_TRUE(value >= min && value <= max) << Stat::varToStr(attribute) << " " << value;
            seen.insert(attribute);
        }
    }
    EXPECT_EQ(seen.size(), 1u + 3 + 2);
}

TEST_F(Items, TheOlderSaveFormTakesItsWholeEnchantmentAndTheValuesThatAreSet) {
    // Zero stands for a value that is not set, so the array must start out cleared. Only damage is
    // then taken over.
    ExItem::AttributeArray values{};
    values[Stat::damage] = 12;
    const ExItem staff(*Item::getItem("staff"), 0, Enchant::critical, values);

    EXPECT_EQ(staff.baseAttributes, (StatMap{{Stat::damage, 12}}));
    EXPECT_EQ(staff.subIconName, "subicon_critical.png");
    ASSERT_EQ(staff.enchantChoices.size(), 1u);
    // All three attributes of the enchantment are kept as choices, where a newly gained staff
    // would draw two.
    EXPECT_EQ(staff.enchantChoices[0].attributes.size(), 3u);
}

TEST_F(Items, ASharedOutfitPassesOnAllButLifeAndDamage) {
    ExItem* cap = gain("cap");
    cap->baseAttributes = {{Stat::maxLife, 50}, {Stat::damage, 8}, {Stat::critRate, 0.5f}};
    Inventory::Equipment worn{};
    worn[Slot::head] = cap;
    const float critRate = hero().stat(Stat::critRate);

    // Half of 0.5 is added to the critical rate. Life and damage stay at the hero's own 100 and
    // 10.
    hero().applyItemStat(worn, 0.5f);
    EXPECT_FLOAT_EQ(hero().stat(Stat::critRate), critRate + 0.25f);
    EXPECT_EQ(hero().stat(Stat::maxLife), 100);
    EXPECT_EQ(hero().stat(Stat::damage), 10);
}

TEST_F(Items, NamesFollowTheLanguage) {
    const std::pair<Global::Type, const char*> cases[] = {
        {Global::en, "Staff Keen"}, {Global::ko, "Keen Staff"}, {Global::ja, "KeenStaff"}, {Global::zht, "KeenStaff"}};
    for (const auto& [language, name] : cases) {
        // Language and strings are set before the items are gained, so each round checks names
        // built under that language.
        GlobalString::get().setGlobalType(language);
        GlobalString::get().insertString(language, "g_staff", "Staff");
        GlobalString::get().insertString(language, "g_cap", "Cap");
        GlobalString::get().insertString(language, "g_iCritical", "Keen");

        EXPECT_EQ(gain("staff")->displayName, name);
        EXPECT_EQ(gain("cap")->displayName, "Cap");
    }
    EXPECT_EQ(gain("staff")->subIconName, "subicon_critical.png");
    EXPECT_EQ(gain("cap")->subIconName, "");
}

TEST_F(Items, AFullBagSellsOrLosesWhatDoesNotFit) {
    hero().equipItem(gain("staff"));
    // 79 items leave room for exactly 11 more, 80 do not. The worn staff takes no cell.
    fillBag(79);
    EXPECT_FALSE(hero().checkInventoryFull(11));
    fillBag(80);
    EXPECT_TRUE(hero().checkInventoryFull(11));
    fillBag(89);
    EXPECT_EQ(QuorvelManager::getInstance()->getAchieveSlot(ACHIEVE_TYPE::fullBag, 0), 0);
    EXPECT_EQ(gain("cap")->position, 89);
    EXPECT_EQ(QuorvelManager::getInstance()->getAchieveSlot(ACHIEVE_TYPE::fullBag, 0), 1);

    // The last argument is both choice and answer: 0 has the item sold and receives the price, -1
    // has it dropped without pay.
    int sold = 0, lost = -1;
    EXPECT_EQ(hero().getItem(Item::getItem("cap"), 0, sold), nullptr);
    EXPECT_EQ(hero().getItem(Item::getItem("cap"), 0, lost), nullptr);
    EXPECT_EQ(sold, 100);
    EXPECT_EQ(hero().stat(Stat::gold), 100);
    EXPECT_EQ(ExItemManager::get().items().size(), 91u);
    EXPECT_FALSE(hero().unequipItem(hero().inventory.equipment()[Slot::weapon], -1, false));

    // Page 1 holds cells 18 to 35, so 18 caps at 100 gold raise 100 to 1900, and 18 becomes the
    // first free cell.
    hero().sellInvenItems(1);
    EXPECT_EQ(hero().stat(Stat::gold), 1900);
    EXPECT_EQ(hero().findItemIdx(), 18);
}

TEST_F(Items, MoveBetweenTheBagAndTheHero) {
    ExItem* first = gain("cap");
    ExItem* staff = gain("staff");
    ExItem* second = gain("cap");
    hero().equipItem(first);
    // Wearing an item that is already worn must not add its life twice.
    hero().equipItem(first);
    EXPECT_EQ(hero().stat(Stat::maxLife), 100 + first->baseAttributes.at(Stat::maxLife));

    hero().equipItem(second);
    EXPECT_EQ(first->position, 2);
    EXPECT_EQ(hero().stat(Stat::maxLife), 100 + second->baseAttributes.at(Stat::maxLife));

    // The target cell holds the other cap, so the two change places. The staff in the next target
    // cannot go on the head, so that cap takes the free cell 0 instead.
    EXPECT_TRUE(hero().unequipItem(second, first->position, false));
    EXPECT_TRUE(hero().inventory.wears(first));
    EXPECT_TRUE(hero().unequipItem(first, staff->position, false));
    EXPECT_EQ(first->position, 0);
    EXPECT_EQ(hero().stat(Stat::maxLife), 100);

    // The second argument is a page. The staff is already on page 0, and on page 2 it gets that
    // page's first cell, 36.
    EXPECT_FALSE(hero().moveInvenItem(staff, 0));
    EXPECT_TRUE(hero().moveInvenItem(staff, 2));
    EXPECT_EQ(hero().inventory.itemAt(36), staff);
    EXPECT_EQ(hero().inventory.itemAt(1), nullptr);
}

TEST_F(Items, EffectsAndSetBonusesLastWhileWornAlsoAcrossStages) {
    ExItem* staff = gain("staff");
    ExItem* hood = gain("setHood");
    hero().equipItem(staff);
    hero().equipItem(hood);
    EXPECT_EQ(hero().stat(Stat::hea), 0);
    hero().equipItem(gain("setRobe"));
    EXPECT_EQ(hero().stat(Stat::hea), 1);

    // The comma resets the hero before the description is taken. A further reset must then change
    // nothing, so effects and set bonuses are not added a second time.
    const std::string before = (World::get()->resetHero(), describeGame());
    World::get()->resetHero();
    EXPECT_EQ(describeGame(), before);
    EXPECT_EQ(hero().stat(Stat::inte), 1);

    hero().unequipItem(hood, -1, false);
    hero().sellItem(staff);
    EXPECT_EQ(hero().stat(Stat::hea), 0);
    EXPECT_EQ(hero().stat(Stat::inte), 0);
    EXPECT_NEAR(hero().stat(Stat::damage), 10, 0.001);
}

}  // namespace
}  // namespace dusk
