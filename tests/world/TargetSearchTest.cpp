/*
 * Puts objects at chosen spots and asks the world directly whom an AI or a skill would pick.
 * `foeOf` runs the search for a foe to fight, `reached` the one for a skill's targets. After
 * `start` no test moves time on, so places, life and conditions stay as they were set and the
 * distances can be worked out from the numbers. Side 0 is the hero's and side 1 the foes'.
 */
#include "support/BattleTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TargetSearching : public BattleTest {
protected:
    // The search writes into `seeker.targets`. When it finds nobody the front entry is null, and
    // the tests compare with that.
    GameObject* foeOf(GameObject& seeker) {
        world.searchTarget(&seeker, nullptr);
        return seeker.targets.front();
    }

    std::vector<GameObject*> reached(GameObject& caster, std::string_view skill, GameObject* keptCenter = nullptr) {
        // The list goes in holding the kept center, or null when there is none, and comes out with
        // only the chosen targets; the null does not stay in it.
        ObjectList found;
        found.push_back(keptCenter);
        world.searchSkillTarget(&caster, &caster, &skillOf(caster, skill), found, true, nullptr, false, keptCenter);
        return found.snapshot();
    }
};

TEST_F(TargetSearching, EachKindOfAiHasItsFavourite) {
    for (const char* ai : {"normal", "heroFirst", "buildingFirst", "heroOnly", "buildingOnly"}) {
        tables.object(ai, std::string("aiType=") + ai);
    }
    tables.object("tower", "type=building");
    start();
    // All in one cell, so that the search sees all three.
    GameObject& tower = place("tower", 0, 192);
    hero().setStat(Stat::x, 200);
    GameObject& soldier = place("dummy", 0, 240);

    EXPECT_EQ(foeOf(place("normal", 1, 600)), &soldier);
    EXPECT_EQ(foeOf(place("heroFirst", 1, 600)), &hero());
    EXPECT_EQ(foeOf(place("buildingFirst", 1, 600)), &tower);
    EXPECT_EQ(foeOf(place("buildingOnly", 1, 600)), &tower);
    GameObject& hunter = place("heroOnly", 1, 600);
    EXPECT_EQ(foeOf(hunter), &hero());
    hero().calcLife(-1000, nullptr);
    EXPECT_EQ(foeOf(hunter), &soldier);
}

TEST_F(TargetSearching, AnAiPassesOverWhatItCannotSeeOrReach) {
    tables.projectile("spark", "size=2");
    start();
    GameObject& seeker = place("dummy", 1, 1500);
    GameObject& friendNearby = place("dummy", 1, 1450);
    // This is 639 away from the seeker, and 859 further down is 641: the limit lies between the
    // two.
    GameObject& foe = place("dummy", 0, 861);
    EXPECT_EQ(foeOf(seeker), &foe);

    for (const Stat::Att condition : {Stat::sleep, Stat::freeze, Stat::fly, Stat::hide}) {
        foe.setStat(condition, 50);
        EXPECT_EQ(foeOf(seeker), nullptr) << Stat::varToStr(condition);
        foe.setStat(condition, 0);
    }
    foe.setStat(Stat::hide, 1);
    seeker.setStat(Stat::canSeeHide, 1);
    EXPECT_EQ(foeOf(seeker), &foe);

    foe.setStat(Stat::x, 859);
    EXPECT_EQ(foeOf(seeker), nullptr) << "beyond sight and both sizes";
    seeker.setStat(Stat::sightRange, 99999);
    EXPECT_EQ(foeOf(seeker), &foe);
    // Much closer to the seeker than the foe, so it would be picked if projectiles counted.
    world.createObject(1, 1490, 400, 0, 1, BaseObject::getBaseProjectile("spark"), &hero(), nullptr, nullptr, 0);
    EXPECT_EQ(foeOf(seeker), &foe) << "a projectile is nobody to fight, however far the seeker sees";
    seeker.setStat(Stat::berserker, 1);
    EXPECT_EQ(foeOf(seeker), &friendNearby);
}

