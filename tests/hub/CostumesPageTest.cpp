/*
 * Buys, wears and reforges costumes through the hub page and checks the effect on the hero's
 * stats, the cash and the save. The last two tests need no page: they call the functions that
 * describe a costume and a roll directly, with values chosen by hand. Those two use a bonus where
 * a smaller factor is the better one, so that both the sign and the direction of a change are
 * covered.
 */
#include <algorithm>

#include "data/shop/CostumeEffect.h"
#include "data/shop/InAppPurchaseManager.h"
#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "hub/costumes/CostumeBonusText.h"
#include "hub/costumes/CostumeInvenNode.h"
#include "hub/reforge/ReforgeInfoLayer.h"
#include "platform/QuorvelManager.h"
#include "state/Reforge.h"
#include "support/HeadlessBattle.h"
#include "support/HubTest.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

using namespace hubGame;

constexpr int bloodmage = 1;   ///< its first bonus is life
constexpr int frostbound = 2;  ///< has a bonus for which less is better, and a fixed one

class CostumesPage : public HubTest {
protected:
    static CostumeItem& costume(int index) { return hero().costumes.at(index); }
    CostumeInvenNode& page() { return *hub->getCostumesPage(); }

    // The costumes are a tab inside the hero page, so both taps are needed, in this order.
    void open() {
        enterHub();
        tapAndSettle("g_hero");
        tapAndSettle("g_shop_tab_costumes");
    }
    void select(int index) { tapAndSettle(page().getInvenSpriteBySlotIdx(index)); }
    // The costume is selected first because the purchase button is looked up by its image alone,
    // not by costume.
    void buy(int index) {
        select(index);
        tapAndSettle("button_medium.png");
    }
};

TEST_F(CostumesPage, BuyingPutsTheCostumeOnForTheNextBattle) {
    const float plainLife = hero().stat(Stat::maxLife);
    // Exactly the price of both costumes, so the cash has to end at 0. Buying the second also puts
    // it on in place of the first, which stays bought but no longer worn.
    setCash(costume(0).product->price + costume(bloodmage).product->price);
    open();
    buy(0);
    buy(bloodmage);
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(player.findAll("costume_equip_en.png").size(), 1);
    EXPECT_FALSE(player.sees("button_medium.png"));

    reloadFromDisk();
    EXPECT_TRUE(costume(0).bought);
    EXPECT_EQ(hero().getEquippedCostumeIdx(), bloodmage);

    player.show(Scene::create());
    HeadlessBattle battle;
    battle.play(StageManager::get()->stagesOf(StageKind::normal).front());
    EXPECT_GT(hero().stat(Stat::maxLife), plainLife);
}

TEST_F(CostumesPage, TooLittleCashChangesNothing) {
    const int price = costume(0).product->price;
    setCash(price - 1);
    open();
    buy(0);

    EXPECT_TRUE(player.sees("g_shop_need_cash_alert"));
    EXPECT_FALSE(costume(0).bought);
    EXPECT_EQ(cash(), price - 1);
}

