/*
 * Plays battles to their end and checks what the winner is shown and given: gold and experience
 * counting up, boxes to choose from, popups for the rewards, and the change of scene. A test lists
 * its rewards through winWith, which writes them into the stage before entering and winning it,
 * and then drives the screen with taps and waits. Rewarded videos go through the fake Java side,
 * which answers when the test tells it to, so an answer can be made to come early, late or after
 * the battle.
 */
#include <gmock/gmock.h>

#include "battle/stageend/StageEndLayer.h"
#include "data/stats/Coefficient.h"
#include "framework/transition/WyFadeTransition.h"
#include "hub/rewards/RewardBoxSprite.h"
#include "state/items/ExItem.h"
#include "support/BattleScreenTest.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

class StageEnd : public BattleScreenTest {
protected:
    // Counts from 1, so the stage itself sits at index 6 of normalStages.
    static constexpr int stageNumber = 7;

    /// Wins a stage that gives these rewards and 500 gold.
    void winWith(std::vector<RewardData> rewards) {
        // A reference, so the edits change the manager's own stage. They have to be made before
        // the battle is entered and won.
        Stage& stage = StageManager::get()->normalStages.at(stageNumber - 1);
        stage.rewards = std::move(rewards);
        // Set on each call, because StageEndLook wins this same stage twice within one test.
        stage.progress = StageProgress::open;
        // Equal bounds leave the gold no range, so the tests can look for exactly "500".
        stage.goldMin = stage.goldMax = 500;
        enterBattle(stageNumber);
        win();
    }

    /// The first reward of that kind that any stage gives.
    static RewardData anyReward(RewardType::Type type) {
        // Takes the first match in stage order and returns a copy, which callers may change
        // without touching the record.
        for (const StageRecord& stage : StageRecord::normalStages) {
            const auto found = std::ranges::find(stage.rewards, type, &RewardData::type);
            if (found != stage.rewards.end()) return *found;
        }
        throw std::logic_error("no stage gives such a reward");
    }

    // Borrows the remaining fields from a shipped itemChoice reward, whatever the type asked for.
    // An itemGroup made here therefore carries the item data of a choice.
    static RewardData one(RewardType::Type type) {
        RewardData reward = anyReward(RewardType::itemChoice);
        reward.type = type;
        reward.count = 1;
        return reward;
    }

    // Adds up what each level needs and puts 3 on top, so that the hero ends just past the last
    // threshold. For 2 levels that is the need of level 1 plus that of level 2 plus 3, which takes
    // a hero from level 1 to level 3.
    static RewardData expForLevels(int levels) {
        RewardData reward;
        reward.type = RewardType::exp;
        reward.exp = 3;
        for (int level = 1; level <= levels; ++level) reward.exp += Coefficient::get()[level][Coefficient::needExp];
        return reward;
    }

    // The list is a snapshot: a box opened later stays in it. Call this again to learn what is
    // still closed, or keep the old list to ask about a box after a tap.
    std::vector<RewardBoxSprite*> closedBoxes() const {
        std::vector<RewardBoxSprite*> boxes;
        for (Node* node : player.findAll("reward_box_back.png")) {
            auto* box = dynamic_cast<RewardBoxSprite*>(node);
            if (!box->isOpened()) boxes.push_back(box);
        }
        return boxes;
    }

    void open(RewardBoxSprite* box) {
        player.tap(box);
        player.waitFor("g_confirm", 2);
    }

    // The ready answer has to come before the tap, since a tap with no video ready shows none. The
    // ended answer then brings back the boxes that are still closed.
    void watchVideo() {
        java.answer(FakeJava::Answer::rewardedVideoReady);
        player.tap("g_reward_againchoice");
        java.answer(FakeJava::Answer::rewardedVideoEnded, 0);
        player.settle();
    }

    bool isLeaving() const { return WyFadeTransition::sharedManager()->isChanging(); }
};

