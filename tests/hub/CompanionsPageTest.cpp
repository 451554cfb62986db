/*
 * Drives the companions page of the hub by taps and drags, then checks the party, the purse and
 * the texts on screen. The fixture turns the party into one string and finds icons by companion
 * name, so a whole party can be compared at once. Several tests finish with reloadFromDisk, which
 * shows that a change was saved as well as displayed. State set through setLevel, setGold or
 * hireCompanions is mostly prepared before open(), which enters the hub and goes to the page.
 */
#include <gmock/gmock.h>

#include "data/text/GlobalString.h"
#include "hub/companions/CompanionBonus.h"
#include "hub/companions/HireInvenNode.h"
#include "hub/companions/HireSprite.h"
#include "hub/reforge/ReforgeInfoLayer.h"
#include "hub/scene/TabMenuItem.h"
#include "state/Reforge.h"
#include "state/companions/HiredManManager.h"
#include "support/HeadlessBattle.h"
#include "support/HubTest.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

using namespace hubGame;

class CompanionsPage : public HubTest {
protected:
    // The name has to be one that the manager knows, because the result is dereferenced at once.
    static CpHiredMan& companion(const char* name) { return *HiredManManager::get().getCpHiredManByUniqueId(name); }

    /// The slots in use, such as "ranger - - -".
    static std::string party() {
        std::string names;
        for (int slot = 0; slot < HiredManManager::get().partySize(); ++slot) {
            const CpHiredMan* member = HiredManManager::get().party()[slot];
            names += (slot ? " " : "") + (member ? member->uniqueId() : "-");
        }
        return names;
    }

    void open() {
        enterHub();
        tapAndSettle("g_hire");
    }
    HireInvenNode& page() { return *hub->getCompanionsPage(); }
    HireSprite* icon(const char* name) { return static_cast<HireSprite*>(page().getInvenSprite(&companion(name))); }
    static Vec2 slot(int index) { return HireSprite::partyPosition(index); }

    /// What is dragged lands above the finger.
    void drop(Player::Target from, Player::Target to) {
        // The finger stops 45 below the target, which puts the dragged icon on the target itself.
        player.drag(from, to.point() - Vec2{0, 45});
        player.settle();
    }
};

TEST_F(CompanionsPage, HiresForGoldAndOffersToEquipAtOnce) {
    const int price = companion("spearman").definition->goldPrice;
    // The 7 left over shows that the exact price was taken, and taken once.
    setGold(price + 7);
    open();
    tapAndSettle("hired_spearman_.png");
    EXPECT_FALSE(player.sees("g_bEquip"));

    tapAndSettle(std::to_string(price));
    EXPECT_EQ(gold(), 7);
    EXPECT_FALSE(player.sees("hired_spearman_.png"));
    EXPECT_FALSE(player.sees(std::to_string(price)));
    tapAndSettle("g_bEquip");

    reloadFromDisk();
    EXPECT_EQ(party(), "spearman - - -");
    EXPECT_EQ(gold(), 7);
}

// Two different refusals: the valkyrie has an unlock text and no price button at all, while the
// spearman has the button but the purse is one gold short.
TEST_F(CompanionsPage, HiresNobodyWhoIsTooDearOrNotForSale) {
    const int price = companion("spearman").definition->goldPrice;
    setGold(price - 1);
    open();
    tapAndSettle(icon("valkyrie"));
    EXPECT_TRUE(player.sees("g_valkyrie_unlock"));
    EXPECT_FALSE(player.sees("button_medium.png"));

    tapAndSettle(icon("spearman"));
    tapAndSettle(std::to_string(price));
    EXPECT_TRUE(player.sees("g_shop_need_gold_alert"));
    EXPECT_FALSE(companion("spearman").hired);
    EXPECT_EQ(gold(), price - 1);
}

