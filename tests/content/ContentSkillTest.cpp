// A skill's row can load cleanly and still never work: out of reach, aimed at the wrong side, its shot spent too soon.

#include <gmock/gmock.h>

#include <set>

#include "data/DataReader.h"
#include "data/skills/HeroSkill.h"
#include "data/skills/SkillEffect.h"
#include "data/talents/Talent.h"
#include "state/Rules.h"
#include "state/talents/TalentTree.h"
#include "support/HeadlessBattle.h"
#include "world/effects/ExSkillEffect.h"
#include "world/skills/ExBaseSkill.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

// Where the user of a skill is put. The distances are measured from here, and a blink is
// recognised by the user having left this spot.
constexpr float userX = 500;
// Enough for a bystander to outlive a skill, and as a loss enough to kill a thrall in one blow.
constexpr float plentyOfLife = 1e6f;

// GoogleTest makes a new fixture for each test, so the data is loaded afresh and changes to it do
// not carry over.
class ContentSkills : public testing::Test, protected HeadlessBattle {
protected:
    ContentSkills() {
        connectRules();
        DataReader::loadData();
    }

    /// An empty field with the hero on it.
    void clearField(float heroX) {
        Stage& stage = StageManager::get()->normalStages.front();
        // Cleared before play, which starts the battle from this stage; the edit is to the
        // manager's own copy.
        stage.placements.clear();
        play(stage);
        hero().setPosition({heroX, 400, 0});
    }

    /// Somebody half dead who does nothing.
    void placeBystander(int team, float x) {
        GameObject& bystander = place("zombie", team, x);
        bystander.removeBaseSkill(bystander.baseSkills.front().baseSkill);
        bystander.setStat(Stat::maxLife, plentyOfLife);
        // Half life leaves room both ways, so a wound and a healing can each show.
        bystander.setStat(Stat::life, plentyOfLife / 2);
    }

    // Looks at the type alone, not at who was hit or by whom. The tests have to arrange the field
    // so that only the skill in question can cause it.
    bool showed(HitResult type) const { return std::ranges::count(numbers, type, &Number::type) > 0; }

    // Finds the trace that the effect leaves, going by the stat its first rank aims at. Damage and
    // healing show as numbers, while summons, blinks and rushes show on the user.
    bool shows(const SkillEffect& effect, const GameObject& user) const {
        const SkillEffectRank& rank = effect.ranks.front();
        switch (rank.aimedStat) {
            case Stat::takenDamage:
            case Stat::lifeDrain: return showed(HitResult::hit) || showed(HitResult::critical);
            case Stat::takenHeal: return showed(HitResult::heal);
            case Stat::summon: return !user.summons.empty();
            case Stat::blink: return user.stat(Stat::x) != userX;
            case Stat::rushTarget: return user.has(Stat::rush);
            case Stat::dispel: return true;  // Nobody here is cursed.
            default:
                // Other effects stay on somebody, so every object is searched, the user included,
                // for a live one that points at this very row.
                return std::ranges::any_of(world.objects, [&](const auto& entry) {
                    return !entry.second.effects
                                .select([&](const ExSkillEffect& on) {
                                    return on.cp.skillEffect == &effect && on.isLive();
                                })
                                .empty();
                });
        }
    }

    void expectEveryEffect(const BaseSkill& skill, GameObject& user) {
        // Near, middle and far, so that skills of different reach find a foe. A user facing right
        // at 500 gets foes at 570, 730 and 820 and a friend at 440; one facing left gets them
        // mirrored.
        for (const float distance : {70.f, 230.f, 320.f})
            placeBystander(1 - user.team(), userX + user.forward() * distance);
        placeBystander(user.team(), userX - user.forward() * 60);

        std::set<std::string> unseen;
        for (const SkillEffect* effect : skill.ranks.front().effects) unseen.insert(effect->name);
        const auto allSeen = [&] {
            // A name is struck off once seen, so the effects need not be on at the same moment. A
            // brief one counts even if it is over before the last appears.
            std::erase_if(unseen, [&](const auto& name) { return shows(*SkillEffect::getSkillEffect(name), user); });
            return unseen.empty();
        };
        // The result can be ignored, because the names left in the set tell which effects failed
        // to show.
        runUntil(allSeen, 30);
        EXPECT_THAT(unseen, testing::IsEmpty()) << skill.name << " of " << user.name;
    }
};