TEST_F(StageEnd, TheTutorialStageIsWonWithTwoFingersAndTeachesItsSpell) {
    enterBattle(1);
    const float start = hero().stat(Stat::x);
    // Finger 0 holds the pad and drags it to the right while finger 1 holds the spell button. Both
    // stay down together, so neither touch may cancel the other.
    player.press({132, 125}, 0);
    player.moveTo({190, 125}, 0);
    player.press("sDarkBolt.png", 1);
    player.wait(3);
    player.release(0);
    EXPECT_GT(hero().stat(Stat::x), start + 200);

    // Finger 1 is still down here, so the hero goes on casting until the battle is decided.
    ASSERT_TRUE(player.waitUntil([&] { return world.state != WorldState::playing; }, 120));
    player.release(1);
    player.waitFor("g_getSkill");
    EXPECT_TRUE(player.sees("g_sAoeKnockback"));
    EXPECT_TRUE(player.sees(std::to_string(world.stageEndLayer->gold)));

    player.tap("g_confirm");
    open(closedBoxes().at(0));
    player.tap("g_confirm");
    player.wait(1);
    EXPECT_EQ(WyFadeTransition::sharedManager()->getCurrentType(), ReservedClassType::hub);
    // The battle's scene is gone by now, so the world must not keep pointers to its layers.
    EXPECT_FALSE(world.stageEndLayer);
    EXPECT_FALSE(world.damageNumbers);
}

TEST_F(StageEnd, CountsThroughTwoLevels) {
    winWith({expForLevels(2)});
    EXPECT_TRUE(player.sees("LV.1"));
    EXPECT_TRUE(player.sees("g_confirm")) << "nothing is pending";
    // Forgets the sounds made so far, so that the count at the end covers the level-ups alone.
    audio.effects.clear();

    player.waitFor("500");
    // Seeing level 2 on the way to 3 shows that the count passes through each level instead of
    // jumping to the last.
    player.waitFor("LV.2");
    player.wait(3);
    EXPECT_TRUE(player.sees("LV.3"));
    EXPECT_TRUE(player.sees("+    " + std::to_string(world.stageEndLayer->exp)));
    EXPECT_EQ(std::ranges::count(audio.effects, "hero_level_up.ogg"), 2);
}

TEST_F(StageEnd, ATouchSkipsToTheEndAndThePopupsComeInOrder) {
    // The rewards are listed as item, skill, hired man, but the popups come the other way round.
    // The order is thus the screen's own and not that of the list.
    winWith({one(RewardType::itemGroup), anyReward(RewardType::skill), anyReward(RewardType::hired), expForLevels(2)});
    player.settle();
    player.tap({600, 500});
    EXPECT_TRUE(player.sees("500"));
    EXPECT_TRUE(player.sees("LV.3"));
    // The touch ends the count at once, yet the first popup needs a moment more, hence the wait
    // below.
    EXPECT_FALSE(player.sees("g_confirm"));

    player.wait(0.6f);
    for (const char* title : {"g_getHiredMan", "g_getSkill", "g_getItem"}) {
        EXPECT_TRUE(player.sees(title)) << title;
        // Checked before each tap, so that only the third confirmation can start the change of
        // scene.
        EXPECT_FALSE(isLeaving());
        player.tap("g_confirm");
    }
    EXPECT_TRUE(isLeaving());
}

TEST_F(StageEnd, EachVideoBuysOneMoreBox) {
    winWith({one(RewardType::itemChoice)});
    player.waitFor("g_select_reward");
    const int cash = hubGame::cash();
    int items = 0;
    for (const RewardBoxSprite* box : closedBoxes()) items += box->getItem() != nullptr;

    const std::vector<RewardBoxSprite*> boxes = closedBoxes();
    player.tap(boxes[0]);
    // Tapped while the first box is still opening: one choice allows one box.
    player.tap(boxes[1]);
    EXPECT_FALSE(boxes[1]->isOpened());
    player.waitFor("g_reward_againchoice");
    player.tap("g_reward_againchoice");
    EXPECT_EQ(java.count(FakeJava::Type::showRewardedVideo), 0) << "none is ready";

    // Three boxes less the first leave 2 after one video, then 1 after the next.
    for (size_t left : {2, 1}) {
        watchVideo();
        ASSERT_EQ(closedBoxes().size(), left);
        open(closedBoxes().front());
    }
    EXPECT_FALSE(player.sees("g_reward_againchoice"));
    player.tap("g_confirm");
    player.wait(1);
    EXPECT_EQ(hero().inventory.bagCount(), items);
    // A box without an item pays 20 to 30 cash. With 1 item among the three boxes, the other two
    // must bring 40 to 60.
    EXPECT_THAT(hubGame::cash() - cash, testing::AllOf(testing::Ge(20 * (3 - items)), testing::Le(30 * (3 - items))));
}