TEST_F(CompanionsPage, PlacesSwapsAndRemovesByDragging) {
    hireCompanions(4);
    open();
    drop(icon("swordsman"), slot(2));
    EXPECT_EQ(party(), "- - swordsman -");
    player.drag(icon("ranger"), slot(0) - Vec2{0, 45}, 0.25f, 1);
    // Checked without settling first, so the party has to be up to date as soon as the drag
    // returns.
    EXPECT_EQ(party(), "ranger - swordsman -");

    // Slots swap when both are involved: an occupied target sends its companion back to the slot
    // the other came from, and an empty one leaves a gap there.
    drop(slot(0), slot(2));
    EXPECT_EQ(party(), "swordsman - ranger -");
    drop(slot(0), slot(3));
    EXPECT_EQ(party(), "- - ranger swordsman");
    // Dropping an icon on an occupied slot replaces the ranger with the cleric. Dragging a slot
    // onto an icon works the other way round, so the spearman takes the swordsman's place in slot
    // 3.
    drop(icon("cleric"), slot(2));
    drop(slot(3), icon("spearman"));
    EXPECT_EQ(party(), "- - cleric spearman");

    // None of these five drags may change anything: the cleric and the spearman are already in the
    // party, the golem has not been hired, and slot 4 is still locked.
    drop(icon("cleric"), slot(0));
    drop(icon("golem"), slot(0));
    drop(slot(2), icon("spearman"));
    drop(slot(2), icon("golem"));
    drop(icon("ranger"), slot(4));
    EXPECT_EQ(party(), "- - cleric spearman");

    // Letting go over neither a slot nor an icon takes the companion out of the party.
    drop(slot(3), Vec2{400, 312});
    reloadFromDisk();
    EXPECT_EQ(party(), "- - cleric -");
}

TEST_F(CompanionsPage, AFullPartyAndThoseWhoAreAwayAreRefused) {
    hireCompanions(6);
    companion("warHound").onExpedition = true;
    open();
    drop(icon("warHound"), slot(0));
    tapAndSettle("g_bEquip");
    EXPECT_EQ(party(), "- - - -");
    EXPECT_EQ(icon("warHound")->getOpacity(), 128);
    EXPECT_TRUE(player.sees("expedition_en.png"));

    // The war hound is refused for being away, the next four fill slots 0 to 3 in the order
    // tapped, and the fire mage finds no room. The equip button below has to refuse as well.
    for (const char* name : {"warHound", "swordsman", "ranger", "spearman", "cleric", "fireMage"}) {
        player.doubleTap(icon(name));
        player.settle();
    }
    tapAndSettle("g_bEquip");
    EXPECT_EQ(party(), "swordsman ranger spearman cleric");

    // On an occupied slot a double tap removes the companion, and the others keep their places.
    player.doubleTap(slot(1));
    EXPECT_EQ(party(), "swordsman - spearman cleric");
}

TEST_F(CompanionsPage, SellsTwoMoreSlotsAndNoThird) {
    hireCompanions(1);
    // One short of the first slot's price, which is 700 as the later drop from 5000 to 4300 shows.
    setCash(699);
    open();
    tapAndSettle(slot(4));
    tapAndSettle("g_yes");
    EXPECT_EQ(party(), "- - - -");
    tapAndSettle("g_no");

    setCash(5000);
    tapAndSettle(slot(5));  // whichever lock is tapped, the slots open in order
    // The second tap of the pair must not buy another slot, so just 700 is gone afterwards. The
    // next sale costs 1500, which leaves 2800.
    player.doubleTap("g_yes");
    player.settle();
    EXPECT_EQ(cash(), 4300);
    drop(icon("swordsman"), slot(4));
    tapAndSettle(slot(5));
    tapAndSettle("g_yes");
    EXPECT_FALSE(player.sees("hire_lock.png"));

    reloadFromDisk();
    EXPECT_EQ(party(), "- - - - swordsman -");
    EXPECT_EQ(cash(), 2800);
}

TEST_F(CompanionsPage, ReforgesWhatTheHeroHasReached) {
    setLevel(15);
    hireCompanions(1);
    const auto& options = companion("swordsman").definition->reforgeOptions;
    // Exactly enough for the option at index 3, so the gold is 0 after one reforge.
    setGold(options[3].goldPrice);
    setCash(0);
    open();
    tapAndSettle(icon("swordsman"));
    tapAndSettle("g_reforge");
    EXPECT_TRUE(player.reads(localized("g_reforge_should")));
    EXPECT_TRUE(player.reads("from level 30"));

    tapAndSettle("button_gold.png");
    EXPECT_EQ(gold(), 0);
    // A paid roll stays pending in the reforge layer and reaches the companion when it is decided.
    // The copy has to be taken before that, to compare with what the save holds.
    EXPECT_TRUE(companion("swordsman").rolledValues.empty());
    const StatMap roll = page().getReforgeLayer()->getPendingResult();
    tapAndSettle("g_reforge_decide");
    // With no cash this raises the alert, and the reload below shows that the roll decided before
    // it is still the one kept.
    tapAndSettle("button_ruby.png");
    EXPECT_TRUE(player.sees("g_shop_need_cash_alert"));

    reloadFromDisk();
    const StatMap& kept = companion("swordsman").rolledValues;
    EXPECT_NEAR(kept.getValue(options[3].attribute), roll.getValue(options[3].attribute), 1e-4);
    EXPECT_FALSE(rolledValue(kept, options[4].attribute));
}

