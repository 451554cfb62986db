/*
 * Drives the items page by taps, double taps and drags, and compares the result with the bag, the
 * hero's stats, the save count, the sounds and the icons. Items are given straight to the hero
 * before open() enters the hub, so the page starts out showing them. Positions are worked out at
 * the moment of use, because icons move with each drop and page turn. The Reforging fixture builds
 * on this with a worn staff and its reforge popup open, and the pictures per language reuse that.
 * Reloading from disk makes new items, so pointers taken before it must not be used afterwards.
 */
#include <gmock/gmock.h>

#include "data/text/GlobalString.h"
#include "framework/settings/JsonStorage.h"
#include "hub/inventory/PriceText.h"
#include "hub/items/ItemInvenNode.h"
#include "hub/items/ItemSprite.h"
#include "hub/items/ItemTooltipText.h"
#include "hub/reforge/ReforgeInfoLayer.h"
#include "hub/scene/StatusScene.h"
#include "state/items/ExItem.h"
#include "support/HeadlessBattle.h"
#include "support/HubTest.h"
#include "world/GameObject.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

using namespace hubGame;

/// Things are dropped this far above the finger.
constexpr Vec2 underIt{0, -35};

class ItemsPage : public HubTest {
protected:
    // The item goes to the first empty cell, so items given to an empty bag lie in the order of
    // the calls. The hero's function needs a variable for its last argument; its value is not used
    // here.
    ExItem* give(const std::string& name, int level = 30) {
        int soldGold = -1;
        return hero().getItem(Item::getItem(name), level, soldGold);
    }
    // A worn item leaves its cell free again, so it does not count towards a full bag.
    ExItem* giveWorn(const std::string& name) {
        ExItem* item = give(name);
        hero().equipItem(item);
        return item;
    }
    void fillWithBoots() {
        while (!hero().checkInventoryFull()) give("item_common_feet");
    }

    void open() {
        enterHub();
        player.tap("g_equip");
        player.settle();
    }
    ItemInvenNode& page() { return *hub->getItemsPage(); }
    Inventory& bag() { return hero().inventory; }
    static int saveCount() { return JsonStorage::getInstance()->getInteger("savecount"); }

    // Looks among the worn icons first and then in the bag grid. The point holds only until the
    // item moves or the page turns, so ask again after each step.
    Vec2 at(const ExItem* item) {
        const Node* worn = page().getEquipSprite(item);
        return Player::Target(worn ? worn : page().getInvenSprite(item)).point();
    }
    // The grid reports positions relative to itself; the 93 shifts them to where the grid stands
    // on the screen.
    static Vec2 cell(int index) { return Vec2{93, 0} + BaseInvenSprite::gridPosition(index); }
    // The places of the worn parts form a row, 81 apart: part number 2 lies at x = 84 + 162 = 246.
    static Vec2 wornPlace(Slot::Type part) { return {84 + 81 * part, 159}; }
    // A tab is found by its text, the translated word for storage followed by the page number,
    // counted from 1.
    Vec2 tab(int number) { return Player::Target(localized("g_storage") + std::to_string(number)).point(); }

    /// Waits long enough for the next touch not to be a second tap.
    void tap(Player::Target target) { tapAndSettle(target); }
    void drag(const ExItem* item, Vec2 to) {
        // The finger stops 35 below the target so that the item lands on it: for a target at y 159
        // it goes to 124.
        player.drag(at(item), to + underIt);
        player.settle();
    }
};

TEST_F(ItemsPage, DragsEquipSwapAndUnequip) {
    ExItem* staff = give("item_rare_weapon");
    ExItem* otherStaff = give("item_epic_weapon");
    ExItem* hood = give("item_common_head");
    open();
    const float bareDamage = hero().stat(Stat::damage);
    const int saves = saveCount();

    drag(staff, wornPlace(Slot::head));
    EXPECT_EQ(bag().equipment()[Slot::weapon], staff) << "an item finds its own place";
    EXPECT_GT(hero().stat(Stat::damage), bareDamage);
    EXPECT_EQ(saveCount(), saves + 1);
    EXPECT_EQ(page().getTooltipSprite(), page().getEquipSprite(staff));

    // The bag began as staff 0, other staff 1, hood 2. Swapping the worn staff with the other one
    // puts it into cell 1, the cell it was dropped on, and not back into its old cell 0.
    drag(staff, at(otherStaff));
    EXPECT_EQ(bag().equipment()[Slot::weapon], otherStaff);
    EXPECT_EQ(bag().itemAt(1), staff);

    // Between two bag cells a drop swaps as well: the hood moves from 2 to 1 and the staff from 1
    // to 2.
    drag(hood, at(staff));
    EXPECT_EQ(bag().itemAt(1), hood);
    EXPECT_EQ(bag().itemAt(2), staff);

    // Dropping a worn item on an empty cell takes it off, and the damage must return exactly to
    // what it was before.
    drag(otherStaff, cell(14));
    EXPECT_EQ(bag().itemAt(14), otherStaff);
    EXPECT_FLOAT_EQ(hero().stat(Stat::damage), bareDamage);
}