TEST_F(StageEnd, ALateVideoNeitherServesTheNextChoiceNorOutlivesTheBattle) {
    winWith({one(RewardType::itemChoice), one(RewardType::itemChoice)});
    player.waitFor("g_select_reward");
    open(closedBoxes().front());
    java.answer(FakeJava::Answer::rewardedVideoReady);
    player.tap("g_reward_againchoice");
    // Goes on to the second choice while the video of the first is still running.
    player.tap("g_confirm");

    open(closedBoxes().front());
    // Ends the video that was started for the first choice. Had it served the second one, closed
    // boxes would be back to pick from, as they are after watchVideo.
    java.answer(FakeJava::Answer::rewardedVideoEnded, 0);
    player.settle();
    EXPECT_TRUE(closedBoxes().empty());

    java.answer(FakeJava::Answer::rewardedVideoReady);
    player.tap("g_reward_againchoice");
    player.tap("g_confirm");
    player.wait(1);
    java.answer(FakeJava::Answer::rewardedVideoEnded, 0);
    java.answer(FakeJava::Answer::rewardedVideoReady);
    player.settle();
    EXPECT_FALSE(player.sees("g_select_reward"));
}

TEST_F(StageEnd, AFullBagIsPaidInGold) {
    // Leaves a single free cell for three rewards that can each bring an item.
    hubGame::fillBag(Inventory::cellCount - 1);
    winWith({one(RewardType::itemChoice), one(RewardType::itemGroup), one(RewardType::itemGroup)});
    ASSERT_TRUE(player.waitFor("g_select_reward"));
    const std::vector<RewardBoxSprite*> boxes = closedBoxes();
    // A box may hold no item, so this looks for one that does, as only an item has a price to be
    // paid out.
    RewardBoxSprite* box = *std::ranges::find_if(boxes, &RewardBoxSprite::getItem);
    const int expected = hubGame::gold() + static_cast<int>(box->getItem()->price);
    open(box);
    EXPECT_EQ(hubGame::gold(), expected);

    player.tap("g_confirm");
    EXPECT_TRUE(player.sees("g_getItem")) << "the one that took the last cell";
    player.tap("g_confirm");
    player.settle();
    EXPECT_TRUE(player.sees("g_reward_instead_gold"));
    player.tap("g_close");
    player.settle();
    // Closing the note about the gold does not leave the battle; the confirmation after it does.
    EXPECT_FALSE(isLeaving());
    player.tap("g_confirm");
    EXPECT_TRUE(isLeaving());
}

/// Leaves screenshots of the stage end in every language to look at.
class StageEndLook : public StageEnd, public testing::WithParamInterface<const char*> {
protected:
    void shoot(const std::string& name) { player.screenshot("stage_end_" + name + "_" + GetParam()); }
};

TEST_P(StageEndLook, ShowsTheCountAndEachPopup) {
    setLanguage(GetParam());
    winWith({one(RewardType::itemGroup), anyReward(RewardType::skill), anyReward(RewardType::hired), expForLevels(2)});
    player.wait(1);
    shoot("count");
    player.tap({600, 500});
    player.wait(0.6f);
    for (const char* title : {"g_getHiredMan", "g_getSkill", "g_getItem"}) {
        ASSERT_TRUE(player.sees(title)) << title;
        // Skips the leading "g_", so "g_getSkill" is saved under "getSkill".
        shoot(title + 2);
        player.tap("g_confirm");
    }

    winWith({one(RewardType::itemChoice)});
    player.waitFor("g_select_reward");
    player.settle();
    shoot("choice");
    open(closedBoxes().front());
    shoot("chosen");
}

// The lambda names each test after its language instead of its index. GoogleTest takes only
// letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Languages, StageEndLook, testing::ValuesIn(ScreenTest::languages),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace dusk
