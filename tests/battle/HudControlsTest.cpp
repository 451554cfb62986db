/*
 * Drives the battle controls with simulated fingers and checks both what the hero is told to do
 * and what the screen shows. The first tests cover the floating and the fixed pad, then the
 * positions that the desktop keys press, and the rest cover the spell buttons. Options such as the
 * kind of pad are stored before `enterQuietly`, so that the battle screen is built with them.
 */
#include "HudTest.h"
#include "data/skills/HeroSkill.h"
#include "engine/core/Saturate.h"
#include "engine/text/BitmapLabel.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {
namespace {

class HudControls : public HudTest {
protected:
    Vec2 knob() const {
        const Node* shown = player.find("st_start_pointer.png");
        // A hidden knob gives a point far from every expected one, so a comparison fails instead
        // of reading a null node.
        return shown ? shown->getWorldBoundingBox().center() : Vec2{-1, -1};
    }

    // The button is found by the icon of the spell's first rank, so the slot must hold a spell.
    // The answer is null when no button shows it.
    Node* iconOf(int slot) const { return player.find(hero().spellSlots[slot]->skill->ranks.front().iconFile); }
    ExBaseSkill& skillOf(int slot) const { return *hero().findBaseSkill(hero().spellSlots[slot]->skill); }

    /// What the slot's button shows, without its hidden labels.
    std::vector<std::string> numbersOn(int slot) const {
        std::vector<std::string> numbers;
        for (const auto& child : iconOf(slot)->getParent()->getChildren()) {
            const auto* label = dynamic_cast<BitmapLabel*>(child.get());
            if (label && label->isVisible()) numbers.push_back(label->getString());
        }
        return numbers;
    }
};

TEST_F(HudControls, AFloatingPadJumpsToTheFingerAndFollowsItsMotion) {
    enterQuietly();
    const float startX = hero().stat(Stat::x);

    player.press({300, 300});
    player.moveTo({400, 300});
    // The finger is 100 from where it went down, but the knob stops at its reach of 44, hence 344.
    EXPECT_NEAR(knob().distanceTo({344, 300}), 0, 0.01f);
    player.wait(1);
    EXPECT_GT(hero().stat(Stat::x), startX + 50);
    EXPECT_FALSE(hero().defendPressed);

    // Still right of where it went down, but it has moved left by more than the knob's reach.
    player.moveTo({340, 300});
    // Straight left may come out as pi or as -pi, so the sign is dropped.
    EXPECT_NEAR(std::abs(hero().padAngle), pi, 0.01f);
    EXPECT_TRUE(hero().defendPressed);

    player.release();
    EXPECT_FALSE(hero().padActive || hero().defendPressed);
    EXPECT_NEAR(player.find("st_start_touch_pad.png")->getPosition().distanceTo(padCenter), 0, 1);

    // The same motion as before, but begun at x 700, on the side of the screen where no pad
    // appears.
    player.press({700, 300});
    player.moveTo({800, 300});
    EXPECT_FALSE(hero().padActive);
}

TEST_F(HudControls, AFixedPadTakesOnlyTouchesNearItAndIgnoresFarMoves) {
    WyStandardUserDefaults::setBoolForKey("controllerType", true);
    enterQuietly();

    // The edge of a fixed pad lies between the two presses: 87 from the centre is refused and 80
    // is taken.
    player.press(padCenter + Vec2{87, 0});
    EXPECT_FALSE(hero().padActive);
    player.release();

    player.press(padCenter + Vec2::fromAngle(1.2f) * 80);
    EXPECT_TRUE(hero().padActive);
    EXPECT_FALSE(hero().defendPressed);
    // An angle of 2 points a little to the left and raises the guard, while 1.2 points to the
    // right and did not.
    player.moveTo(padCenter + Vec2::fromAngle(2) * 170);
    EXPECT_TRUE(hero().defendPressed);
    // At 200 from the centre the move is ignored, so the angle and the knob stay where the move to
    // 170 put them.
    player.moveTo(padCenter + Vec2{200, 0});
    EXPECT_NEAR(hero().padAngle, 2, 0.01f);
    EXPECT_NEAR(knob().distanceTo(padCenter + Vec2::fromAngle(2) * 44), 0, 0.01f);
}

// The points are those of KeyMap.java, which also ends its touches by cancelling them. It presses a fixed pad at its
// centre, wherever the options and the pause menu have put it.
TEST_F(HudControls, TheDesktopKeysLandOnEveryKindOfPadAndOnEveryButton) {
    const char* spells[] = {"sDarkBolt",  "sAoeKnockback", "sBloodCurse", "sFeedBlood",
                            "sDarkBlast", "sGrudge",       "sHide"};
    hubGame::setLevel(GameObject::maxLevel);
    // Starts at 1 because slot 0 already holds the first spell of the list.
    for (int slot = 1; slot < GameObject::spellSlotCount; ++slot) battleGame::equipSpell(spells[slot], slot);

    for (const bool fixed : {false, true}) {
        for (const int shifted : {0, 1}) {
            for (const bool placedAnew : {false, true}) {
                SCOPED_TRACE(fmt::format("fixed {}, shifted {}, placed anew {}", fixed, shifted, placedAnew));
                WyStandardUserDefaults::setBoolForKey("controllerType", fixed);
                WyStandardUserDefaults::setIntegerForKey("padPosType", shifted);
                enterQuietly();
                if (placedAnew) {
                    tapAndSettle("button_pause.png");
                    player.tap(player.findAll("radio_button.png").front()->getWorldBoundingBox().center());
                    backAndSettle();
                    ASSERT_EQ(world.state, WorldState::playing);
                }
                // The pad's centre is expected at x 133 when it is not shifted, at 164.68 when
                // shifted by the stored option, and at 185.8 once the pause menu has placed it
                // anew.
                const float shift = shifted ? (placedAnew ? 52.8f : 31.68f) : 0;
                const Vec2 down{133 + shift, 125};
                for (const float angle : {0.0f, pi / 2, -pi / 2, -3 * pi / 4}) {
                    SCOPED_TRACE(angle);
                    const float startX = hero().stat(Stat::x);
                    player.press(down, 1);
                    player.moveTo(down + Vec2::fromAngle(angle) * 120, 1);
                    EXPECT_TRUE(hero().padActive);
                    EXPECT_NEAR(hero().padAngle, angle, 0.01f);
                    // An exact comparison works here, as the angle is a copy of this same value
                    // from the list.
                    if (angle == pi / 2) {
                        // Straight up the field, neither turned back nor on guard.
                        player.wait(0.5f);
                        EXPECT_NEAR(hero().stat(Stat::x), startX, 0.01f);
                        EXPECT_EQ(hero().facing, Facing::right);
                        EXPECT_FALSE(hero().defendPressed);
                    }
                    player.cancel(1);
                    EXPECT_FALSE(hero().padActive);
                }
            }
        }
    }
    // Runs on the last screen built above, and reaches every slot, so a button out of place would
    // press the wrong spell or none.
    for (int slot = 0; slot < GameObject::spellSlotCount; ++slot) {
        player.press(skillButton(slot), 2);
        ASSERT_TRUE(world.pressedSkill);
        EXPECT_EQ(world.pressedSkill->baseSkill->name, spells[slot]);
        player.cancel(2);
        EXPECT_FALSE(world.pressedSkill);
    }
}

TEST_F(HudControls, FingersLiftedBehindAPopupHoldNothingAfterwards) {
    enterQuietly();
    player.press(padCenter, 0);
    player.moveTo(padCenter + Vec2{60, 0}, 0);
    player.press(skillButton(0), 1);
    ASSERT_TRUE(hero().padActive && world.pressedSkill);

    // The first step back opens a popup over the battle, so both fingers lift where the pad and
    // the button do not see it. The second one closes it again.
    backAndSettle();
    player.release(0);
    player.release(1);
    backAndSettle();

    ASSERT_EQ(world.state, WorldState::playing);
    EXPECT_FALSE(hero().padActive || world.pressedSkill);
}

TEST_F(HudControls, AButtonShowsItsCostCountsItsCoolDownAndIsGreyWhileUnusable) {
    battleGame::equipSpell("sAoeKnockback", 3);
    enterQuietly();
    const float demand = hero().getSkillManaDemand(skillOf(3).rank);
    const std::string cost = std::to_string(toInt(demand));
    EXPECT_EQ(iconOf(3)->getWorldBoundingBox().center(), skillButton(3));
    EXPECT_EQ(numbersOn(3), std::vector{cost});
    EXPECT_EQ(iconOf(3)->getColor(), colors::white);

    player.hold(skillButton(3), 0.1f);
    ASSERT_TRUE(player.waitUntil([&] { return skillOf(3).state == ExSkillState::cooldown; }));
    // With just under 2.3 seconds left the button must show 3: the countdown rounds up, so it does
    // not read 0 while the spell is still cooling.
    ASSERT_TRUE(player.waitUntil([&] { return skillOf(3).times.coolEnd - world.gameTime < 2.3f; }));
    player.frames();
    EXPECT_EQ(numbersOn(3), (std::vector<std::string>{cost, "3"}));
    EXPECT_NE(iconOf(3)->getColor(), colors::white);

    // Longer than the 2.3 seconds that were left, so the number is gone and the colour is back.
    player.wait(2.5f);
    EXPECT_EQ(numbersOn(3), std::vector{cost});
    EXPECT_EQ(iconOf(3)->getColor(), colors::white);

    // Without regeneration the mana stays 5 short of the cost while the frames run.
    hero().setStat(Stat::manaRegen, 0);
    hero().setStat(Stat::mana, demand - 5);
    player.frames();
    EXPECT_NE(iconOf(3)->getColor(), colors::white);
}

TEST_F(HudControls, ASpellWhoseLevelIsNoRankOfItGetsNoButton) {
    battleGame::equipSpell("sAoeKnockback", 1);
    battleGame::equipSpell("sBloodCurse", 2);
    enterQuietly();

    hero().spellSlots[1]->level = 99;
    // The level was changed directly, so the message is what tells the controls to look at the
    // slots again.
    hero().sendObserverMessage(ObjectObserver::skills, 0);

    EXPECT_FALSE(iconOf(1));
    ASSERT_TRUE(iconOf(2));
    // The button of slot 2 keeps its own place and does not move up into the empty one.
    EXPECT_EQ(iconOf(2)->getWorldBoundingBox().center(), skillButton(2));
}

}  // namespace
}  // namespace dusk
