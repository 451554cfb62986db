/*
 * Fires one shot at a row of foes and reads from their lost life whom it hit and how often.
 * `shoot` builds the tables, starts the battle, sets up the row and launches the shot;
 * `damageAfter` then lets time pass and lists the damage in the order of the row. The tests vary
 * the cells of the projectile and the skill, or interfere while the shot is under way.
 */
#include <numbers>

#include "support/BattleTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;

/// The hero, at x 190, shoots at four foes that stand in a row at x 400, 450, 500 and 900. A hit takes 10 life.
class Projectiles : public BattleTest {
protected:
    // The extra cells come after the defaults and may repeat one of them, as `speed=-1` does. The
    // returned reference is good until the world erases the shot, which happens some time after it
    // has finished.
    GameObject& shoot(const std::string& projectileCells, const std::string& skillCells = "") {
        tables.effect("eHit", "value=10");
        tables.projectile("shot", "speed=150, size=2, " + projectileCells);
        tables.skill("sShoot", "range=200, projectile=shot, effects=eHit, " + skillCells);
        start();
        for (const float x : {400, 450, 500, 900}) foes.push_back(&place("dummy", 1, x));
        hero().currentSkill = &skillOf(hero(), "sShoot");
        step();
        return *living("shot").at(0);
    }

    // Counts from the full 100 life of a dummy, so a second call gives the total and not what was
    // added since the first.
    std::vector<float> damageAfter(float seconds) {
        run(seconds);
        std::vector<float> damage;
        for (const GameObject* foe : foes) damage.push_back(100 - foe->stat(Stat::life));
        return damage;
    }

    std::vector<GameObject*> foes;
};

TEST_F(Projectiles, ASingleShotFollowsItsTargetAndThenLetsGoOfItsCaster) {
    GameObject& shot = shoot("");
    EXPECT_EQ(hero().liveChildren, 1);
    // The foe steps out of the line of fire after the launch, so only a shot that follows can hit
    // it.
    foes[0]->setStat(Stat::y, 560);
    EXPECT_THAT(damageAfter(2), ElementsAre(10, 0, 0, 0));
    EXPECT_TRUE(shot.isFinished());
    EXPECT_EQ(hero().liveChildren, 0);
}

TEST_F(Projectiles, ASpentShotStaysUntilItIsDueAndThenLeaves) {
    GameObject& shot = shoot("");
    const int id = shot.id;
    ASSERT_TRUE(runUntil([&] { return shot.isFinished(); }, 2));
    const float due = shot.deathTime;
    ASSERT_GT(due, world.gameTime + 1);

    // Stops one step short of the due time, so that the next step alone decides whether the shot
    // leaves on time.
    ASSERT_TRUE(runUntil([&] { return world.gameTime + field::stepSeconds >= due; }, 20));
    EXPECT_TRUE(world.objects.contains(id));
    step();
    EXPECT_FALSE(world.objects.contains(id));
    EXPECT_EQ(place("dummy", 1, 600).id, id);
}

TEST_F(Projectiles, AShotThatLosesItsLockFliesOnToWhereTheTargetWas) {
    GameObject& shot = shoot("");
    world.incapacitateTargetProjectile(foes[0]);
    foes[0]->setStat(Stat::y, 560);
    EXPECT_THAT(damageAfter(2), ElementsAre(0, 0, 0, 0));
    // The shot ends exactly at (400, 400), the place the foe held when the lock was lost, and
    // harms nobody there.
    EXPECT_EQ(shot.getDistance(400, 400), 0);
}

TEST_F(Projectiles, AChainJumpsToNewTargetsOnly) {
    shoot("", "chainNum:5, chainRange:60");
    // The first three foes stand 50 px apart and the last 400 px further on. Jumps are left over,
    // but the chain ends because it does not return to a foe already hit.
    EXPECT_THAT(damageAfter(3), ElementsAre(10, 10, 10, 0));
    EXPECT_TRUE(living("shot").empty());
}

