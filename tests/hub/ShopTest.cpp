/*
 * Buys gold, cash packs, random items and a costume in the shop and checks prices, refusals and
 * what the hero ends up with. Most tests set money, level or bag first, then open a tab and buy by
 * picture name, while a fake Java side plays the store and answers only when told to. Several
 * reload from disk before the last checks, to prove that the purchase was saved.
 */
#include <fmt/core.h>

#include "data/items/ItemGroup.h"
#include "hub/shop/ShopInfoLayer.h"
#include "hub/shop/ShopLayer.h"
#include "state/items/ExItem.h"
#include "support/HubTest.h"

namespace dusk {
namespace {

using namespace hubGame;
using Answer = FakeJava::Answer;

constexpr const char* oneItem = "shop_bt_gold_random1";
constexpr const char* elevenItems = "shop_bt_random11";

// The price is in cash, and the number matches the picture: pack 3 is shop_bt_gold3.
int goldPackPrice(int number) {
    return InAppPurchaseManager::product(InAppPurchaseManager::goldPacks, number).price;
}

int bagCount() {
    return hero().inventory.bagCount();
}

class Shop : public HubTest {
protected:
    void openShop(const char* tabId) {
        enterHub();
        tapAndSettle("g_btn_shop");
        player.tap(tabId);
    }

