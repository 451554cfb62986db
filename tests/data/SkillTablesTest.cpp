#include "Loaded.h"
#include "data/objects/BaseObject.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "data/skills/SkillEffect.h"
#include "data/talents/Talent.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Aim = SkillEffectRank::Aim;
using SkillTables = Loaded;

const SkillEffectRank& effectRank(const char* name, int index = 0) {
    return SkillEffect::getSkillEffect(name)->ranks.at(index);
}

const BaseSkillRank& skillRank(const char* name, int index = 0) {
    return BaseSkill::getBaseSkill(name)->ranks.at(index);
}

TEST_F(SkillTables, ProjectilesAreScaledLinkedAndOverriddenByTheirExtras) {
    tables.projectile(
        "bolt",
        {{"speed", 4}, {"size", 3}, {"hits", 5}, {"next", "blast"}, {"sounds", "hit:a hit:b"}, {"extra", "size:7"}});
    tables.projectile("blast", {{"speed", -3}, {"range", 20}, {"rangeType", "myRange"}});
    tables.projectile("bolt", {{"speed", 99}, {"next", "bolt"}});
    tables.load();

    const BaseObject& bolt = *BaseObject::getBaseProjectile("bolt");
    EXPECT_EQ(bolt.getStatValue(Stat::speed), 8);
    EXPECT_EQ(bolt.getStatValue(Stat::size), 7);
    EXPECT_EQ(bolt.getStatValue(Stat::hitsLeft), 5);
    EXPECT_EQ(bolt.getStatValue(Stat::deadEndTime), 10);
    EXPECT_THAT(bolt.conditionSounds[ObjectCondition::hit], ElementsAre("a.ogg", "b.ogg"));

    const BaseObject& blast = *bolt.nextProjectile;
    EXPECT_EQ(blast.getStatValue(Stat::speed, ValuesType::base), -3);
    EXPECT_EQ(blast.getStatValue(Stat::spawnAtTarget), 1);
    EXPECT_EQ(blast.getStatValue(Stat::range), 40);
    EXPECT_EQ(blast.getStatValue(Stat::rangeType), Range::myRange);
}

TEST_F(SkillTables, ObjectsTakeTheirFixedCellsOverTheirExtras) {
    tables.skill("sBite").object("hawk", {{"sightRange", 1500}});
    tables.object("wolf", {{"sightRange", 600},
                           {"critRate", 0.1},
                           {"extra", "critRate:0.5 fly:9"},
                           {"damageFactor", 3},
                           {"skills", "sBite sBite:30"},
                           {"immunities", "stun fear"},
                           {"aiType", "heroOnly"}});
    tables.load();

    BaseObject wolf = *BaseObject::getBaseObject("wolf");
    wolf.setStatValue(Stat::damage, ValuesType::base, 10);
    EXPECT_EQ(wolf.getStatValue(Stat::physical), 30);
    EXPECT_EQ(wolf.getStatValue(Stat::critRate), 0.1f);
    EXPECT_EQ(wolf.getStatValue(Stat::fly), 9);
    EXPECT_EQ(wolf.getStatValue(Stat::aiType), AIType::heroOnly);
    EXPECT_EQ(wolf.getStatValue(Stat::sightRange), 1200);
    EXPECT_EQ(BaseObject::getBaseObject("hawk")->getStatValue(Stat::sightRange), 1500);
    EXPECT_EQ(wolf.skills.at(0).probability, 100);
    EXPECT_EQ(wolf.skills.at(1).probability, 30);
    EXPECT_THAT(wolf.immuneAttributes, ElementsAre(Stat::stun, Stat::fear));
}

