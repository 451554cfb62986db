/*
 * Checks what the battle HUD shows the player: bar fills, the cast gauge, stage goals, level and
 * party labels, tutorial hints and wave announcements. Tests enter a stage, change the world or
 * the hero's stats directly, let game time pass, and then judge the screen by the texts and images
 * found on it or by counting its pixels. Time has to pass between a change and its check, because
 * the HUD catches up only as frames run. The parameterized tests at the end assert little and
 * mainly save screenshots, once per language.
 */
#include "HudTest.h"
#include "battle/hud/gauges/HeroPanel.h"
#include "data/text/GlobalString.h"
#include "engine/input/NotificationCenter.h"
#include "state/companions/HiredManManager.h"

namespace dusk {
namespace {

class HudDisplay : public HudTest {
protected:
    /// How much of a bar is lit, going by the coloured pixels along its row.
    static float litShare(const Image& screen, Vec2 center, int width) {
        // The scene counts y upwards and the image counts rows downwards, so y = 578 is read from
        // row 640 - 578 = 62. A pixel counts as lit when its strongest and weakest channels differ
        // by more than 45, which leaves out black, grey and white at any brightness. With a width
        // of 168, 42 such pixels give 0.25.
        int lit = 0;
        for (int x = 0; x < width; ++x) {
            const Color4 pixel =
                screen.at(static_cast<int>(center.x) - width / 2 + x, 640 - static_cast<int>(center.y));
            lit += std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 45;
        }
        return static_cast<float>(lit) / static_cast<float>(width);
    }

    // Replaces the stat instead of adding to it: calls with 1 and then 3 leave 3, not 4.
    void gainDarkEnergy(float total) { hero().setStat(Stat::darkEnergy, total); }