TEST_F(ItemsPage, AWornItemGoesIntoTheNextBattleAfterARestart) {
    ExItem* staff = give("item_rare_weapon");
    open();
    const float bareDamage = hero().stat(Stat::damage);
    drag(staff, wornPlace(Slot::weapon));
    const float damage = hero().stat(Stat::damage);
    ASSERT_GT(damage, bareDamage);
    const std::string name = staff->displayName;  // the restart makes the items anew

    reloadFromDisk();
    // An empty scene replaces the hub, so that the battle runs with what was loaded from disk and
    // not with a page still on show.
    player.show(Scene::create());
    HeadlessBattle battle;
    battle.play(StageManager::get()->stagesOf(StageKind::normal).front());
    ASSERT_NE(bag().equipment()[Slot::weapon], nullptr);
    EXPECT_EQ(bag().equipment()[Slot::weapon]->displayName, name);
    EXPECT_NEAR(battle.hero().stat(Stat::damage), damage, 0.01f);
}

TEST_F(ItemsPage, RefusedDropsLeaveNoTrace) {
    ExItem* staff = giveWorn("item_rare_weapon");
    // Filled after the staff is worn, so no cell is left that could take it back.
    fillWithBoots();
    ExItem* boots = bag().itemAt(0);
    open();
    const int saves = saveCount();

    // Five drops that must be refused: outside any target, on the item's own cell, on the place of
    // another part, on a cell whose boots cannot be swapped for a staff, and on the tab of a full
    // page.
    drag(boots, {600, 60});
    drag(boots, cell(0));
    drag(staff, wornPlace(Slot::head));
    drag(staff, cell(3));
    drag(staff, tab(2));

    EXPECT_TRUE(bag().wears(staff));
    EXPECT_EQ(bag().itemAt(0), boots);
    EXPECT_EQ(saveCount(), saves);
    EXPECT_THAT(audio.effects, testing::Not(testing::Contains("ui_equip_item.ogg")));
    EXPECT_EQ(page().getEquipSprite(staff)->getOpacity(), 255);
    // The text is a child of its menu item, so the parent is what tells whether the button can be
    // pressed.
    EXPECT_FALSE(static_cast<MenuItem*>(player.find("g_bUnequip")->getParent())->isEnabled());
}

TEST_F(ItemsPage, ADoubleTapIsAnsweredAlsoWhenTheBagRefusesIt) {
    ExItem* staff = giveWorn("item_rare_weapon");
    fillWithBoots();
    open();
    const RefPtr<Node> icon = page().getEquipSprite(staff);  // held, so that a new icon cannot take its place
    const int saves = saveCount();

    // Unlike a refused drag, this plays the sound and builds the icons anew, although the staff
    // stays worn and nothing is saved.
    player.doubleTap(at(staff));

    EXPECT_TRUE(bag().wears(staff));
    EXPECT_EQ(saveCount(), saves);
    EXPECT_THAT(audio.effects, testing::Contains("ui_equip_item.ogg"));
    EXPECT_NE(page().getEquipSprite(staff), icon.get()) << "the page was not refreshed";
}

