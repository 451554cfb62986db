/*
 * Checks the messages that float over a battle: damage numbers, notices of things picked up, and
 * the alert of a refused spell. Monsters are kept from spawning, so what appears comes from the
 * test's own calls, and waits of a set length show when each message goes.
 */
#include <gmock/gmock.h>

#include "battle/alerts/DamageLabel.h"
#include "data/text/GlobalString.h"
#include "support/BattleScreenTest.h"

namespace dusk {
namespace {

class Alerts : public BattleScreenTest {
protected:
    Alerts() {
        enterBattle(3);
        battleGame::stopSpawning();
    }

    // Damage labels are direct children of the battle view, so the search goes no deeper.
    std::vector<BitmapLabel*> numbers() const {
        std::vector<BitmapLabel*> labels;
        for (const RefPtr<Node>& child : view->getChildren()) {
            if (auto* label = dynamic_cast<BitmapLabel*>(child.get())) labels.push_back(label);
        }
        return labels;
    }
};

TEST_F(Alerts, EachResultHasItsTextSizeAndColour) {
    constexpr int small = 99997, medium = 99998, large = 99999;
    constexpr Color3 white = colors::white, red{255, 0, 20};
    GameObject* warlock = &hero();
    GameObject* foe = &battleGame::place("zombie", 900, 400);
    // The size of a number depends on the hero's strength: at 100, the hits of 29 and 31 fall on
    // either side of the step from small to medium.
    hero().setStat(Stat::magical, 100);
    const struct {
        GameObject* from;
        GameObject* to;
        HitResult type;
        int amount;
        std::string text = "";
        int z = 0;
        Color3 color{};
    } cases[] = {
        {warlock, foe, HitResult::hit, 29, "29", small, white},
        {warlock, foe, HitResult::hit, 31, "31", medium, white},
        {foe, warlock, HitResult::tickCritical, 7, "7", large, red},
        {nullptr, warlock, HitResult::heal, 50, "+50", medium, {0, 255, 0}},
        {foe, warlock, HitResult::mana, -5, "-5", medium, {20, 0, 255}},
        {warlock, foe, HitResult::miss, 0, "Miss", medium, white},
        {foe, warlock, HitResult::immune, 0, "Immune", medium, red},
        {warlock, foe, HitResult::immune, 0},
        {warlock, foe, HitResult::hit, 0},
        {foe, foe, HitResult::hit, 9},
    };
    for (const auto& hit : cases) {
        SCOPED_TRACE(hit.text);
        // Labels of the row before would otherwise still be there and be counted.
        DamageLabel::get().deleteAll();
        world.showNumber(hit.from, hit.to, hit.type, hit.amount, 400, 400);
        ASSERT_EQ(numbers().size(), hit.text.empty() ? 0u : 1u);
        if (hit.text.empty()) continue;
        EXPECT_EQ(numbers()[0]->getString(), hit.text);
        EXPECT_EQ(numbers()[0]->getZOrder(), hit.z);
        EXPECT_EQ(numbers()[0]->getColor(), hit.color);
    }
}

TEST_F(Alerts, FiftyLabelsOfAFontServeAgainAndAgainAcrossScenes) {
    const auto flood = [&] {
        // The 51st request must not add a label, as 50 is the most that a font has.
        for (int i = 0; i < 51; ++i) world.showNumber(nullptr, &hero(), HitResult::dodge, 0, 400, 400);
        EXPECT_EQ(numbers().size(), 50u);
    };
    flood();
    // All 50 are still shown after 1.5 seconds and gone by 1.7, so the next flood has to use them
    // again.
    player.wait(1.5f);
    EXPECT_EQ(numbers().size(), 50u);
    player.wait(0.2f);
    EXPECT_TRUE(numbers().empty());
    flood();
    // The new battle brings a new scene. Labels still tied to the old one would be missing from
    // this count.
    enterBattle(3);
    flood();
}

TEST_F(Alerts, PickUpsStackUpAndTheSixthWaits) {
    for (int gold = 1; gold <= 5; ++gold) world.pickQueue.push_back({.gold = gold});
    world.pickQueue.push_back(
        {.kind = PickData::Kind::item, .image = "item_rare_head.png", .overlay = "subicon_life.png"});
    player.wait(1);
    const std::vector<Node*> notices = player.findAll("g_pick_gold");
    ASSERT_EQ(notices.size(), 5u);
    const float bottom = notices[4]->getPositionY();
    // Five notices have four gaps of 3.2 between the first and the last.
    EXPECT_NEAR(notices[0]->getPositionY() - bottom, 4 * 3.2f, 0.01);
    EXPECT_FALSE(player.sees("g_getItem"));

    player.wait(4);
    EXPECT_TRUE(player.sees("subicon_life.png"));
    player.wait(4);
    // This item has no overlay, so the picture of the item before must not linger on its notice.
    // With the others gone, it takes the bottom place.
    world.pickQueue.push_back({.kind = PickData::Kind::item, .image = "item_rare_feet.png", .overlay = ""});
    player.settle();
    EXPECT_FALSE(player.sees("subicon_life.png"));
    EXPECT_FLOAT_EQ(player.find("g_getItem")->getPositionY(), bottom);
}

TEST_F(Alerts, ARefusedSpellSaysWhyAndARepeatedAlertStartsAgain) {
    // No foe is on the field, so the spell finds no target and is refused.
    player.hold("sDarkBolt.png", 0.1f);
    player.wait(1);
    const Node* alert = player.find("g_alert_needTarget");
    ASSERT_TRUE(alert);
    EXPECT_LT(alert->getOpacity(), 255);

    player.hold("sDarkBolt.png", 0.1f);
    // The same node is back at full opacity: the repeated alert restarts the one on show and does
    // not add another.
    EXPECT_EQ(alert->getOpacity(), 255);
    player.wait(2);
    EXPECT_FALSE(player.sees("g_alert_needTarget"));
}

}  // namespace
}  // namespace dusk