TEST_F(Projectiles, AChainEndsWithItsCount) {
    shoot("", "chainNum:1, chainRange:60");
    // The first hit is not counted as a jump, so a count of 1 gives two hits.
    EXPECT_THAT(damageAfter(3), ElementsAre(10, 10, 0, 0));
}

TEST_F(Projectiles, ACloudBurstsAgainAndAgain) {
    shoot("rangeType=myRange, range=30, targetNum=9, hits=3, hitDelay=1", "notFollow:1");
    // Two of the three bursts fall within 2.5 s, and the totals stop at 30 after the third.
    EXPECT_THAT(damageAfter(2.5f), ElementsAre(20, 20, 0, 0));
    EXPECT_THAT(damageAfter(3), ElementsAre(30, 30, 0, 0));
}

TEST_F(Projectiles, APiercingShotHitsEverythingOnItsWayOnce) {
    shoot("rangeType=penetration, range=15, targetNum=9", "rangeType=position");
    // The path ends before the foe at 900. The shot touches the others during several steps but
    // hurts each of them once.
    EXPECT_THAT(damageAfter(3), ElementsAre(10, 10, 10, 0));
    EXPECT_TRUE(living("shot").empty());
}

TEST_F(Projectiles, ALastingBladeHitsAgainAfterEachReset) {
    shoot("rangeType=penetration, speed=-1, range=10, targetNum=9, lifeTime:2.5, penetrationResetTime:1",
          "notFollow:1");
    // Hits on contact and after the resets at 1 and 2 s. The blade is gone at 2.5 s, before a
    // fourth.
    EXPECT_THAT(damageAfter(4), ElementsAre(30, 0, 0, 0));
}

TEST_F(Projectiles, ACollidingShotStopsAtTheFirstFoeAndLeavesItsSuccessorThere) {
    tables.projectile("fire", "rangeType=myRange, range=50, targetNum=9");
    shoot("rangeType=collision, range=10, next=fire", "singlePosition:1");
    // The first foe takes 10 from the shot and 10 from the fire it leaves, which also reaches the
    // foe at 450.
    EXPECT_THAT(damageAfter(3), ElementsAre(20, 10, 0, 0));
}

TEST_F(Projectiles, TheEndOfAShotSetsItsChildSkillOffAtThatSpot) {
    tables.effect("eBlast", "value=1");
    tables.projectile("blast", "rangeType=myRange, range=45, targetNum=9");
    tables.skill("sBlast", "rangeType=projectilePosition, projectile=blast, effects=eBlast");
    shoot("", "children=projectileEnd:sBlast");
    EXPECT_THAT(damageAfter(3), ElementsAre(11, 1, 0, 0));
}

TEST_F(Projectiles, AShotAimedAtAPointSetsOffFromWhereTheFieldPutIt) {
    tables.projectile("spark", "size=2");
    tables.skill("sSpark", "rangeType=position, range=100, projectile=spark");
    start();
    GameObject& foe = place("dummy", 1, 400);
    // Asked to appear below the ground, it is put on its edge, and aims from there.
    GameObject& spark = world.createObject(1, 190, 100, 0, 1, BaseObject::getBaseProjectile("spark"), &hero(), &foe,
                                           &skillOf(hero(), "sSpark"), std::numbers::pi_v<float> / 2);
    EXPECT_EQ(spark.stat(Stat::y), field::groundBottom + spark.stat(Stat::size));
    // A range of 100 is 200 px on the field. Measured from the requested y of 100, the aim would
    // be 300 instead.
    EXPECT_NEAR(spark.stat(Stat::targetY), spark.stat(Stat::y) + 200, 0.01);
}

TEST_F(Projectiles, AShotOutlivesItsSkillHarmlessly) {
    shoot("");
    // Resets the hero while the shot is in the air. It must still come to its end, without dealing
    // damage.
    world.resetHero();
    EXPECT_THAT(damageAfter(2), ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(living("shot").empty());
}

}  // namespace
}  // namespace dusk