TEST_F(ItemsPage, DoubleTapMustBeNearAndQuick) {
    ExItem* staff = give("item_rare_weapon");
    open();
    const Vec2 icon = at(staff);

    // The first pair is quick but 14 by 14 apart, nearly 20 in all, which is too far. The second
    // pair hits the same spot, but the settling in between makes it too slow.
    player.tap(icon);
    tap(icon + Vec2{14, 14});
    tap(icon);
    tap(icon);
    EXPECT_FALSE(bag().wears(staff));

    player.tap(icon);
    // At 9 by 9, about 13 in all, the second tap is near enough to count.
    tap(icon + Vec2{9, 9});
    EXPECT_TRUE(bag().wears(staff));

    tap("g_bUnequip");
    EXPECT_FALSE(bag().wears(staff));
    tap("g_bEquip");
    EXPECT_TRUE(bag().wears(staff));
}

TEST_F(ItemsPage, RestingOnAnIconStartsADrag) {
    ExItem* staff = give("item_rare_weapon");
    open();

    player.press(at(staff));
    // Moving by 9 is too little to start a drag, and it does not stop the hold from doing so. The
    // drag begins somewhere between 0.7 and 0.9 seconds of resting.
    player.moveTo(at(staff) + Vec2{9, 0});
    player.wait(0.7f);
    EXPECT_FALSE(page().isDragging());
    player.wait(0.2f);
    EXPECT_TRUE(page().isDragging());
}

TEST_F(ItemsPage, DraggingOntoATabMovesTheItemToThatPage) {
    ExItem* staff = give("item_rare_weapon");
    ExItem* hood = give("item_common_head");
    open();

    drag(staff, tab(3) + Vec2{0, 15});
    // Pages count from 0 in the bag, so the first cell of page 3 has the index 2 * pageSize.
    EXPECT_EQ(bag().itemAt(2 * Inventory::pageSize), staff);
    // The grid shows one page at a time, so that cell appears at the place of cell 0.
    EXPECT_NEAR(at(staff).x, cell(0).x, 1);
    EXPECT_FALSE(player.sees(hood->imageName));

    tap(tab(1));
    // The second tap falls on the tab that is already open and must leave its page showing.
    tap(tab(1));
    EXPECT_TRUE(player.sees(hood->imageName));
}

TEST_F(ItemsPage, EachPageTabEnteredTurnsThePageAtOnceWithOneSound) {
    const std::string hood = give("item_common_head")->imageName;
    ExItem* staff = give("item_rare_weapon");
    give("item_rare_weapon", 1);
    // The third item moves to the first cell of page 3, so a staff dropped there later has to take
    // the second one.
    hero().moveInvenItem(bag().itemAt(2), 2);  // page 3 is not empty
    open();
    const auto dropSounds = [&] { return std::ranges::count(audio.effects, "ui_drop_icon.ogg"); };
    const auto before = dropSounds();

    player.press(at(staff));
    player.moveTo(cell(7));
    ASSERT_TRUE(page().isDragging());
    for (int number : {2, 3}) {
        // The first move enters the tab and turns the page; the second stays on the same tab and
        // must not sound again. Tab 2 brings the count to one more than before, tab 3 to two more.
        player.moveTo(tab(number) + Vec2{0, -20});
        player.moveTo(tab(number) + Vec2{3, -20});
        EXPECT_EQ(dropSounds(), before + number - 1) << number;
        EXPECT_FALSE(player.sees(hood)) << "the grid shows page " << number;
    }
    player.wait(1.5f);
    EXPECT_EQ(dropSounds(), before + 2) << "resting over a tab enters it only once";
    player.release();
    player.settle();

    EXPECT_EQ(bag().itemAt(2 * Inventory::pageSize + 1), staff) << "the first empty slot of page 3";
    // The drop itself adds the third sound.
    EXPECT_EQ(dropSounds(), before + 3);
}

TEST_F(ItemsPage, LeavingInMidDragLosesNothing) {
    ExItem* staff = give("item_rare_weapon");
    open();
    // The page is left while the first finger is still down, once by the back key and once by a
    // second finger on another tab. The release that follows belongs to a drag that no longer
    // exists.
    const std::function<void()> interruptions[] = {[&] { player.back(); },
                                                   [&] { player.press("g_hero", 1), player.release(1); }};
    for (const auto& interrupt : interruptions) {
        player.press(at(staff));
        player.moveTo(tab(1) + Vec2{0, -20});
        ASSERT_TRUE(page().isDragging());
        interrupt();
        player.release();
        player.settle();
        // Opening the page again shows whether the drag left a faded icon or a moved item behind.
        tap("g_equip");

        EXPECT_FALSE(page().isDragging());
        EXPECT_EQ(bag().itemAt(0), staff);
        EXPECT_EQ(page().getInvenSprite(staff)->getOpacity(), 255);
    }
}