TEST_F(SkillTables, ASkillHandsItsTargetingDownToTheMatchingRankOfItsEffects) {
    tables.effect("eBurn", {{"attribute", ""}})
        .effect("eBurn", {{"attribute", ""}, {"extra", "modValue:2 childSkill:1"}});
    tables.effect("eAura", {{"type", "passive"}, {"attribute", "ice"}, {"target", "me -hero stop @building"}});
    tables.skill("sFire", {{"effects", "eBurn eAura"}, {"attribute", "fire"}, {"target", "enemy -building"}});
    tables.skill("sFire", {{"effects", "eBurn"}, {"attribute", "dark"}, {"sureHit", ""}});
    tables.load();

    EXPECT_EQ(effectRank("eBurn").attribute, Attribute::fire);
    EXPECT_FALSE(effectRank("eBurn").sureHit);
    EXPECT_FALSE(effectRank("eBurn").objectTypes.accepts(GameObjectType::building));
    EXPECT_EQ(effectRank("eBurn", 1).attribute, Attribute::dark);
    EXPECT_TRUE(effectRank("eBurn", 1).sureHit);
    EXPECT_EQ(effectRank("eBurn", 1).rankNo, 2);
    EXPECT_EQ(effectRank("eBurn", 1).getElementValue(Element::modValue), 2);
    EXPECT_EQ(effectRank("eBurn", 1).getElementValue(Element::childSkill), 0);
    EXPECT_EQ(effectRank("eAura").attribute, Attribute::ice);
    EXPECT_TRUE(effectRank("eAura").objectTypes.accepts(GameObjectType::normal));
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(SkillTables, SkillsReadTheirTargetingSearchesAndPrices) {
    tables.effect("eMark").object("wolf").projectile("bolt");
    tables.skill(
        "sHunt",
        {{"target", "enemy @hero EFFECT:eMark state:move lifeRateBelow:0.3 dispel exceptObject:wolf onlyObject:bolt"},
         {"searches", "effect:eMark:descending random"},
         {"searchReset", "reset"},
         {"goldPrice", 500},
         {"children", "end:sRain"}});
    tables.skill("sRain", {{"targetNum", 99999}, {"rangeType", "myRange"}, {"cashPrice", 20}, {"notes", "g_a|g_b"}});
    tables.load();

    const BaseSkillRank& hunt = skillRank("sHunt");
    EXPECT_FALSE(hunt.objectTypes.accepts(GameObjectType::normal));
    EXPECT_EQ(hunt.requiredEffect->name, "eMark");
    EXPECT_EQ(hunt.requiredState, GameObjectState::move);
    EXPECT_EQ(hunt.lifeRateBelow, 0.3f);
    EXPECT_TRUE(hunt.dispel);
    EXPECT_THAT(hunt.exceptObjects, ElementsAre(BaseObject::getBaseObject("wolf")));
    EXPECT_THAT(hunt.onlyObjects, ElementsAre(BaseObject::getBaseProjectile("bolt")));
    EXPECT_THAT(hunt.targetSearches,
                ElementsAre(testing::FieldsAre(TargetSearch::effect, hunt.requiredEffect, TargetSearch::descending),
                            testing::FieldsAre(TargetSearch::none, nullptr, TargetSearch::random)));
    EXPECT_EQ(hunt.childSkills[ChildSkillCondition::end].at(0).skill->name, "sRain");
    EXPECT_EQ(hunt.getUpgradePrise(), 500);

    const BaseSkillRank& rain = skillRank("sRain");
    EXPECT_THAT(rain.targetSearches,
                ElementsAre(testing::FieldsAre(TargetSearch::none, nullptr, TargetSearch::ascending)));
    EXPECT_EQ(rain.getUpgradePrise(), 20);
    EXPECT_EQ(rain.unlockTextId, "g_b");
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(SkillTables, EffectsAreLinkedToWhatTheyAimAtAndSetOff) {
    tables.effect("eBite").skill("sBite", {{"effects", "eBite"}}).object("wolf");
    tables.effect("eSharper", {{"aim", "eBite:maxValue"}, {"children", "hit:eBite:target"}});
    tables.effect("eFaster", {{"aim", "sBite:coolTime"}});
    tables.effect("eCall", {{"aim", "summon"}, {"children", "wolf"}});
    tables.effect("eRage",
                  {{"aim", "objectCondition"}, {"children", "lifeRateBelow:0.3:sBite:me meHit:eCall:attacker"}});
    tables.load();

    EXPECT_EQ(effectRank("eSharper").aim, Aim::effect);
    EXPECT_EQ(effectRank("eSharper").aimedElement, Element::maxValue);
    EXPECT_EQ(effectRank("eSharper").children[ChildCondition::hit].at(0).target, TargetType::target);
    EXPECT_EQ(effectRank("eFaster").aim, Aim::skill);
    EXPECT_EQ(effectRank("eFaster").aimedElement, SkillElement::coolTime);
    EXPECT_EQ(effectRank("eCall").summon->name, "wolf");
    EXPECT_THAT(effectRank("eRage").conditionChildren[ObjectCondition::lifeRateBelow],
                ElementsAre(testing::FieldsAre(BaseSkill::getBaseSkill("sBite"), nullptr, TargetType::me, 0.3f)));

    std::vector<std::string> reached;
    effectRank("eRage").funcChildSkillMultimapIterator([&](auto& rank) { reached.push_back(rank.owner->name); });
    EXPECT_THAT(reached, ElementsAre("eCall", "eBite"));
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(SkillTables, ChangingACopyOfARankLeavesTheDefinitionAlone) {
    tables.effect("eBolt", {{"images", "hit:dark.plist"}}).load();

    SkillEffectRank copy = effectRank("eBolt");
    copy.images.replace(ChildCondition::hit, {"snow.plist"});

    EXPECT_THAT(effectRank("eBolt").images[ChildCondition::hit], ElementsAre("dark.plist"));
}

TEST_F(SkillTables, TheDefaultSlotDecidesWhatTheHeroStartsWith) {
    tables.skill("s");
    for (const int slot : {3, 9, -1}) tables.heroSkill("s", {{"defaultSlot", slot}});
    tables.load();
    const auto has = [](bool owned, int slot) {
        return testing::AllOf(testing::Field(&HeroSkill::owned, owned), testing::Field(&HeroSkill::equippedSlot, slot));
    };

    EXPECT_THAT(HeroSkill::heroSkillList, ElementsAre(has(true, 3), has(true, -1), has(false, -1)));
    HeroSkill::heroSkillList.back().owned = true;
    HeroSkill::resetEquippedIdx();
    EXPECT_THAT(HeroSkill::heroSkillList, ElementsAre(has(true, 3), has(true, 9), has(false, -1)));
}

TEST_F(SkillTables, TheTalentTreeTakesNineLinesEmptyOnesIncluded) {
    tables.skill("sNova").effect("eLife").effect("eLearn", {{"aim", "HEROSKILL:sNova"}});
    tables.raw("TalentTree", "a,b,c,d,e,f\n,dark\n,sNova\n,eGone\n,eLife eLearn,,eGone\n\n,,eLife\n,\n,\n,\n,eLife\n");
    tables.load();

    const Talent& tree = Talent::loaded;
    EXPECT_EQ(tree.baseSkill.skill->name, "sNova");
    EXPECT_EQ(tree.passive.kind, TalentItem::Kind::notFound);
    EXPECT_EQ(tree.cells[0][0].at(0).grantedSkill(), nullptr);
    EXPECT_EQ(tree.cells[0][0].at(1).grantedSkill(), tree.baseSkill.skill);
    EXPECT_EQ(tree.cells[0][1].at(0).getEffectName(), "blank");
    EXPECT_EQ(tree.cells[0][2].at(0).getEffectName(), "notFound");
    EXPECT_EQ(tree.cells[1][1].at(0).row, 1);
    EXPECT_THAT(tree.cells[5][0], IsEmpty());
    EXPECT_THAT(log.lines(), ElementsAre("특성패시브 이펙트 데이터 입력오류"));
}

}  // namespace

}  // namespace dusk