// A purchase puts the costume on at once, so the test starts by taking it off. A double tap, and a
// press held for a second and then moved, must neither wear it nor start a drag.
TEST_F(CostumesPage, OnlyTheButtonWearsAndTakesOff) {
    const float plainLife = hero().stat(Stat::maxLife);
    setCash(10'000);
    open();
    buy(bloodmage);
    tapAndSettle("g_bUnequip");
    EXPECT_FLOAT_EQ(hero().stat(Stat::maxLife), plainLife);

    Node* card = page().getInvenSpriteBySlotIdx(bloodmage);
    player.doubleTap(card);
    player.press(card);
    player.wait(1);
    player.moveTo(page().getInvenSpriteBySlotIdx(0));
    EXPECT_FALSE(page().isDragging());
    player.release();
    EXPECT_FALSE(costume(bloodmage).worn);

    tapAndSettle("g_bEquip");
    EXPECT_GT(hero().stat(Stat::maxLife), plainLife);
}

TEST_F(CostumesPage, TheLastCostumeEarnsTheAchievement) {
    setCash(100'000);
    open();
    for (int index = 0; index < std::ssize(hero().costumes); ++index) {
        // Checked before each purchase, the last one included, so the achievement cannot come
        // early.
        EXPECT_EQ(QuorvelManager::getInstance()->getAchieveSlot(ACHIEVE_TYPE::allCostumes, 0), 0);
        buy(index);
    }
    EXPECT_EQ(QuorvelManager::getInstance()->getAchieveSlot(ACHIEVE_TYPE::allCostumes, 0), 1);
}

TEST_F(CostumesPage, AnAppliedReforgeReachesTheHeroAndTheSave) {
    setCash(10'000);
    open();
    buy(bloodmage);
    const float lifeBefore = hero().stat(Stat::maxLife);
    const int cashBefore = cash();
    tapAndSettle("g_reforge");

    int rolls = 0;
    // Rolls until one is left waiting for a decision, with 20 tries at most. Each try is paid for,
    // so the count is needed for the cash check: three rolls cost three times cashReforgePrice.
    do {
        tapAndSettle("button_ruby.png");
    } while (++rolls < 20 && page().getReforgeLayer()->isDecided());
    // A pending roll must not touch the hero's life before it is applied.
    EXPECT_EQ(hero().stat(Stat::maxLife), lifeBefore);
    tapAndSettle("g_reforge_decide");
    const float lifeAfter = hero().stat(Stat::maxLife);
    EXPECT_GT(lifeAfter, lifeBefore);

    reloadFromDisk();
    EXPECT_NEAR(hero().stat(Stat::maxLife), lifeAfter, 0.01);
    EXPECT_EQ(cash(), cashBefore - rolls * costume(bloodmage).cashReforgePrice);
}

TEST_F(CostumesPage, ABonusIsNewsOnlyAtTheLevelThatOpensIt) {
    setCash(10'000);
    open();
    buy(0);
    // The level at which the second bonus in the costume's order opens.
    const int opensAt = costume(0).unlockLevel(costume(0).definition->attributeOrder[1]);
    // Counts the marks whose parent is this costume's card, since other nodes on screen may carry
    // the same image.
    const auto marked = [this] {
        const auto marks = player.findAll("upgrade.png");
        return std::ranges::count(marks, page().getInvenSpriteBySlotIdx(0), &Node::getParent) > 0;
    };
    EXPECT_FALSE(marked());

    setLevel(opensAt);
    open();
    EXPECT_TRUE(marked());
    select(0);
    tapAndSettle("g_reforge");
    EXPECT_FALSE(marked());

    // Once the reforge layer has been opened, the mark does not come back, even at the highest
    // level.
    setLevel(hero().maxLevel);
    open();
    EXPECT_FALSE(marked());
}

TEST_F(CostumesPage, ABonusForWhichLessIsBetterReadsLikeAnyOther) {
    constexpr Stat::Att damageTaken = Stat::CostumeMagicReduce_new;
    CostumeItem& robe = costume(frostbound);
    const auto& order = robe.definition->attributeOrder;
    const auto row = std::ranges::find(order, damageTaken) - order.begin();
    const int level = robe.unlockLevel(damageTaken);
    // Writes into the shared effect table itself. Factors of 0.9 and 0.7 read as 1 - 0.9 = 10% and
    // 1 - 0.7 = 30%, which gives the expected text.
    CostumeEffect::allCostumeEffectMap.at(robe.effectKey).ranges[damageTaken] = {0.9f, 0.7f};
    EXPECT_TRUE(describeCostume(robe, 1)[row].ends_with("+10%~30%"));
    EXPECT_EQ(describeCostume(robe, 1).back(), localized("g_ieSnowBolts"));

    using enum ReforgeLine::Change;
    // Sets the value held now and returns how a roll to the other value is judged at that hero
    // level.
    const auto change = [&](float from, float to, int heroLevel) {
        robe.bonusValues[damageTaken] = from;
        return describeCostumeRoll(robe, heroLevel, {{damageTaken, to}})[row].change;
    };
    // Going from 0.9 to 0.8 lowers the damage taken from 90% to 80%, so the smaller number wins. A
    // bonus that had no roll yet counts as better with any real value, and one below its level
    // shows no change.
    EXPECT_EQ(change(0.9f, 0.8f, level), better);
    EXPECT_EQ(change(0.8f, 0.9f, level), worse);
    EXPECT_EQ(change(lockedRoll, 0.9f, level), better);
    EXPECT_EQ(change(lockedRoll, lockedRoll, level - 1), none);
    // A cash roll starts at 16% rather than at the 10% of the full range, and both have the same
    // upper end.
    EXPECT_EQ(describeCostumeRoll(robe, level, {})[row].cashRange, "16% ~ 30%");
}

TEST_F(CostumesPage, ALockedOrUnrolledBonusSaysWhatItNeeds) {
    constexpr Stat::Att damageTaken = Stat::CostumeMagicReduce_new;
    CostumeItem& robe = costume(frostbound);
    robe.bought = true;
    const auto& order = robe.definition->attributeOrder;
    const auto row = std::ranges::find(order, damageTaken) - order.begin();
    const int level = robe.unlockLevel(damageTaken);
    const std::string name = localized("g_ie" + Stat::varToStr(damageTaken) + "_notlearn") + " : ";
    const StatMap roll{{damageTaken, 0.8f}};

    // The bonus holds a value here, yet one level too low it is still described as not learnt: the
    // level is what decides. Below, the level is reached but the roll is missing, so the hint asks
    // for a reforge instead.
    robe.bonusValues[damageTaken] = 0.9f;
    EXPECT_EQ(describeCostume(robe, level - 1)[row], name);
    const ReforgeLine locked = describeCostumeRoll(robe, level - 1, roll)[row];
    EXPECT_EQ(locked.current, name + formatText(localized("g_costumeEffect_needlevel"), level));
    EXPECT_EQ(locked.rolled, "") << "a locked bonus gets no new value";

    robe.bonusValues[damageTaken] = lockedRoll;
    EXPECT_EQ(describeCostume(robe, level)[row], name);
    EXPECT_EQ(describeCostumeRoll(robe, level, roll)[row].current, name + localized("g_reforge_should"));
}

}  // namespace
}  // namespace dusk