TEST_F(TargetSearching, FindsObjectsBeyondTheGrid) {
    tables.stage(1, "length=4000");
    tables.skill("sHit", "targetNum=9");
    start();
    GameObject& seeker = place("dummy", 0, 8000);
    GameObject& near = place("dummy", 1, 8100);
    place("dummy", 1, 6000);
    EXPECT_EQ(foeOf(seeker), &near);
    EXPECT_THAT(reached(seeker, "sHit"), ElementsAre(&near));
}

TEST_F(TargetSearching, TheSearchesMeetTheFarEndOfALongStageAsTheLastColumn) {
    tables.stage(1, "length=4000");
    tables.skill("sEveryone", "range=100, targetNum=9, searches=disorder");
    start();
    GameObject& seeker = place("dummy", 0, 8000, 400);
    place("dummy", 1, 8100, 470);
    // Far out of sight, but in the seeker's cell and the row below it, which the search meets before the row above.
    place("dummy", 1, 5400, 400);
    place("dummy", 1, 5400, 340);
    // A foe stands only about 122 away, yet nobody is found. Everything past the end of the stage
    // falls into the last column, so the two at 5400 are met first, and the search does not get as
    // far as the near one in the row above.
    EXPECT_EQ(foeOf(seeker), nullptr);

    GameObject& caster = place("dummy", 0, 7000, 520);
    // `ahead` and `behind` are both 190 away and still hit with a range of 100, so the range is
    // not the whole reach; as with sight, the sizes count too.
    GameObject& ahead = place("dummy", 1, 7190, 520);
    GameObject& behind = place("dummy", 1, 6810, 520);
    GameObject& beside = place("dummy", 1, 7050, 520);
    EXPECT_THAT(reached(caster, "sEveryone"), ElementsAre(&ahead, &behind, &beside)) << "in the order of their ids";
}

TEST_F(TargetSearching, SkillsOrderAndLimitTheirTargets) {
    tables.skill("sNearest", "targetNum=2");
    tables.skill("sFarthest", "targetNum=2, searches=distance:descending");
    tables.skill("sEveryone", "targetNum=1, searches=disorder");
    tables.skill("sWeakest", "targetNum=9, searches=lifeRate:ascending");
    tables.skill("sRandom", "targetNum=2, searches=random");
    tables.skill("sBow", "targetNum=9, minRange:70");
    start();
    GameObject& caster = place("dummy", 0, 1000);
    GameObject& middle = place("dummy", 1, 920);
    GameObject& near = place("dummy", 1, 1050);
    GameObject& far = place("dummy", 1, 1120);
    // The default reach ends between 120, where `far` stands, and this 121.
    place("dummy", 1, 1121);
    place("dummy", 0, 1010);
    far.setStat(Stat::life, 10);
    near.setStat(Stat::life, 50);

    EXPECT_THAT(reached(caster, "sNearest"), ElementsAre(&near, &middle));
    EXPECT_THAT(reached(caster, "sFarthest"), ElementsAre(&far, &middle));
    // `disorder` takes no notice of `targetNum`: all three come although it is 1.
    EXPECT_THAT(reached(caster, "sEveryone"), UnorderedElementsAre(&near, &middle, &far));
    // `middle` is left out although nine are allowed, because its life is full.
    EXPECT_THAT(reached(caster, "sWeakest"), ElementsAre(&far, &near));
    EXPECT_EQ(reached(caster, "sRandom").size(), 2u);
    // `near`, 50 away, is inside the minimum of 70; the others, at 80 and 120, are not.
    EXPECT_THAT(reached(caster, "sBow"), ElementsAre(&middle, &far));
}

TEST_F(TargetSearching, TheHeroAimsAheadAndAMonsterAtBuildings) {
    tables.skill("sHit", "range=100");
    tables.object("tower", "type=building");
    start();
    hero().setStat(Stat::x, 1000);
    GameObject& behind = place("dummy", 1, 950);
    // Nearer to the hero than `ahead`, but passed over, just like `behind`, which is only 50 away.
    place("dummy", 1, 1010, 450);
    GameObject& ahead = place("dummy", 1, 1200);
    GameObject& tower = place("tower", 0, 870);
    EXPECT_THAT(reached(hero(), "sHit"), ElementsAre(&ahead));
    // The hero is 50 away and the tower 80, so for a monster a building goes before a nearer foe.
    EXPECT_THAT(reached(behind, "sHit"), ElementsAre(&tower));
}