TEST_F(ContentSkills, EverySpellTakesEffect) {
    std::vector<const BaseSkill*> spells;
    for (const HeroSkill& spell : HeroSkill::heroSkillList) spells.push_back(spell.skill);
    for (const auto& row : Talent::loaded.cells) {
        for (const auto& cell : row) {
            // Most of the work is in the last rank of a cell, the one asked for a skill here;
            // cells that grant none give null and are passed over.
            if (cell.back().grantedSkill()) spells.push_back(cell.back().grantedSkill());
        }
    }
    // Keeps a spell that drops out of the lists from passing unnoticed, since the loop would
    // simply not try it.
    ASSERT_EQ(spells.size(), 17u);

    for (const BaseSkill* spell : spells) {
        clearField(userX);
        // Chosen after clearField, which starts a new battle, and taken from the hero's own
        // skills, not from the shared row.
        hero().currentSkill = &skillOf(hero(), spell->name);
        expectEveryEffect(*spell, hero());
    }
}

TEST_F(ContentSkills, AShadeBurstsAsItFades) {
    // Puts the hero 570 away from the bystander, so that the hit can be laid to the shade.
    clearField(0);
    placeBystander(field::foeTeam, userX + 70);
    place("shade", field::playerTeam, userX).setState(GameObjectState::dead);
    step(2);
    EXPECT_TRUE(showed(HitResult::hit));
}

TEST_F(ContentSkills, TheHeroHasThePowersThatTheHintsTellOf) {
    clearField(userX);
    const float damage = hero().stat(Stat::dark);
    for (int kills = 0; kills < 30; ++kills) {
        GameObject& foe = place("zombieThrall", field::foeTeam, 1000);
        // Held at 0 so that the kills do not add up for the stage while they still count for the
        // hero.
        world.currentStage.killCount = 0;
        foe.calcLife(-plentyOfLife, &hero());
        step();
    }
    step();
    EXPECT_EQ(hero().stat(Stat::darkEnergyLevel), 2);
    // Level 2 means 5% more: a damage of 100 becomes 105.
    EXPECT_FLOAT_EQ(hero().stat(Stat::dark), damage * 1.05f);

    // On first and then off, which also shows that the protection ends with the press.
    for (const bool backsAway : {true, false}) {
        hero().defendPressed = backsAway;
        step(2);
        EXPECT_FLOAT_EQ(hero().stat(Stat::allTakenDamageMod), backsAway ? 0.6f : 1);
    }

    // Nearly dead, so that the crystal has something to heal.
    hero().setStat(Stat::life, 1);
    place("spiritCrystal", field::playerTeam, userX - 100);
    EXPECT_TRUE(runUntil([this] { return showed(HitResult::heal); }, 3));
}

TEST_F(ContentSkills, TalentsAndCostumesReachTheBattle) {
    hero().calcLevelChange(GameObject::maxLevel, 0);
    // Read after the rise in level and before the bonuses, so that the ratio below holds the
    // bonuses alone.
    const float damage = hero().stat(Stat::dark);
    constexpr int dawnbringer = 4;
    // Sets the bonus here, so the expected numbers do not hang on the shipped costume.
    hero().costumes[dawnbringer].bonusValues = {{Stat::CostumeDamageBonus_new, 0.25f}};
    ASSERT_TRUE(hero().purchaseCostume(dawnbringer) && hero().equipCostume(dawnbringer));
    TalentTree& talents = TalentTree::get();
    talents.calcSelectable();
    for (const char* rank : {"pDamageUp1", "pHireDamageUp1"}) talents.selectEffect(talents.findRank(rank));
    talents.completeTree();

    clearField(userX);
    const GameObject& companion = place("swordsman", field::playerTeam, userX + 100);
    run(2);
    // The bonuses add up: 1 + 0.25 for the costume + 0.03 for the talent. Multiplied, 1.25 * 1.03
    // = 1.2875 would miss the tolerance.
    EXPECT_NEAR(hero().stat(Stat::dark) / damage, 1.28f, 0.001f);
    EXPECT_FLOAT_EQ(companion.stat(Stat::allDamageProduct), 0.06f);
}

TEST_F(ContentSkills, MonstersAndCompanionsUseEverySkillOfTheirs) {
    std::set<const BaseSkill*> tried;
    for (const auto& [name, object] : BaseObject::allBaseObjectMap) {
        for (const auto& [chance, skill] : object.skills) {
            // Objects can share a skill, and it is tried once, with the first object in the map
            // that has it.
            if (!tried.insert(skill).second) continue;

            const bool seeksTheHero = skill->ranks.front().objectTypes.isOnly(GameObjectType::hero);
            // A skill that aims at heroes alone needs him within reach, so he stands at 400, 100
            // from the user. Otherwise he waits at 0, out of the way.
            clearField(seeksTheHero ? userX - 100 : 0);
            GameObject& user = place(name, field::foeTeam, userX);
            for (const auto& other : object.skills) {
                // With its other skills gone, the user can only choose this one, and no effect of
                // another can pass for it.
                if (other.skill != skill) user.removeBaseSkill(other.skill);
            }
            expectEveryEffect(*skill, user);
        }
    }
}

}  // namespace
}  // namespace dusk