TEST_F(ItemsPage, ExplainsSellAllAndReforgeOnceAndThenOpensThem) {
    ExItem* staff = give("item_rare_weapon");
    open();
    // Reset after the page was opened, so that the explanations wait for the buttons tested here.
    setTutorialsSeen(false);
    tap(at(staff));

    // Each row names a button, its explanation and its popup. The first tap explains and then
    // opens the popup on confirming; the second goes straight to the popup.
    for (const auto& [button, explanation, popup] :
         {std::array{"g_sell_all", "g_sell_all_tutorial", "g_sell_all_content"},
          {"g_reforge", "g_base_reforge_info", "g_reforge_newStat"}}) {
        tap(button);
        EXPECT_TRUE(player.sees(explanation));
        tap("g_confirm");
        player.settle();
        EXPECT_TRUE(player.sees(popup));
        backAndSettle();
        tap(button);
        EXPECT_TRUE(player.sees(popup));
        backAndSettle();
    }
}

TEST_F(ItemsPage, SellingAWornItemAsksTwice) {
    ExItem* staff = giveWorn("item_rare_weapon");
    const int price = static_cast<int>(staff->price);
    const std::string picture = staff->imageName;
    open();
    const int before = gold();

    tap(at(staff));
    tap("g_sell");
    EXPECT_TRUE(player.sees(priceText(price, Stat::gold)));
    tap("g_yes");
    // A worn item raises this second question after the first yes, and a no here keeps it worn.
    EXPECT_TRUE(player.sees("g_qSell_equipped"));
    tap("g_no");
    EXPECT_TRUE(bag().wears(staff));

    for (const char* button : {"g_sell", "g_yes", "g_yes"}) tap(button);
    EXPECT_EQ(gold(), before + price);
    EXPECT_TRUE(bag().items().empty());
    EXPECT_FALSE(player.sees(picture));
    EXPECT_TRUE(player.sees("g_item_info"));
    EXPECT_EQ(hub->getTopPopup(), nullptr);
}

TEST_F(ItemsPage, SellAllTakesOnlyTheShownPage) {
    giveWorn("item_rare_weapon");
    fillWithBoots();
    // The price is cut to a whole number per item before it is multiplied, because that is how the
    // expected sum must add up.
    const int price = Inventory::pageSize * static_cast<int>(bag().itemAt(0)->price);
    open();
    const int before = gold();

    tap(tab(2));
    // Selects an item that is about to be sold, so that the tooltip is seen to let go of it.
    tap(cell(4));
    tap("g_sell_all");
    EXPECT_TRUE(player.sees(priceText(price, Stat::gold)));
    tap("g_yes");

    EXPECT_EQ(gold(), before + price);
    // Counted from 0, this is the first cell of page 2. Page 1 is still full, and so are the pages
    // after the sold one.
    EXPECT_EQ(bag().firstEmptyCell(), Inventory::pageSize);
    EXPECT_EQ(bag().bagCount(), Inventory::cellCount - Inventory::pageSize);
    EXPECT_EQ(page().getTooltipSprite(), nullptr);
    tap("g_sell_all");
    EXPECT_EQ(hub->getTopPopup(), nullptr) << "nothing is left to sell";
}