TEST_F(TargetSearching, EachRangeKindMeasuresFromItsOwnPoint) {
    tables.skill("sMe", "target=me");
    tables.skill("sSplash", "rangeType=singleRange, range=200, singleRangeSize:30, singleRangeNum:5");
    tables.skill("sCircle", "rangeType=positionRange, range=150, positionSize:10, searches=disorder");
    tables.skill("sDash", "rangeType=position, range=500");
    start();
    GameObject& caster = place("dummy", 0, 1000);
    place("dummy", 1, 1050);
    GameObject& center = place("dummy", 1, 1300);
    GameObject& beside = place("dummy", 1, 1345);
    place("dummy", 1, 1355);

    EXPECT_THAT(reached(caster, "sMe"), ElementsAre(&caster));
    // Measured from the kept center and not from the caster: 45 is inside the splash, 55 is not,
    // and the foe at 1050, close to the caster, is not hit.
    EXPECT_THAT(reached(caster, "sSplash", &center), ElementsAre(&center, &beside));
    EXPECT_THAT(reached(caster, "sCircle"), ElementsAre(&center));
    // A caster of the other side reaches the opposite way. It is placed only now, or it would have
    // stood in the circle of the check above.
    EXPECT_THAT(reached(place("dummy", 1, 1300, 410), "sCircle"), ElementsAre(&caster));
    EXPECT_THAT(reached(caster, "sDash"), IsEmpty());
}

TEST_F(TargetSearching, TheTargetingCellNarrowsWhomASkillMayHit) {
    // The names are expected in the order in which the objects are placed below. `charmed` has
    // changed sides, so it is friendly and no enemy, but `friendlyOrigin` goes by the first side
    // and leaves it out. Of two `@` filters the first one decides: `@projectile @building` finds
    // nothing, as there is no projectile.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"enemy", {"tower", "hurt", "marked", "stunned"}},
        {"friendlyNotMe", {"ally", "charmed"}},
        {"friendlyOrigin", {"dummy", "ally"}},
        {"enemy -building", {"hurt", "marked", "stunned"}},
        {"enemy @building", {"tower"}},
        {"enemy state:dead", {"corpse"}},
        {"enemy lifeRateBelow:0.5", {"hurt"}},
        {"enemy effect:eMark", {"marked"}},
        {"enemy dispel", {"stunned"}},
        {"enemy @building @projectile", {"tower"}},
        {"enemy @projectile @building", {}},
        {"enemy onlyObject:hurt", {"hurt"}},
        {"enemy exceptObject:hurt -building", {"marked", "stunned"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        tables.skill(std::to_string(i), "rangeType=myRange, searches=disorder, target=" + cases[i].first);
    }
    for (const char* name : {"ally", "hurt", "marked", "stunned", "corpse", "charmed"}) tables.object(name);
    tables.object("tower", "type=building");
    tables.effect("eMark", "type=duration, aim=dummy, durationTime=9");
    tables.effect("eStun", "type=duration, aim=stun, value=1, durationTime=9");
    tables.effect("eCharm", "type=duration, aim=team, valuePart=change, value=0, durationTime=9");
    start();
    GameObject& caster = place("dummy", 0, 1000);
    place("ally", 0, 1000);
    place("tower", 1, 1000);
    place("hurt", 1, 1000).setStat(Stat::life, 40);
    place("corpse", 1, 1000).calcLife(-100, nullptr);
    apply("eMark", caster, place("marked", 1, 1000));
    apply("eStun", caster, place("stunned", 1, 1000));
    apply("eCharm", caster, place("charmed", 1, 1000));

    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::string> names;
        for (const GameObject* object : reached(caster, std::to_string(i))) names.push_back(object->name);
        EXPECT_EQ(names, cases[i].second) << cases[i].first;
    }
}

}  // namespace
}  // namespace dusk
