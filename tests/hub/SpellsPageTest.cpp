/*
 * Drives the hub's spell page with simulated taps and drags, then checks the hero's slots, the
 * gold and what is on screen. Spells are learned and gold is set before the hub opens; touch
 * points then come from the live page or from fixed slot positions. Two tests reload the saved
 * state to show that an equipped spell and a bought rank last. The suite at the end repeats one
 * walk through the page per language and takes screenshots.
 */
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "hub/scene/StatusScene.h"
#include "hub/scene/TabMenuItem.h"
#include "hub/spells/SpellDetails.h"
#include "hub/spells/SpellInvenNode.h"
#include "hub/spells/SpellSprite.h"
#include "state/talents/TalentTree.h"
#include "support/HeadlessBattle.h"
#include "support/HubTest.h"
#include "world/GameObject.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

using namespace hubGame;

class SpellsPage : public HubTest {
protected:
    /// Null when the book has no such spell.
    static HeroSkill* spell(const std::string& name) { return HeroSkill::getHeroSkill(BaseSkill::getBaseSkill(name)); }
    // Sets ownership directly, so no stage has to be won first. The name must exist in the book,
    // because the looked-up pointer is used unchecked.
    static HeroSkill* learn(const std::string& name) {
        spell(name)->owned = true;
        return spell(name);
    }

    void open() {
        enterHub();
        tap("g_hero");
    }
    SpellInvenNode& page() { return *hub->getSpellsPage(); }
    // The position is read from the icon at the time of the call, so the page must already be
    // open.
    Vec2 inGrid(const HeroSkill* spell) { return Player::Target(page().getInvenSprite(spell)).point(); }
    // Slots stand 80 apart in one row: slot 4 is at x = 168 + 80 * 4 = 488.
    static Vec2 slot(int index) { return {168 + 80 * index, 158}; }

    /// Waits long enough for the next touch not to be a second tap.
    void tap(Player::Target target) { tapAndSettle(target); }
    /// Things are dropped above the finger.
    void drag(Vec2 from, Vec2 to) {
        // The finger stops 40 below the goal so that the dropped icon lands on it. For a slot at y
        // 158 the finger ends at 118.
        player.drag(from, to - Vec2{0, 40});
        player.settle();
    }
    const BaseSkill* selected() {
        // Without a selection the tooltip sprite is null, which survives the cast and gives a null
        // skill. The cast is unchecked and relies on the tooltip being a SpellSprite.
        const auto* icon = static_cast<SpellSprite*>(page().getTooltipSprite());
        return icon ? icon->getSkill() : nullptr;
    }
};

TEST_F(SpellsPage, DragsEquipSwapReplaceAndUnequip) {
    HeroSkill* bolt = spell("sDarkBolt");
    HeroSkill* curse = learn("sBloodCurse");
    HeroSkill* blast = learn("sDarkBlast");
    open();
    // A reference, so the checks below see the slots as each drag leaves them.
    const auto& slots = hero().spellSlots;

    drag(inGrid(curse), slot(4));
    EXPECT_EQ(slots[4], curse);
    EXPECT_TRUE(hero().findBaseSkill(curse->skill));

    // Dropping one equipped spell on another swaps them: the bolt, which began in slot 0, moves to
    // slot 4.
    drag(slot(4), slot(0));
    EXPECT_EQ(slots[0], curse);
    EXPECT_EQ(slots[4], bolt);

    // Dropping a slot's spell on a learned spell in the grid puts that spell into the slot, and
    // the hero loses the old one.
    drag(slot(0), inGrid(blast));
    EXPECT_EQ(slots[0], blast);
    EXPECT_FALSE(hero().findBaseSkill(curse->skill));

    // This point is on neither a slot nor a spell, so the drop just empties the slot.
    drag(slot(4), {720, 400});
    EXPECT_EQ(slots[4], nullptr);

    player.doubleTap(inGrid(curse));
    EXPECT_TRUE(sitsInSlot(*curse));
    // Lets the double tap run out before the button is touched.
    player.settle();
    tap("g_bUnequip");
    EXPECT_FALSE(sitsInSlot(*curse));
}

TEST_F(SpellsPage, AnEquippedSpellGoesIntoTheNextBattleAfterARestart) {
    learn("sBloodCurse");
    open();
    drag(inGrid(spell("sBloodCurse")), slot(4));
    ASSERT_EQ(hero().spellSlots[4], spell("sBloodCurse"));

    // The battle below has to get the spell from the save, as the state in memory is replaced
    // here.
    reloadFromDisk();
    player.show(Scene::create());
    HeadlessBattle battle;
    battle.play(StageManager::get()->stagesOf(StageKind::normal).front());
    EXPECT_EQ(battle.hero().spellSlots[4], spell("sBloodCurse"));
    EXPECT_TRUE(battle.hero().findBaseSkill(spell("sBloodCurse")->skill));
}

TEST_F(SpellsPage, UnlearnedAndEquippedSpellsStayInTheGrid) {
    HeroSkill* curse = spell("sBloodCurse");
    open();
    // A copy, unlike the reference in the drag test, because it must keep the state from before
    // the touches.
    const auto slots = hero().spellSlots;

    // The bolt already sits in a slot, so dragging its grid icon must not place it a second time.
    drag(inGrid(spell("sDarkBolt")), slot(3));
    drag(inGrid(curse), slot(3));
    player.doubleTap(inGrid(curse));

    EXPECT_EQ(hero().spellSlots, slots);
    EXPECT_TRUE(player.sees("sBloodCurse_grey.png"));
    EXPECT_TRUE(player.sees("g_spell_unlock"));
    EXPECT_FALSE(player.sees("g_upgrade"));
}