    /// A product shows its other picture once it has been tapped.
    void buy(const std::string& stem) { tapAndSettle(stem + (player.sees(stem + ".png") ? ".png" : "_down.png")); }
};

TEST_F(Shop, ItemPricesRiseEveryFiveLevelsAndKeepTwoDigits) {
    // Levels 5 and 6 sit on either side of a price step, and 10 still costs the same as 6. The
    // cash price is a hundredth of the gold price in each row.
    const struct {
        float level;
        int gold, cash;
    } cases[] = {{1, 1000, 10}, {5, 1000, 10}, {6, 1400, 14}, {10, 1400, 14}, {31, 16000, 160}, {60, 50000, 500}};
    for (const auto& [level, gold, cash] : cases) {
        EXPECT_EQ(ShopLayer::getItemPrice(level, false), gold) << level;
        EXPECT_EQ(ShopLayer::getItemPrice(level, true), cash) << level;
    }
}

TEST_F(Shop, ShowsTheStorePricesThatItHas) {
    java.answer(Answer::prices, "$0.99|$1.99");
    openShop("g_shop_tab_cash");

    EXPECT_TRUE(player.sees("$1.99"));
    // Two prices arrive for six packs, so the other four show null.
    EXPECT_EQ(player.findAll("null").size(), 4u);
}

TEST_F(Shop, SellsOneCashPackAtATimeAndCreditsOnlyASuccess) {
    setCash(0);
    openShop("g_shop_tab_cash");

    buy("shop_bt_ruby2");
    // The first purchase is still waiting for its answer, so this tap sends no second request. The
    // value sent is the pack counted from 0: ruby2 is 1. Once the failure has arrived, ruby3 can
    // be bought.
    buy("shop_bt_ruby3");
    ASSERT_EQ(java.count(FakeJava::Type::purchase), 1);
    EXPECT_EQ(java.sent(FakeJava::Type::purchase)[0].value, 1);
    java.answer(Answer::purchaseFailed);
    player.frames();
    EXPECT_EQ(cash(), 0);

    buy("shop_bt_ruby3");
    java.answer(Answer::purchased, 2, "order");
    player.frames();
    EXPECT_EQ(cash(), 1100);
    backAndSettle();
    EXPECT_TRUE(player.sees("1100"));
    reloadFromDisk();
    EXPECT_EQ(cash(), 1100);
}

TEST_F(Shop, SellsGoldForCashDownToTheLastRuby) {
    setGold(0);
    // Pays for pack 3 and leaves one cash too little for pack 1, so the second purchase must be
    // refused.
    setCash(goldPackPrice(3) + goldPackPrice(1) - 1);
    openShop("g_shop_tab_gold");

    buy("shop_bt_gold3");
    buy("shop_bt_gold1");
    EXPECT_TRUE(player.sees("g_shop_need_cash_alert"));

    // Back closes just the alert and leaves the shop open beneath it.
    backAndSettle();
    EXPECT_FALSE(player.sees("g_shop_need_cash_alert"));
    EXPECT_EQ(hub->getTopPopup(), hub->getShop());
    reloadFromDisk();
    EXPECT_EQ(gold(), 110000);
    EXPECT_EQ(cash(), goldPackPrice(1) - 1);
}

TEST_F(Shop, SellsBothRandomOffersNearTheHerosLevel) {
    setLevel(12);
    setGold(ShopLayer::getItemPrice(12, false));
    // Eleven items cost as much as ten. Both sums are exact, so gold and cash must end at 0.
    setCash(10 * ShopLayer::getItemPrice(12, true));
    openShop("g_shop_tab_items");
    const int before = bagCount();

    buy(oneItem);
    tapAndSettle("g_shop_item_take");
    buy(elevenItems);
    EXPECT_TRUE(player.sees("g_shop_item_take"));

    reloadFromDisk();
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(cash(), 0);
    ASSERT_EQ(bagCount(), before + 12);
    // New items follow the old ones in the bag, so the cells from before onwards hold the 1 + 11
    // that were bought.
    for (int cell = before; cell < bagCount(); ++cell) {
        EXPECT_NEAR(hero().inventory.itemAt(cell)->levelBonus, ItemGroup::cashBoxGroup[12]->groupNumber, 2);
    }
}

TEST_F(Shop, RefusesRandomItemsThatCannotBePaidOrCarried) {
    constexpr int plenty = 100000;
    const struct {
        const char* offer;
        int gold, cash, freeCells;
        const char* answer;
    } cases[] = {
        {oneItem, 999, plenty, 20, "g_shop_need_gold_alert"},
        {elevenItems, plenty, 99, 20, "g_shop_need_cash_alert"},
        {elevenItems, plenty, plenty, 10, "g_shop_need_inven_alert"},
        {oneItem, plenty, plenty, 0, "g_shop_need_inven_alert"},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.answer);
        setGold(refusal.gold);
        setCash(refusal.cash);
        fillBag(Inventory::cellCount - refusal.freeCells);
        openShop("g_shop_tab_items");

        buy(refusal.offer);

        EXPECT_TRUE(player.sees(refusal.answer));
        EXPECT_EQ(gold(), refusal.gold);
        EXPECT_EQ(cash(), refusal.cash);
        EXPECT_EQ(hero().getEmptyInvenCount(), refusal.freeCells);
    }
}

TEST_F(Shop, ChargesOnlyForTheItemsThatItDelivers) {
    ItemGroup unreliable = *ItemGroup::cashBoxGroup[5];
    // Halved chances let some of the eleven draws yield nothing. The table gets the address of
    // this local copy, so the copy must outlive its use there.
    for (float& chance : unreliable.seriesProbabilities) chance /= 2;
    ItemGroup::cashBoxGroup.set(5, &unreliable);
    setGold(5000);
    setCash(100);
    fillBag(Inventory::cellCount - 11);
    openShop("g_shop_tab_items");

    buy(elevenItems);
    const int delivered = 11 - hero().getEmptyInvenCount();
    // A full or an empty delivery would not show that the price follows the number of items, so
    // both end the test.
    ASSERT_GT(delivered, 0);
    ASSERT_LT(delivered, 11);
    // The charge is rounded down: 6 items cost 600 / 11 = 54 and leave 46.
    EXPECT_EQ(cash(), 100 - 100 * delivered / 11);

    backAndSettle();
    // Takes the local group out of the table again. With no group at 5, the single offer delivers
    // nothing and must not cost any gold.
    ItemGroup::cashBoxGroup.set(5, nullptr);
    buy(oneItem);
    EXPECT_EQ(gold(), 5000);
}

TEST_F(Shop, InBattleItSellsNoItemsAndCountsTheMoneyItself) {
    enterHub();
    ShopLayer* shop = ShopLayer::create("", nullptr, {});
    shop->setVisible(false);
    player.show(shop);
    // Money changes after the shop was created and while it is hidden, so the amounts must be
    // brought up to date when it appears.
    setGold(7);
    setCash(goldPackPrice(1) + 3);

    shop->selectTab(ShopLayer::Tab::gold);
    shop->selectTab(ShopLayer::Tab::items);
    shop->setAnimateVisible(true);
    player.settle();
    EXPECT_FALSE(player.sees("g_shop_tab_items"));
    EXPECT_TRUE(player.sees("7"));

    buy("shop_bt_gold1");
    // The pack adds 30000 to the 7 gold and leaves 3 cash, to which the first cash pack adds 300.
    EXPECT_TRUE(player.sees("30007"));
    player.tap("g_shop_tab_cash");
    buy("shop_bt_ruby1");
    java.answer(Answer::purchased, 0, "order");
    player.settle();
    EXPECT_TRUE(player.sees("303"));
    player.screenshot("shop_battle");
}

TEST_F(Shop, AProductThatIsOwnedCanBeWornButNotBoughtAgain) {
    enterHub();
    const InAppData& costume = InAppPurchaseManager::product(InAppPurchaseManager::costumes, 1);
    // The reference keeps the slot alive for both info layers, the first of which is made before
    // the slot is on screen.
    const RefPtr<ShopSlotMenuItem> slot =
        ShopSlotMenuItem::create(1, {}, costume, "", ButtonPictures::pair("shop_bt_gold1"), true, 250);
    player.show(ShopInfoLayer::create(*slot, {}, {}));
    EXPECT_TRUE(player.sees("250 Gold"));
    EXPECT_TRUE(player.sees("g_yes"));

    player.show(slot.get())->setPosition(winCenter());
    player.tap("g_bEquip");
    EXPECT_TRUE(player.sees("g_shop_costume_equipped"));
    // The same slot no longer offers g_yes now that g_bEquip has been tapped.
    player.show(ShopInfoLayer::create(*slot, {}, {}));
    EXPECT_FALSE(player.sees("g_yes"));
}

TEST_F(Shop, ShowsEveryPageInEveryLanguage) {
    advance();
    java.answer(Answer::prices, "$0.99|$1.99|$3.99|$11.99|$19.99|$44.99");
    for (const char* language : languages) {
        setLanguage(language);
        // The eleven items from the previous language fill cells and use up cash, so both are
        // reset before each round.
        hero().dropAllItems();
        setCash(5000);
        openShop("g_shop_tab_cash");
        player.screenshot(fmt::format("shop_cash_{}", language));
        player.tap("g_shop_tab_gold");
        player.screenshot(fmt::format("shop_gold_{}", language));
        player.tap("g_shop_tab_items");
        player.screenshot(fmt::format("shop_items_{}", language));
        buy(elevenItems);
        EXPECT_TRUE(player.sees("g_shop_item_take"));
        player.screenshot(fmt::format("shop_bought_{}", language));
    }
}

}  // namespace
}  // namespace dusk