TEST_F(CompanionsPage, ALineNotRolledYetIsNamedAsItReadsOnceRolled) {
    hireCompanions(1);  // joins without a roll
    open();
    tapAndSettle(icon("swordsman"));
    EXPECT_TRUE(player.reads("Bash recharge"));
    tapAndSettle("g_reforge");
    EXPECT_TRUE(player.reads("Bash recharge : reforge to gain"));

    setLevel(60);
    // Everybody gets a roll at level 60, so that each bonus has a value to print. The texts are
    // then checked in every language of ScreenTest, where a line has to read as its name, a plus
    // and a percentage.
    for (CpHiredMan& each : HiredManManager::get().companions()) each.applyRoll(each.reforgeData(0, 1));
    for (const char* language : ScreenTest::languages) {
        setLanguage(language);
        for (const CpHiredMan& each : HiredManManager::get().companions()) {
            for (const CompanionBonus& line : CompanionBonus::allOf(each, 60)) {
                EXPECT_THAT(line.text(),
                            testing::AllOf(testing::StartsWith(line.name() + " +"), testing::EndsWith("%")))
                    << language << " " << each.uniqueId();
            }
        }
    }
}

TEST_F(CompanionsPage, AFasterRechargeCountsAsBetter) {
    hireCompanions(1);
    StatMap values = companion("swordsman").reforgeData(1, 1);
    // The recharge line starts from 0 while the others keep the values of reforgeData(1, 1). The
    // single up mark expected below therefore belongs to the recharge line.
    values[companion("swordsman").definition->reforgeOptions[2].attribute] = 0;
    companion("swordsman").applyRoll(values);
    setCash(1000);
    open();
    tapAndSettle(icon("swordsman"));
    tapAndSettle("g_reforge");
    tapAndSettle("button_ruby.png");

    EXPECT_EQ(player.findAll("up.png").size(), 1);
    EXPECT_FALSE(page().getReforgeLayer()->isDecided());
}

TEST_F(CompanionsPage, TheMarkOfANewLineReturnsUntilItWasLookedAt) {
    hireCompanions(1);
    HiredManManager::get().equip(&companion("swordsman"), 0);
    // Three options count as known already, so no mark shows until the level opens a further one.
    companion("swordsman").availableOptions = 3;
    open();
    EXPECT_FALSE(hub->getCompanionsTab()->hasUpgradeMark());

    setLevel(15);
    // Entering twice shows that merely opening the page does not use up the mark. Opening the
    // reforge layer does, for the icon and the tab together, and it stays gone on the next visit.
    open();
    open();
    EXPECT_TRUE(icon("swordsman")->hasUpgradeMark());
    EXPECT_TRUE(hub->getCompanionsTab()->hasUpgradeMark());

    tapAndSettle(slot(0));
    tapAndSettle("g_reforge");
    EXPECT_FALSE(icon("swordsman")->hasUpgradeMark());
    EXPECT_FALSE(hub->getCompanionsTab()->hasUpgradeMark());
    open();
    EXPECT_FALSE(hub->getCompanionsTab()->hasUpgradeMark());
}

TEST_F(CompanionsPage, TheCompanionFightsWithTheLifeThatTheTooltipShows) {
    setLevel(10);
    hireCompanions(1);
    companion("swordsman").applyRoll(companion("swordsman").reforgeData(0.5f, 1));
    open();
    drop(icon("swordsman"), slot(0));
    // The texts are collected while the hub is still on screen, because the scene is replaced
    // before the battle starts.
    const std::vector<std::string> tooltip = player.texts();
    player.show(Scene::create());

    HeadlessBattle battle;
    battle.play(StageManager::get()->stagesOf(StageKind::normal).at(2));
    ASSERT_TRUE(battle.runUntil([&] { return !battle.living("swordsman").empty(); }));
    // Cut to a whole number to match the tooltip, where the life has to appear exactly once.
    const auto life = static_cast<int>(battle.living("swordsman").front()->stat(Stat::maxLife));
    EXPECT_EQ(std::ranges::count(tooltip, "Life " + std::to_string(life)), 1);
}

}  // namespace
}  // namespace dusk
