/*
 * Takes an expedition through its whole life in the hub: putting a party together, sending it off,
 * waiting, cancelling or finishing, and collecting the reward. The fixture works on the first
 * area, the mine, and rewrites its table record so that party size and duration are known. Time is
 * moved by setting the wall clock, after which a few frames or a reload let the game notice.
 * Companions carry three separate marks that the tests follow: a battle slot, a chosen expedition
 * place and being away.
 */
#include "data/companions/HiredExpd.h"
#include "data/text/GlobalString.h"
#include "engine/core/Clock.h"
#include "hub/expeditions/ExpdInvenNode.h"
#include "hub/expeditions/ExpdLayer.h"
#include "platform/QuorvelManager.h"
#include "state/companions/HiredManManager.h"
#include "state/expeditions/ExpdManager.h"
#include "support/HubTest.h"

namespace dusk {
namespace {

using namespace hubGame;
using State = CpExpdArea::State;

class Expeditions : public HubTest {
protected:
    // These values go into the shared table record. 65 minutes are 3900 seconds and show as
    // 1:05:00, and a party of two leaves three of the five places locked.
    Expeditions() {
        hireCompanions(6);
        definition().companionsNeeded = 2;
        definition().minutes = 65;
    }

    static CpExpdArea& mine() { return ExpdManager::get().areas().front(); }
    // Looks the record up by the name in the mine's own definition, so it must not be called once
    // a test has set that pointer to null.
    static HiredExpdArea& definition() { return HiredExpdArea::allHiredExpdAreaMap.at(mine().definition->name); }
    static CpHiredMan& companion(const char* name) { return *HiredManManager::get().getCpHiredManByUniqueId(name); }

    /// Makes the mine favour the trait too, on those terms.
    static void favour(Expd::Type trait, int percent, int required) {
        HiredExpd& record = HiredExpd::allHiredMap.at(Expd::varToStr(trait));
        record.bonusPercent = percent;
        record.requiredCount = required;
        mine().addSynergy(trait);
    }

    void openPopup() { tapAndSettle("g_button_label_expedition"); }
    // One button serves several purposes depending on the area's state: it opens the party page,
    // cancels a trip under way or collects the reward.
    void pressMineButton() { tapAndSettle(player.findNode<ExpdLayer>()->getPanels().front()->getButton()); }
    void prepare() {
        enterHub();
        openPopup();
        pressMineButton();
    }

    ExpdInvenNode& page() { return *hub->getExpeditionPage(); }
    Node* icon(const char* name) { return page().getInvenSprite(&companion(name)); }
    // Places are 94 apart, so place(2) is at 220 + 2 * 94 = 408.
    static Vec2 place(int index) { return {220 + 94 * static_cast<float>(index), 160}; }
    void choose(const char* name) {
        player.doubleTap(icon(name));
        player.settle();
    }
    /// What is dragged lands above the finger.
    void drop(Player::Target from, Player::Target to) {
        player.drag(from, to.point() - Vec2{0, 45});
        player.settle();
    }