TEST_F(ItemsPage, TooltipShowsSetAndComparison) {
    // Two pieces of the set are worn, and the staff described below is a third that is still in
    // the bag. The count stays at 2 of 7, so the bonus for two is lit and the one for three is
    // not.
    giveWorn("item_set_item1_head");
    giveWorn("item_set_item1_feet");
    ExItem* worn = giveWorn("item_common_weapon");
    ExItem* staff = give("item_set_item1_weapon");
    // Fixed values make the comparison predictable: 14 against 10 gives +4 in green, and the 7
    // life that the staff lacks gives -7 in red.
    worn->baseAttributes = {{Stat::damage, 10}, {Stat::maxLife, 7}};
    staff->baseAttributes = {{Stat::damage, 14}};

    std::map<std::string, Color3> colorOf;
    // Colours are looked up by the full text of a line. A line that is missing makes at() throw,
    // which fails the test.
    for (const ItemTooltipLine& line : describeItem(*staff, bag())) colorOf[line.text] = line.color;
    const auto bonus = [&](int pieces) {
        const std::string count = std::to_string(pieces);
        return colorOf.at(count + localized("g_set") + " " + localized("g_pSet" + count));
    };
    EXPECT_EQ(colorOf.at(localized("g_damage") + ":+4"), colors::green);
    EXPECT_EQ(colorOf.at(localized("g_life") + ":-7"), colors::red);
    EXPECT_EQ(bonus(2), colorOf.at(localized("g_set_item1") + " (2/7)"));
    EXPECT_NE(bonus(3), bonus(2));

    open();
    tap(at(staff));
    const TooltipPane& pane = *page().getTooltipPane();
    player.press(Vec2{920, 110});
    player.moveTo(Vec2{920, 30});
    // The finger went 80 past the start of the text and the pane follows at half that, hence -40.
    // On release it springs back to 0.
    EXPECT_FLOAT_EQ(pane.getScroll(), -40);
    player.release();
    player.settle();
    EXPECT_NEAR(pane.getScroll(), 0, 0.1f);

    // Three drags of 340 each push the text beyond its end, and settling must bring it back
    // exactly to the limit.
    for (int i = 0; i < 3; ++i) player.drag(Vec2{920, 200}, Vec2{920, 540});
    player.settle();
    EXPECT_GT(pane.getScrollLimit(), 0);
    EXPECT_NEAR(pane.getScroll(), pane.getScrollLimit(), 0.1f);
}

TEST_F(ItemsPage, NamePartsComeInTheOrderOfTheLanguage) {
    ExItem* staff = give("item_rare_weapon");
    const std::pair<std::string, std::string> asNamed{staff->baseName, staff->enchantText};
    const std::pair<std::string, std::string> reversed{staff->enchantText, staff->baseName};
    // If both parts had the same text, the two orders could not be told apart.
    ASSERT_NE(asNamed, reversed);
    for (const auto& [code, expected] : {std::pair{"en", asNamed},
                                         {"de", asNamed},
                                         {"es", asNamed},
                                         {"fr", asNamed},
                                         {"pt", asNamed},
                                         {"ko", reversed},
                                         {"ja", reversed},
                                         {"zhs", reversed},
                                         {"zht", reversed}}) {
        setLanguage(code);
        EXPECT_EQ(seperateItemName(*staff), expected) << code;
    }
}

class Reforging : public ItemsPage {
protected:
    void openReforge(int gold, int cash) {
        staff = giveWorn("item_abyss_weapon");
        setGold(gold);
        setCash(cash);
        open();
        // The staff has to be selected first, since the reforge button works on the selected item.
        tap(at(staff));
        tap("g_reforge");
    }
    ReforgeInfoLayer& popup() { return *page().getReforgeLayer(); }

    ExItem* staff = nullptr;
};