TEST_F(SpellsPage, UpgradeNeedsItsExactPrice) {
    HeroSkill* bolt = spell("sDarkBolt");
    // Gold for exactly one rank and no cash: the first purchase must succeed at the boundary and
    // the next one must fail.
    const int price = nextRank(*bolt)->getUpgradePrise();
    setGold(price);
    setCash(0);
    open();
    EXPECT_TRUE(hub->getHeroTab()->hasUpgradeMark());

    tap(slot(0));
    EXPECT_TRUE(player.sees("button_glow.png"));
    // The first tap opens the upgrade view and the second one buys.
    tap("g_upgrade");
    tap("g_upgrade");
    EXPECT_EQ(bolt->level, 2);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(hero().spellSlots[0], bolt);
    EXPECT_TRUE(player.sees("Lv2"));
    EXPECT_FALSE(hub->getHeroTab()->hasUpgradeMark());

    // With no gold left the same two taps change no level and leave a popup open instead.
    tap("g_upgrade");
    tap("g_upgrade");
    EXPECT_EQ(bolt->level, 2);
    EXPECT_NE(hub->getTopPopup(), nullptr);

    reloadFromDisk();
    EXPECT_EQ(spell("sDarkBolt")->level, 2);
}

TEST_F(SpellsPage, SelectionFollowsATalentsSpellAndEndsWithIt) {
    setLevel(60);
    TalentTree& talents = TalentTree::get();
    const auto choose = [&](const std::string& id) {
        // Each choice can make further talents selectable, so this is worked out anew before every
        // selection.
        talents.calcSelectable();
        talents.selectEffect(talents.findRank(id));
    };
    // Five ranks are spent first, because a talent further down needs points in the rows before
    // it.
    for (const char* rank : {"1", "2", "3", "4", "5"}) choose(std::string("pDamageUp") + rank);
    choose("pDarkWave1");
    open();
    tap(inGrid(spell("sDarkWave1")));

    // Leaves the page while the talent changes. On return the selection must have moved from the
    // first rank's spell to the second's.
    tap("g_equip");
    choose("pDarkWave2");
    tap("g_hero");
    EXPECT_EQ(selected(), BaseSkill::getBaseSkill("sDarkWave2"));

    tap("g_equip");
    // Resetting removes the talent's spell while its icon was the selected one, so the selection
    // has to end.
    talents.resetTree();
    talents.completeTree();
    hub->refreshGoldStuffs();  // asks the icons, one of whose spells is gone
    tap("g_hero");
    EXPECT_EQ(selected(), nullptr);
    EXPECT_FALSE(player.sees("sDarkWave.png"));
}

TEST_F(SpellsPage, UnlockTextNamesWorldAndStage) {
    // The stage number is changed on a local copy of the spell, and a temporary HeroSkill carries
    // it into the text.
    BaseSkill skill = *spell("sBloodCurse")->skill;
    // A world has twelve stages and both counts start at 1. Stage 24 gives world 23 / 12 + 1 = 2
    // and stage 23 % 12 + 1 = 12, and stage 25 opens world 3.
    for (const auto [number, world, stage] : {std::array{1, 1, 1}, {24, 2, 12}, {25, 3, 1}}) {
        skill.ranks.front().rewardStage = number;
        EXPECT_EQ(spellUnlockText({.skill = &skill}), formatText(localized("g_spell_unlock"), world, stage));
    }
}

TEST_F(SpellsPage, EveryDescriptionGetsItsNumberInEveryLanguage) {
    for (const char* language : languages) {
        setLanguage(language);
        for (const HeroSkill& entry : HeroSkill::heroSkillList) {
            // Both texts are joined so that one search finds a placeholder left unfilled in
            // either.
            const std::string text = spellDescription(entry, hero()) + spellUnlockText(entry);
            EXPECT_EQ(text.find("%d"), std::string::npos) << text;
        }
    }
}

class SpellsLook : public SpellsPage, public testing::WithParamInterface<const char*> {};

TEST_P(SpellsLook, ShowsEveryPart) {
    const std::string language = GetParam();
    setLanguage(language);
    setGold(300);
    setCash(0);
    for (const char* name : {"sAoeKnockback", "sFeedBlood"}) hero().equipSkill(*learn(name), HeroSkill::noSlot);
    learn("sDarkBlast");
    open();

    tap(inGrid(spell("sBloodCurse")));
    // The language is part of the name, so the runs do not overwrite each other's pictures.
    player.screenshot("spells_locked_" + language);
    tap(inGrid(spell("sFeedBlood")));
    player.screenshot("spells_" + language);
    tap("g_upgrade");
    player.screenshot("spells_upgrade_" + language);
    // The upgrade view is closed first so that the tap on the tab reaches the hub.
    tap("g_close");
    tap("g_shop_tab_costumes");
    EXPECT_EQ(hub->getPanel(), HubPanel::costumes);
}

INSTANTIATE_TEST_SUITE_P(Languages, SpellsLook, testing::ValuesIn(ScreenTest::languages));

}  // namespace
}  // namespace dusk