    // Ends with the tap on start. If one of the two is in the battle party, the warning is still
    // open afterwards and nobody has left yet.
    void sendSwordsmanAndRanger() {
        prepare();
        choose("swordsman");
        choose("ranger");
        tapAndSettle("g_expd_start");
    }
    // Moves the clock and nothing else; the screen catches up when frames are run.
    static void passTime(std::int64_t seconds) { clocks::setWall(clocks::wall() + seconds); }
};

TEST_F(Expeditions, ExplainThemselvesOnceAndCloseWithTheBackButton) {
    enterHub();
    setTutorialsSeen(false);
    openPopup();
    EXPECT_TRUE(player.sees("g_expd_info"));
    tapAndSettle("g_confirm");
    player.settle();
    EXPECT_EQ(player.findAll("g_expd_btn_challenge").size(), 3);

    tapAndSettle("button_back.png");
    EXPECT_FALSE(player.sees("g_expd_btn_challenge"));
    openPopup();
    EXPECT_FALSE(player.sees("g_expd_info"));
    EXPECT_TRUE(player.sees("g_expd_btn_challenge"));
}

TEST_F(Expeditions, TheHubBindsEachPanelToItsAreaAndAnswersItsButton) {
    enterHub();
    hub->toggleExpdLayer();
    player.settle();
    std::vector<CpExpdArea>& areas = ExpdManager::get().areas();
    const auto& panels = player.findNode<ExpdLayer>()->getPanels();
    ASSERT_EQ(panels.size(), 3u);
    for (std::size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(panels[i]->getArea(), &areas[i]);

    CpExpdArea& desert = areas[1];
    // Panel 0 now shows the desert as panel 1 already does, so its name appears twice. The reward
    // lists stay at three because the panel's old content is removed first.
    hub->setExpdData(&desert, panels[0]);
    EXPECT_EQ(player.findAll(localized(desert.definition->textId)).size(), 2u);
    EXPECT_EQ(player.findAll("g_expd_rewardList").size(), 3u) << "filling again replaces what was there";

    hub->selectExpdBtn(panels[0]->getButton());
    player.settle();
    EXPECT_EQ(hub->getPanel(), HubPanel::expeditionParty);
    EXPECT_EQ(player.findAll("hire_lock.png").size(), 2u) << "the desert's party of three";
}

TEST_F(Expeditions, ThePartyIsPutTogetherByHandAndDroppedOnLeaving) {
    mine().clearSynergy();
    favour(Expd::expd_female, 10, 2);
    prepare();
    EXPECT_TRUE(player.sees("1:05:00"));
    EXPECT_EQ(player.findAll("hire_lock.png").size(), 3);

    // Just the ranger gets in: place 2 is locked for a party of two, and the golem has not been
    // hired. That makes one of the two women needed, and start is refused with a place still
    // empty.
    drop(icon("ranger"), place(1));
    drop(icon("cleric"), place(2));
    drop(icon("golem"), place(0));
    EXPECT_TRUE(player.reads("(+10%) (1/2)"));
    tapAndSettle("g_expd_start");
    EXPECT_EQ(mine().state, State::idle);

    // The cleric takes the free place 0, and the swordsman finds the party full.
    choose("cleric");
    choose("swordsman");
    EXPECT_TRUE(player.reads("(+10%) (2/2)"));
    // Dropping one place on another swaps them, so the cleric moves to 1 and the ranger to 0. The
    // swordsman then pushes the ranger out, which brings the count back to one of two.
    drop(place(0), place(1));
    EXPECT_EQ(companion("cleric").expeditionSlot, 1);
    drop(icon("swordsman"), place(0));
    EXPECT_EQ(companion("ranger").expeditionSlot, CpHiredMan::noSlot);
    EXPECT_TRUE(player.reads("(+10%) (1/2)"));

    tapAndSettle("00_expedition_hero.png");
    EXPECT_TRUE(player.sees("g_trait_female"));
    // The first back closes the list of traits and the second leaves the page, which also lets the
    // chosen party go.
    backAndSettle();
    EXPECT_EQ(hub->getPanel(), HubPanel::expeditionParty);
    backAndSettle();
    EXPECT_EQ(hub->getPanel(), HubPanel::home);
    EXPECT_EQ(companion("cleric").expeditionSlot, CpHiredMan::noSlot);

    openPopup();
    pressMineButton();
    EXPECT_TRUE(player.reads("(+10%) (0/2)"));
}

TEST_F(Expeditions, APartyNotSentOffIsLetGoHoweverThePageIsLeft) {
    prepare();
    choose("swordsman");
    ASSERT_EQ(companion("swordsman").expeditionSlot, 0);

    // As the more-games button does, with the page still open.
    player.show(Scene::create());
    EXPECT_EQ(companion("swordsman").expeditionSlot, CpHiredMan::noSlot);

    enterHub();
    openPopup();
    pressMineButton();
    EXPECT_FALSE(player.sees("icon_equip_1.png"));
    drop(icon("swordsman"), place(0));
    EXPECT_EQ(companion("swordsman").expeditionSlot, 0);
}

TEST_F(Expeditions, AskBeforeTheyTakeFightersOutOfTheBattleParty) {
    HiredManManager::get().equip(&companion("swordsman"), 0);
    HiredManManager::get().equip(&companion("ranger"), 1);
    sendSwordsmanAndRanger();
    // The warning names the fighters who would be taken out of the battle party. Answering no
    // leaves both the area and the battle slots as they were.
    EXPECT_TRUE(player.reads(localized("g_swordsman") + "," + localized("g_ranger")));
    tapAndSettle("g_no");
    EXPECT_EQ(mine().state, State::idle);
    EXPECT_EQ(companion("ranger").slot, 1);

    tapAndSettle("g_expd_start");
    tapAndSettle("g_yes");
    EXPECT_FALSE(player.sees("g_expd_warning"));
    EXPECT_TRUE(player.sees("g_expd_expding"));
    EXPECT_TRUE(player.sees("hired_ranger.png"));
    EXPECT_EQ(QuorvelManager::getInstance()->getAchieveSlot(ACHIEVE_TYPE::manyExpeditions, 0), 1);
    backAndSettle();
    tapAndSettle("g_hire");
    EXPECT_EQ(player.findAll("expedition_en.png").size(), 2);

    reloadFromDisk();
    EXPECT_EQ(mine().state, State::underWay);
    EXPECT_TRUE(companion("ranger").onExpedition);
    // Being sent away clears the battle slot, and that has to survive in the save too.
    EXPECT_EQ(companion("ranger").slot, CpHiredMan::noSlot);
}

TEST_F(Expeditions, CancellingFreesThePartyAndPaysNothing) {
    const int goldBefore = gold();
    sendSwordsmanAndRanger();
    // While the trip is under way, the same button calls it off.
    pressMineButton();
    EXPECT_FALSE(player.sees("hired_ranger.png"));
    EXPECT_FALSE(player.sees("g_cancel"));

    reloadFromDisk();
    EXPECT_EQ(mine().state, State::idle);
    EXPECT_FALSE(companion("ranger").onExpedition);
    EXPECT_EQ(gold(), goldBefore);
}

TEST_F(Expeditions, CountDownAndFinishOnScreen) {
    sendSwordsmanAndRanger();
    // 307 seconds are 5 minutes and 7 seconds. The clock then passes the end by 693 seconds, where
    // the time left has to stop at 0 instead of going negative.
    clocks::setWall(mine().finishTime - 307);
    player.frames();
    EXPECT_TRUE(player.sees("0:05:07"));
    EXPECT_FALSE(player.sees("main_expd_finish.png"));

    passTime(1000);
    EXPECT_EQ(mine().secondsLeft(), 0);
    player.frames();
    EXPECT_TRUE(player.sees("g_expd_take_reward"));
    EXPECT_TRUE(player.sees("main_expd_finish.png"));
}

TEST_F(Expeditions, AfterTheClockWentBackWaitNoLongerThanTheWholeTrip) {
    sendSwordsmanAndRanger();
    // The clock goes back 86340 seconds, which would leave more than a day to wait. The wait is
    // cut to the full 3900 seconds.
    passTime(-24 * 3600 + 60);
    player.frames();
    EXPECT_TRUE(player.sees("1:05:00"));

    // The shorter wait has to stick: 3893 seconds later 7 are left, although the finish time first
    // set is still almost a day ahead.
    passTime(mine().durationSeconds() - 7);
    player.frames();
    EXPECT_TRUE(player.sees("0:00:07"));
    passTime(7);
    player.frames();
    EXPECT_EQ(mine().state, State::finished);
}

TEST_F(Expeditions, FinishWhileTheGameIsClosedAndPayOneRewardOnce) {
    mine().clearSynergy();
    // The ranger is the one woman in this party, so the bonus that needs two is not met. The trip
    // is an ordinary success, which pays one reward, and the odds below make that gold.
    favour(Expd::expd_female, 100, 2);
    for (auto& reward : definition().rewards)
        reward.probability = reward.kind == ExpdAreaRewardType::Kind::gold ? 100 : 0;
    const int goldBefore = gold();
    const int cashBefore = cash();
    sendSwordsmanAndRanger();
    // The hub is gone while the time runs out, so the finish has to be noticed on loading.
    player.show(Scene::create());
    passTime(mine().durationSeconds());

    reloadFromDisk();
    EXPECT_TRUE(player.sees("main_expd_finish.png"));
    openPopup();
    // The second tap must not pay again; the gold after the reload has to equal a single payment.
    player.doubleTap("g_expd_take_reward");
    player.settle();
    const int paid = gold() - goldBefore;
    EXPECT_TRUE(player.sees("g_expd_finishExpd"));
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(player.sees(std::to_string(paid)));
    EXPECT_FALSE(player.sees("main_expd_finish.png"));
    pressMineButton();  // covered by the reward popup
    EXPECT_EQ(hub->getPanel(), HubPanel::home);

    reloadFromDisk();
    EXPECT_EQ(mine().state, State::idle);
    EXPECT_EQ(gold(), goldBefore + paid);
    EXPECT_EQ(cash(), cashBefore);
}

TEST_F(Expeditions, SynergiesAddUpToABigSuccessThatPaysEverything) {
    mine().clearSynergy();
    // Both companions are human and one carries a shield, so 60 + 40 give the 100 percent expected
    // below. At that chance the result is certain, and gold, cash and an item are all paid.
    favour(Expd::expd_human, 60, 2);
    favour(Expd::expd_shield, 40, 1);
    favour(Expd::expd_wing, 5, 1);
    const int goldBefore = gold();
    const int cashBefore = cash();
    const int itemsBefore = hero().inventory.bagCount();
    sendSwordsmanAndRanger();
    EXPECT_EQ(mine().bigSuccessPercent(), 100);
    passTime(mine().durationSeconds());
    player.frames();
    pressMineButton();

    EXPECT_TRUE(player.sees("g_expd_bigSuccess"));
    EXPECT_GT(gold(), goldBefore);
    EXPECT_GT(cash(), cashBefore);
    EXPECT_EQ(hero().inventory.bagCount(), itemsBefore + 1);

    tapAndSettle("g_expd_take_reward_2");
    pressMineButton();
    // Choosing the ranger again shows that collecting the reward has freed the party.
    choose("ranger");
    EXPECT_EQ(companion("ranger").expeditionSlot, 0);
}

TEST_F(Expeditions, AnAreaThatTheTablesLackIsShownAsNeedingNobody) {
    // The name is read first, as it is reached through the definition that the next line removes.
    const std::string name = localized(mine().definition->textId);
    mine().definition = nullptr;
    prepare();
    EXPECT_EQ(hub->getPanel(), HubPanel::expeditionParty);
    EXPECT_EQ(player.findAll("hire_lock.png").size(), CpExpdArea::maxCompanions);
    EXPECT_FALSE(player.sees(name));
}

TEST_F(Expeditions, NeverNeedMoreThanFive) {
    // Nine is more than the five places there are. The first five chosen fill them and the war
    // hound, tapped last, stays behind.
    definition().companionsNeeded = 9;
    prepare();
    for (const char* name : {"swordsman", "ranger", "spearman", "cleric", "fireMage", "warHound"}) choose(name);
    tapAndSettle("g_expd_start");

    EXPECT_EQ(mine().companions.size(), 5);
    EXPECT_FALSE(companion("warHound").onExpedition);
}

}  // namespace
}  // namespace dusk