    /// The hint must come, and then go.
    void expectHint(const std::string& textId) {
        // The hint may take 25 seconds to come, must still be there 3 seconds later and must be
        // gone within 6 more. On success the hint has left the screen, so calls in a row also
        // prove that hints follow one another.
        SCOPED_TRACE(textId);
        player.waitFor(textId, 25);
        player.wait(3);
        EXPECT_TRUE(player.sees(textId));
        EXPECT_TRUE(player.waitUntil([&] { return !player.sees(textId); }, 6));
    }
};

TEST(HudGauges, FillByTheirShareAndAreEmptyWithoutAMaximum) {
    EXPECT_EQ(gaugeShare(5, 0), 0);
    EXPECT_EQ(gaugeShare(0, 0), 0);
    EXPECT_EQ(gaugeShare(30, 20), 1);
    // The fill is not the plain share of the maximum: 45 gives a quarter, yet 90 reads as empty
    // again. Reaching 500 shows a full bar, even when the maximum is 900, while 20 out of 20 is
    // still empty.
    EXPECT_EQ(darkEnergyFill(45, 500), 0.25f);
    EXPECT_EQ(darkEnergyFill(90, 500), 0);
    EXPECT_EQ(darkEnergyFill(500, 500), 1);
    EXPECT_EQ(darkEnergyFill(520, 900), 1);
    EXPECT_EQ(darkEnergyFill(20, 20), 0);
    EXPECT_EQ(darkEnergyFill(-5, 500), 0);
}

TEST_F(HudDisplay, GaugesAreDrawnAtTheirFillAlsoAfterAReturnFromTheBackground) {
    enterQuietly();
    hero().setStat(Stat::life, hero().stat(Stat::maxLife) * 0.25f);
    hero().setStat(Stat::mana, hero().stat(Stat::maxMana) * 0.75f);
    hero().setStat(Stat::exp, hero().stat(Stat::needExp) * 0.5f);
    player.frames();

    // The first pass looks before the notification and the second after it, since it is posted at
    // the end of the body.
    for (const bool returned : {false, true}) {
        SCOPED_TRACE(returned);
        const Image screen = player.look();
        // The expected shares are those of coloured pixels, not of the stats. For life, 37 to 50
        // lit pixels out of 168 pass. For mana an exact 126 out of 168 would be 0.75 and fail.
        EXPECT_NEAR(litShare(screen, {217, 578}, 168), 0.26f, 0.04f);
        EXPECT_NEAR(litShare(screen, {217, 546}, 168), 0.8f, 0.04f);
        EXPECT_NEAR(litShare(screen, {232, 532}, 216), 0.5f, 0.04f);
        NotificationCenter::post(NotificationCenter::cameToForeground);
    }
}

TEST_F(HudDisplay, TheCastGaugeShowsWhileASpellIsCast) {
    enterQuietly();
    battleGame::place("zombie_1", hero().stat(Stat::x) + 300, hero().stat(Stat::y));
    EXPECT_FALSE(player.sees("stage_gauge_frame.png"));

    player.press(skillButton(0));
    player.waitFor("stage_gauge_frame.png", 1);
    const float early = litShare(player.look(), {600, 172}, 356);
    player.wait(0.15f);
    // The button is still held here. In 0.15 seconds the bar has to grow by more than a tenth of
    // its width, which is at least 36 of the 356 pixels.
    EXPECT_GT(litShare(player.look(), {600, 172}, 356), early + 0.1f);

    player.release();
    EXPECT_TRUE(player.waitUntil([&] { return !player.sees("stage_gauge_frame.png"); }, 2));
}

TEST_F(HudDisplay, NamesTheStageAndFollowsItsGoal) {
    enterQuietly(4);
    // Two waits of one second follow, so 67 - 2 = 65 seconds are left at the last check, shown as
    // 01:05. The introductory text has to give way to the countdown between the two waits.
    world.currentStage.survivalEndTime = world.gameTime + 67;
    player.wait(1);
    EXPECT_TRUE(player.sees("1 - 4"));
    EXPECT_TRUE(player.sees("g_saveTime"));
    EXPECT_FALSE(player.reads(localized("g_remainTime")));
    player.wait(1);
    EXPECT_FALSE(player.sees("g_saveTime"));
    EXPECT_TRUE(player.sees(localized("g_remainTime") + " 01:05"));

    enterQuietly(9);
    battleGame::kill(battleGame::place("zombie_1", 900, 400));
    player.wait(2);
    EXPECT_TRUE(
        player.sees(fmt::format("{}: 1/{}", localized("g_targetKillNum"), world.currentStage.stage->killCount)));

    enterQuietly(12);
    player.wait(2);
    EXPECT_TRUE(player.sees(localized("g_targetKillNum") + " : " + localized("g_graveWarden")));
}

TEST_F(HudDisplay, AnnouncesANewLevelButNotTheFirstOneShown) {
    hubGame::setLevel(5);
    enterQuietly();
    EXPECT_TRUE(player.sees("Lv.5"));
    EXPECT_FALSE(player.sees("g_pointGet"));

    // Exactly the missing experience is given, so the level goes from 5 to 6 and no further.
    hero().calcExp(hero().stat(Stat::needExp), -1);
    player.frames();
    EXPECT_TRUE(player.sees("Lv.6"));
    EXPECT_TRUE(player.sees("g_pointGet"));
    player.wait(3.6f);
    EXPECT_FALSE(player.sees("g_pointGet"));
}

TEST_F(HudDisplay, CountsThePartyAndNotTheCompanionsAtHome) {
    hubGame::hireCompanions(3);
    HiredManManager& companions = HiredManManager::get();
    // Everybody is sent home first, so that only the second companion is in the party and the
    // first one is hired but absent.
    for (CpHiredMan& companion : companions.companions()) companions.unequip(&companion);
    CpHiredMan& member = companions.companions()[1];
    ASSERT_TRUE(companions.equip(&member, 2));
    enterQuietly();

    EXPECT_TRUE(player.sees("icon_" + member.definition->iconName));
    EXPECT_FALSE(player.sees("icon_" + companions.companions()[0].definition->iconName));
    const int most = static_cast<int>(member.stat(Stat::maxRegenCount));
    EXPECT_TRUE(player.sees(fmt::format("0/{}", most)));
    ASSERT_TRUE(player.waitUntil([&] { return member.getCpRegenCount() > 0; }));
    // The count has just changed in the world; the label needs frames to follow before it is
    // compared.
    player.frames();
    EXPECT_TRUE(player.sees(fmt::format("{}/{}", member.getCpRegenCount(), most)));
}

TEST_F(HudDisplay, TheFirstStageTeachesWalkingCastingAndTheGoalOnce) {
    enterQuietly(1);
    player.waitFor("g_tutorial_1_1_1_1", 3);
    player.drag(padCenter, padCenter + Vec2{50, 0});
    player.waitFor("g_tutorial_1_1_1_2", 8);
    player.waitFor("icon_glow.png", 3);

    gainDarkEnergy(1);
    player.wait(1);
    EXPECT_FALSE(player.sees("tutoBg.png") || player.sees("icon_glow.png"));
    gainDarkEnergy(3);
    expectHint("g_tutorial_1_1_2");

    // The same stage is entered again with the same energy, and for 10 seconds no hint may appear.
    enterQuietly(1);
    gainDarkEnergy(3);
    EXPECT_FALSE(player.waitUntil([&] { return player.sees("tutoBg.png"); }, 10));
}

TEST_F(HudDisplay, AHintThatThePlayerHasOvertakenDoesNotStayForEver) {
    enterQuietly(1);
    // The player walks and gains energy before being told to, which is what the hints would have
    // asked for.
    player.drag(padCenter, padCenter + Vec2{50, 0});
    gainDarkEnergy(1);
    player.wait(10);
    EXPECT_FALSE(player.sees("tutoBg.png") || player.sees("icon_glow.png"));

    // Overtaken before it came, it does not come at all.
    enterQuietly(3);
    gainDarkEnergy(1);
    EXPECT_FALSE(player.waitUntil([&] { return player.sees("tutoBg.png"); }, 10));
}

TEST_F(HudDisplay, TheFirstStagePointsAtItsFoeAndLeavesTheKillCountSteady) {
    enterQuietly(1);
    const std::string kills =
        fmt::format("{}: 0/{}", localized("g_targetKillNum"), world.currentStage.stage->killCount);
    player.wait(3);
    gainDarkEnergy(3);
    player.waitFor("g_tutorial_1_1_2", 3);
    for (int frame = 0; frame < 300; ++frame) {
        // The label is looked up anew in every frame, so no node pointer is kept while frames run.
        // The assertion on the pointer has to come before the opacity is read through it.
        const Node* label = player.find(kills);
        ASSERT_TRUE(label) << frame;
        ASSERT_EQ(label->getDisplayedOpacity(), 255) << frame;
        player.frames();
    }
}

TEST_F(HudDisplay, LaterStagesGiveTheirHintsInTurn) {
    enterQuietly(2);
    player.waitFor("g_tutorial_1_2_1", 3);
    gainDarkEnergy(7);
    expectHint("g_tutorial_1_2_2");

    enterQuietly(3);
    player.waitFor("g_tutorial_1_3_1", 8);
    // The energy rises in two steps with a pause between them, and only the second step is
    // followed by the next two hints.
    gainDarkEnergy(1);
    player.wait(4);
    gainDarkEnergy(30);
    expectHint("g_tutorial_1_3_2");
    expectHint("g_tutorial_1_3_3");

    enterQuietly(5);
    world.firstCorruptCrystal->calcLife(-5, nullptr);
    expectHint("g_tutorial_1_5_1");

    enterQuietly(6);
    expectHint("g_tutorial_1_6_1_1");
    gainDarkEnergy(8);
    expectHint("g_tutorial_1_6_1_2");
    gainDarkEnergy(24);
    expectHint("g_tutorial_1_6_2");
}

TEST_F(HudDisplay, ADefenceAnnouncesEveryWaveUpToTheVictory) {
    hubGame::advance();
    enterBattle(1, StageKind::defence);
    const int waves = static_cast<int>(world.currentStage.stage->waveGroups.size());
    // More than nine waves are needed to reach a number with two digits, whose image is chosen by
    // the last digit: wave 10 shows wave_num_0.png.
    ASSERT_GT(waves, 9);

    const auto slayFoes = [this] {
        for (auto& [id, object] : world.objects) {
            if (object.isCountedFoe() && object.isAlive()) battleGame::kill(object);
        }
    };
    for (int wave = 1; wave <= waves; ++wave) {
        player.settle();
        ASSERT_TRUE(player.sees(fmt::format("{}/{} Wave", wave, waves)));
        EXPECT_TRUE(player.sees("de_wave.png"));
        EXPECT_TRUE(player.sees(fmt::format("wave_num_{}.png", wave % 10)));
        // Foes are slain at every poll, because more may appear while the wave lasts. The last
        // wave has no successor, so there the end shows in the world's state and not in the wave
        // number.
        const auto waveIsOver = [&] {
            slayFoes();
            return world.currentStage.wave != wave || world.state != WorldState::playing;
        };
        ASSERT_TRUE(player.waitUntil(waveIsOver, 120));
    }
    player.waitFor("st_start_victory_effect.png", 3);
    player.waitFor("g_reward", 3);
}

/// Leaves screenshots of the hints, goals and alerts in every language to look at.
class HudLook : public HudDisplay, public testing::WithParamInterface<const char*> {
protected:
    void shoot(const std::string& name) { player.screenshot("hud_" + name + "_" + GetParam()); }
};

TEST_P(HudLook, ShowsHints) {
    setLanguage(GetParam());
    // Only the first element names std::pair: the list's type is deduced from it, and bare braces
    // alone would give nothing to deduce from.
    for (const auto& [stage, hint] :
         {std::pair{1, "g_tutorial_1_1_1_1"}, {3, "g_tutorial_1_3_1"}, {6, "g_tutorial_1_6_1_1"}}) {
        enterQuietly(stage);
        player.waitFor(hint, 25);
        player.wait(1);
        // Skips the leading "g_", so the picture is called hud_tutorial_1_1_1_1 plus the language.
        shoot(hint + 2);
    }

    // The hint that points at the kill count, halfway through the twinkle of the label above it.
    enterQuietly(1);
    player.wait(3);
    gainDarkEnergy(3);
    player.waitFor("g_tutorial_1_1_2", 3);
    player.wait(1.5f);
    shoot("tutorial_1_1_2");
}

TEST_P(HudLook, ShowsGoalsAndAlerts) {
    setLanguage(GetParam());
    enterQuietly(4);
    world.currentStage.survivalEndTime = world.gameTime + 67;
    player.wait(1);
    shoot("goal");

    enterQuietly(12);
    player.hold("sDarkBolt.png", 0.1f);
    player.wait(0.3f);
    shoot("refused");
    // Each wait lets the previous alert leave before the next is raised, so that a picture shows
    // one alert alone. The level message, for one, needs up to 3.6 seconds.
    player.wait(3);
    hero().calcExp(hero().stat(Stat::needExp), -1);
    player.wait(0.5f);
    shoot("level_up");
    player.wait(4);
    world.pickQueue.push_back({.gold = 70});
    player.wait(1);
    shoot("pick_gold");
    player.wait(4);
    world.pickQueue.push_back({.kind = PickData::Kind::item, .image = "item_rare_head.png", .overlay = ""});
    player.wait(1);
    shoot("pick_item");
}

// The language becomes part of the test name, so the entries must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, HudLook, testing::ValuesIn(ScreenTest::languages),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace dusk