TEST_F(Reforging, AppliedRollReachesTheHero) {
    openReforge(1'000'000, 100'000);
    const StatMap before = staff->baseAttributes;
    const float damageBefore = hero().stat(Stat::damage);

    tap("button_gold.png");
    tap("button_ruby.png");
    // A roll for gold costs the full price and one for rubies a tenth, rounded down: a price of
    // 1234 would take 1234 gold or 123 rubies.
    EXPECT_EQ(gold(), 1'000'000 - static_cast<int>(staff->price));
    EXPECT_EQ(cash(), 100'000 - static_cast<int>(staff->price) / 10);
    // A roll is only a proposal. The item keeps its old values until the decision is tapped.
    EXPECT_EQ(staff->baseAttributes, before);
    EXPECT_TRUE(player.sees("up.png"));
    EXPECT_TRUE(player.sees("applyArrow.png"));

    // Copied before deciding, so that the comparison does not depend on what the popup keeps
    // afterwards.
    const StatMap rolled = popup().getPendingResult();
    const int saves = saveCount();
    tap("g_reforge_decide");
    EXPECT_EQ(staff->baseAttributes, rolled);
    EXPECT_GT(hero().stat(Stat::damage), damageBefore);
    EXPECT_EQ(saveCount(), saves + 1);

    tap("button_rect_close.png");
    EXPECT_FALSE(popup().isVisible());

    const float damage = hero().stat(Stat::damage);
    reloadFromDisk();
    EXPECT_NEAR(hero().stat(Stat::damage), damage, 0.01f);
}

TEST_F(Reforging, LeavingAsksAndAppliesNothing) {
    openReforge(0, 100'000);
    const StatMap before = staff->baseAttributes;

    // Closing with an undecided roll raises a question, and no returns to the popup with the roll
    // still open.
    for (const char* button : {"button_ruby.png", "button_rect_close.png", "g_no"}) tap(button);
    EXPECT_FALSE(popup().isDecided());
    for (const char* button : {"button_rect_close.png", "g_yes"}) tap(button);
    EXPECT_FALSE(popup().isVisible());

    // Opening the popup again must bring back neither the question nor the discarded roll.
    tap("g_reforge");
    EXPECT_FALSE(player.sees("g_reforge_exit_warning"));
    EXPECT_TRUE(popup().getPendingResult().empty());
    EXPECT_EQ(staff->baseAttributes, before);
}

TEST_F(Reforging, TheBackKeyAsksAsTheCloseButtonDoesAndMeansNoToTheQuestion) {
    openReforge(0, 100'000);
    const StatMap before = staff->baseAttributes;

    tap("button_ruby.png");
    backAndSettle();
    EXPECT_TRUE(popup().isVisible());
    EXPECT_TRUE(player.sees("g_reforge_exit_warning"));

    // While the question is shown, the back key answers no: the question goes, but the popup and
    // its paid roll stay.
    backAndSettle();
    EXPECT_TRUE(popup().isVisible());
    EXPECT_FALSE(player.sees("g_reforge_exit_warning"));
    EXPECT_FALSE(popup().isDecided());
    EXPECT_FALSE(popup().getPendingResult().empty());

    backAndSettle();
    tap("g_yes");
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(staff->baseAttributes, before);
}

TEST_F(Reforging, RollThatImprovesNothingNeedsNoDecision) {
    openReforge(1'000'000, 0);
    // With each value one above the highest it can roll, no result can be an improvement.
    for (auto& [attribute, value] : staff->baseAttributes) value = staff->getReforgeValue(attribute).max + 1;
    const StatMap before = staff->baseAttributes;

    // The tap on the decision must change nothing here, and the close button must work without
    // asking.
    for (const char* button : {"button_gold.png", "g_reforge_decide", "button_rect_close.png"}) tap(button);
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(staff->baseAttributes, before);
}

TEST_F(Reforging, WhatCannotBePaidChangesNothing) {
    openReforge(1, 1);

    tap("button_ruby.png");
    EXPECT_TRUE(player.sees("g_shop_need_cash_alert"));
    // A refused payment must stop before the roll, leaving no result to decide on and the purse as
    // it was.
    EXPECT_TRUE(popup().getPendingResult().empty());
    EXPECT_EQ(cash(), 1);
}

class ItemsLook : public Reforging, public testing::WithParamInterface<const char*> {};

TEST_P(ItemsLook, ShowsEveryPart) {
    const std::string language = GetParam();
    setLanguage(language);
    for (const char* name : {"set_item1_head", "set_item1_chest", "curse_finger"})
        giveWorn(std::string("item_") + name);
    // Six series with two parts each fill cells 0 to 11, since the worn pieces take up none. Cell
    // 10, selected and sold further down, therefore holds the ancient weapon.
    for (const char* series : {"set_item1", "common", "uncommon", "rare", "epic", "ancient"}) {
        for (const char* part : {"weapon", "hands"}) give(std::string("item_") + series + "_" + part);
    }
    openReforge(1'000'000, 100'000);
    tap("button_gold.png");
    player.wait(0.2f);
    player.screenshot("reforge_" + language);
    // The roll is still undecided, so this tap brings up the question for the picture.
    tap("button_rect_close.png");
    player.screenshot("reforge_exit_" + language);
    tap("g_yes");

    tap(cell(10));
    player.screenshot("items_" + language);
    tap("g_sell");
    player.screenshot("items_sell_" + language);
    tap("g_yes");
    player.screenshot("items_info_" + language);
    EXPECT_EQ(bag().itemAt(10), nullptr);
    tap("g_sell_all");
    player.screenshot("items_sell_all_" + language);
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemsLook, testing::ValuesIn(ScreenTest::languages));

}  // namespace
}  // namespace dusk
