/*
 * Checks that the battle view shows what the world holds: scrolling and scenery, animations,
 * effects, gauges and hit numbers. A test enters a battle, in most cases with spawning stopped,
 * then changes objects through stats, states, observer messages or requests in the world's image
 * queue. It lets frames pass so that the view catches up, and reads the result from the nodes or
 * from the pixels of a screenshot. Objects and their pictures are separate, with findAnimation
 * leading from one to the other, so a picture can only be asked for while the view holds one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "battle/view/Depth.h"
#include "battle/view/LifeGauge.h"
#include "battle/view/ObjectAnimation.h"
#include "battle/view/Pace.h"
#include "battle/view/ZoBackgroundNode.h"
#include "engine/files/Files.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/effects/EffectPool.h"
#include "framework/effects/ZoParticleSystem.h"
#include "support/BattleScreenTest.h"
#include "support/LogCapture.h"
#include "world/stage/Stage.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

using State = AnimationState;
constexpr auto play = ImageProcess::Kind::play;
constexpr auto stop = ImageProcess::Kind::stop;

// With no monsters arriving by themselves, the counts of nodes and the projectiles found come from
// what the test itself did.
class BattleView : public BattleScreenTest {
protected:
    void enterEmptyField(int stage = 3) {
        enterBattle(stage);
        battleGame::stopSpawning();
    }
    // Dereferences the result at once, so the object must already have its animation. Let frames
    // pass after placing one, as placeDummy does.
    ObjectAnimation& shown(const GameObject& object) { return *view->findAnimation(object); }

    /// One that stays where it is put.
    GameObject& placeDummy(const char* name, float x, float y = 400) {
        GameObject& object = battleGame::place(name, x, y);
        object.setStat(Stat::speed, 0);
        player.frames(2);
        return object;
    }

    // Gives the first projectile in the map's order, which need not be the newest. It is null
    // while none flies, so it can serve as the condition of a wait.
    GameObject* findProjectile() {
        for (auto& [id, object] : world.objects) {
            if (object.isProjectile()) return &object;
        }
        return nullptr;
    }

    /// The states that the hero goes through in that time, each once per stretch.
    std::vector<State::State> heroStatesFor(float seconds) {
        // Looks once before each frame, so the state at the moment of the call counts as the first
        // stretch. A state that comes and goes within one frame is not seen.
        std::vector<State::State> states;
        for (float time = 0; time < seconds; time += Player::frameSeconds) {
            if (states.empty() || states.back() != shown(hero()).getState()) states.push_back(shown(hero()).getState());
            player.frames();
        }
        return states;
    }

    // Writes the pad's input straight into the hero, where it holds until padActive is cleared.
    // The angle is in radians: 0 is right, pi is left.
    void steer(float angle) {
        hero().padActive = true;
        hero().padAngle = angle;
    }
};

TEST_F(BattleView, FollowsTheHeroBetweenTheEndsOfTheStageWithParallax) {
    enterEmptyField();
    const Stage& stage = *world.currentStage.stage;
    const auto scrollWithHeroAt = [&](float x) {
        hero().setStat(Stat::x, x);
        player.frames(2);
        // The view moves left as the hero walks right, so its position is negated to give a scroll
        // that grows from 0.
        return -view->getPositionX() - stage.xOffset;
    };
    EXPECT_FLOAT_EQ(scrollWithHeroAt(300), 0);
    // The hero is held 337.92 from the window's left edge: 437.92 - 337.92 = 100. At 300 the
    // scroll would be negative, so it stays at 0.
    EXPECT_NEAR(scrollWithHeroAt(437.92f), 100, 0.01);
    // The last scroll shows the final 1200 of the stage. With a length of 3000 the hero at 2950
    // would ask for about 2612 but gets 1800.
    EXPECT_NEAR(scrollWithHeroAt(stage.length - 50), stage.length - 1200, 0.01);

    std::vector<float> shares;
    for (const RefPtr<Node>& layer : view->getSortedChildren()) {
        if (!dynamic_cast<ZoBackgroundNode*>(layer.get())) continue;
        // The layer's movement as a share of the view's: 0 stands still, 1 moves with the ground.
        // The hero still stands at the right end, so the view is scrolled and the divisor is not
        // zero.
        shares.push_back(layer->convertToWorldSpace({}).x / view->getPositionX());
        EXPECT_GE(layer->getChildren().back()->getWorldBoundingBox().maxX(), 1199.5f) << "it covers the window";
    }
    EXPECT_THAT(shares, testing::Pointwise(testing::FloatNear(0.001f), {0.f, 0.25f, 0.6f, 1.f}));
}

TEST_F(BattleView, HoldsOnlyTheSceneryThatTheWindowShowsOnAStageOfAnyLength) {
    constexpr int stageNumber = 3;
    float& length = StageManager::get()->stagesOf(StageKind::normal).at(stageNumber - 1).length;
    // Puts the length back however the test ends. The stage belongs to the shared manager, so a
    // changed length would reach later tests.
    struct Restore {
        float& length;
        float shipped;
        ~Restore() { length = shipped; }
    } restore{length, length};
    // Has to be set before the battle is entered, so that the view is built for the long stage.
    length = StageRecord::longestLength;
    enterEmptyField(stageNumber);

    // Sorts the pictures by their left edge and follows how far they reach without a gap. Boxes of
    // 0 to 700 and 700 to 1400 cover the window; with the second starting at 702 the check fails,
    // as 702 is more than 700.5.
    const auto windowIsCovered = [](const Node& layer) {
        std::vector<Rect> boxes;
        for (const RefPtr<Node>& picture : layer.getChildren()) boxes.push_back(picture->getWorldBoundingBox());
        std::sort(boxes.begin(), boxes.end(), [](const Rect& a, const Rect& b) { return a.minX() < b.minX(); });
        float reached = 0;
        for (const Rect& box : boxes) {
            if (box.minX() > reached + 0.5f) return false;
            reached = std::max(reached, box.maxX());
        }
        return reached >= 1199.5f;
    };
    // Far out, floats grow coarse: near 4e6 neighbouring values lie 0.25 apart. Scenery placed
    // with such sums could show gaps that never appear near the start.
    for (const float heroX : {300.f, 1e5f, 4e6f, StageRecord::longestLength - 50}) {
        hero().setStat(Stat::x, heroX);
        player.frames(2);
        for (const RefPtr<Node>& layer : view->getSortedChildren()) {
            if (!dynamic_cast<ZoBackgroundNode*>(layer.get())) continue;
            EXPECT_LE(layer->getChildren().size(), 4u) << "a copy for each part of the window, and one to spare";
            EXPECT_TRUE(windowIsCovered(*layer)) << "with the hero at " << heroX;
        }
    }
}

TEST_F(BattleView, ShowsAnObjectFromItsArrivalToItsRemoval) {
    enterEmptyField();
    // Taken before anything is placed, so that the last line can tell whether some picture, shadow
    // or gauge was left behind.
    const size_t nodesBefore = view->getChildren().size();
    // A Link turns empty when its object is removed, which the wait below relies on. The elite is
    // held by a plain reference and must not be used after that removal.
    Link<GameObject> zombie = &placeDummy("zombie", 900, 300);
    GameObject& elite = placeDummy("zombieElite", 1000, 500);
    // calcLife takes a change, not a new value: losing 0.75 of the maximum leaves the gauge at
    // 0.25.
    zombie->calcLife(-0.75f * zombie->stat(Stat::maxLife), nullptr);
    player.settle();

    EXPECT_TRUE(shown(*zombie).getSprite()->isFlippedX());
    // A smaller y is nearer to the viewer, so the zombie at 300 is drawn over the elite at 500.
    EXPECT_GT(shown(*zombie).getZOrder(), shown(elite).getZOrder());
    EXPECT_NEAR(shown(*zombie).getShadow()->getPositionY(), 300 * 0.7f - 20, 0.01);
    EXPECT_NEAR(shown(*zombie).getGauge()->getFill(), 0.25f, 0.02f);
    EXPECT_TRUE(player.sees("gauge_team1_small.png"));
    EXPECT_TRUE(player.sees("gauge_team1.png"));

    battleGame::kill(*zombie);
    battleGame::kill(elite);
    player.frames(4);
    EXPECT_EQ(shown(*zombie).getState(), State::die);
    EXPECT_FALSE(player.sees("gauge_team1_small.png"));
    ASSERT_TRUE(player.waitUntil([&] { return !zombie; }));
    // The picture may outlast its object for a moment, so the nodes are counted only after a
    // further wait.
    player.wait(2);
    EXPECT_EQ(view->getChildren().size(), nodesBefore);
}

TEST_F(BattleView, GrowsWithTheObjectAndBearsBaseValuesOfZero) {
    enterEmptyField();
    GameObject& grown = placeDummy("zombie", 900);
    GameObject& point = placeDummy("zombie", 1000);
    grown.setStatValue(Stat::size, ValuesType::multiple, 2);
    // A size of 0 must show as scale 1, since a ratio to it would not be finite and would spoil
    // the position as well.
    point.setStat(Stat::size, 0);
    // It walks with the speed of 0 that placeDummy gave it, so the walking animation meets a zero
    // too.
    point.setState(GameObjectState::move);
    player.wait(1);

    EXPECT_FLOAT_EQ(shown(grown).getScale(), 2);
    EXPECT_FLOAT_EQ(shown(point).getScale(), 1);
    EXPECT_TRUE(std::isfinite(shown(point).getPositionY()));
}

TEST_F(BattleView, TheHeroWalksBackwardsToTheLeft) {
    enterEmptyField();
    // Tells the direction of the walk from the order of the frame names. A later name adds 1 and
    // an earlier one takes 1 away. The jump at the end of a cycle counts the wrong way, but the
    // many single steps outweigh it.
    const auto stepsForward = [&] {
        player.frames(6);
        int balance = 0;
        for (int i = 0; i < 60; ++i) {
            const std::string before = shown(hero()).getSprite()->getFrameName();
            player.frames();
            const std::string& after = shown(hero()).getSprite()->getFrameName();
            balance += (after > before) - (after < before);
        }
        return balance > 0;
    };
    steer(0);
    EXPECT_TRUE(stepsForward());
    steer(pi);
    EXPECT_FALSE(stepsForward());
    // Needed beside the check above, because standing still gives a balance of 0 and would also
    // pass as not forwards.
    EXPECT_EQ(shown(hero()).getState(), State::walk);
    EXPECT_FALSE(shown(hero()).getSprite()->isFlippedX());

    // Where forwards ends: a quarter turn as the pad gives it is already backwards.
    const std::pair<float, bool> bounds[] = {
        {1.5707962f, false}, {pi / 2, true}, {-pi / 2, true}, {-1.5707962f, false}};
    // 1.5707962f is the float just below pi / 2, so the two sides of the bound are tried with no
    // value between them.
    for (const auto& [angle, backwards] : bounds) {
        // Set directly and asked about with no frame in between, so the pad's angle cannot
        // overwrite it.
        hero().moveAngle = angle;
        EXPECT_EQ(walksBackwards(hero()), backwards) << angle;
    }
}

TEST_F(BattleView, ACastAndAWalkFlowIntoEachOtherOnOneSprite) {
    enterEmptyField();
    hero().sendObserverMessage(ObjectObserver::image, ChangeImageType::directed);
    // Kept for comparison: the same pointer after the cast means that the states were shown on one
    // sprite, not on replacements.
    const Sprite* sprite = shown(hero()).getSprite();
    steer(0);
    // The message acts at once, so the first look already finds the standing cast. The walk then
    // takes over in mid-cast, and the plain walk follows when the cast is done.
    EXPECT_THAT(heroStatesFor(1), testing::ElementsAre(State::castDirected, State::castDirectedMidWalk,
                                                       State::castDirectedWalk, State::walk));
    EXPECT_EQ(shown(hero()).getSprite(), sprite);

    hero().sendObserverMessage(ObjectObserver::image, ChangeImageType::omni);
    // The hero is already walking, so this cast starts in its walking form. The time is short
    // enough to leave the cast unfinished for the next step.
    EXPECT_THAT(heroStatesFor(0.2f), testing::ElementsAre(State::castOmniMidWalk, State::castOmniWalk));
    hero().padActive = false;
    // Stopping in mid-cast goes back to the standing form of the same cast before the hero idles.
    EXPECT_THAT(heroStatesFor(1), testing::ElementsAre(State::castOmniWalk, State::castOmni, State::idle));
}

TEST_F(BattleView, TheSpecialAnimationGivesWayOnlyToARevival) {
    enterEmptyField();
    GameObject& zombie = placeDummy("zombie", 900);
    zombie.sendObserverMessage(ObjectObserver::image, ChangeImageType::special1);
    // Comes while the special animation is on and must be ignored.
    zombie.sendObserverMessage(ObjectObserver::image, ChangeImageType::roar);
    player.wait(2);
    EXPECT_EQ(shown(zombie).getState(), State::special1);

    zombie.sendObserverMessage(ObjectObserver::image, ChangeImageType::revive);
    player.frames(2);
    EXPECT_NE(shown(zombie).getState(), State::special1);
}

TEST_F(BattleView, ImageEffectsStackAndOutliveTheFadeIn) {
    enterEmptyField();
    // No frame passes before the effects are requested, so they meet the zombie while it is still
    // fading in.
    GameObject& zombie = battleGame::place("zombie", 1000, 400);
    for (const char* name : {"color(255,0,0)", "color(0,0,255)", "alpha(0.4)", "stunStars.plist"}) {
        world.pushImage({play, name, true, &zombie});
    }
    player.wait(1);
    // The colour asked for last wins; the red one stays beneath it.
    EXPECT_EQ(shown(zombie).getColor(), (Color3{0, 0, 255}));
    // 0.4 of 255 is 102.
    EXPECT_EQ(shown(zombie).getOpacity(), 102);
    // One child is the stars. The other is there without any effect, as the count of 1 after the
    // stops shows.
    EXPECT_EQ(shown(zombie).getChildren().size(), 2u);

    for (const char* name : {"color(0,0,255)", "alpha(0.4)", "stunStars.plist"}) {
        world.pushImage({stop, name, false, &zombie});
    }
    player.wait(2);
    // Red was never stopped, so it comes back once the blue above it ends.
    EXPECT_EQ(shown(zombie).getColor(), (Color3{255, 0, 0}));
    EXPECT_EQ(shown(zombie).getOpacity(), 255);
    EXPECT_EQ(shown(zombie).getChildren().size(), 1u);
}

TEST_F(BattleView, OnceSettledItOnlyEndsEffectsAndNoRequestBlocksTheQueue) {
    enterEmptyField();
    world.pushImage({play, "color(255,0,0)", true, &hero()});
    player.frames();

    world.state = WorldState::defeatDone;
    // This zombie has had no frame in which to get an animation. A request for it must not hold up
    // the two behind it.
    world.pushImage({play, "darkHit.plist", false, &battleGame::place("zombie", 900, 400)});
    world.pushImage({stop, "color(255,0,0)", false, &hero()});
    world.pushImage({play, "color(0,255,0)", true, &hero()});
    player.frames();

    EXPECT_TRUE(world.imageQueue.empty());
    // White shows both halves of the rule: the red ended though the battle is over, and the green
    // never began.
    EXPECT_EQ(shown(hero()).getColor(), colors::white);
    EXPECT_TRUE(view->isPaused());
}

TEST_F(BattleView, GroundEffectsEndWithTheirObjectOrOnARetry) {
    enterEmptyField();
    // Asks for the depth and the type together, so that other nodes on the ground are not counted.
    const auto groundEffects = [&] {
        return std::ranges::count_if(view->getChildren(), [](const RefPtr<Node>& child) {
            return child->getZOrder() == depth::ground && dynamic_cast<ZoAnimation*>(child.get());
        });
    };
    GameObject& zombie = placeDummy("zombie", 900);
    world.pushImage({play, "darkPool.plist", true, &zombie});
    world.pushImage({play, "darkPool.plist", true, &hero()});
    player.frames();
    EXPECT_EQ(groundEffects(), 2);

    world.eraseObjectExceptHero();
    player.wait(3);
    EXPECT_EQ(groundEffects(), 1);
    // Takes effect at once, as no frame passes before the count.
    view->removeGroundEffect();
    EXPECT_EQ(groundEffects(), 0);
}

TEST_F(BattleView, AProjectileHandsItsEffectBackEvenWhenErasedInFlight) {
    enterEmptyField();
    placeDummy("zombie", 620);
    player.press("sDarkBolt.png");
    ASSERT_TRUE(player.waitUntil([&] { return findProjectile(); }, 2));
    player.release();
    // Held apart from the projectile, because the pool is asked again after the projectile is
    // gone.
    const auto pool = shown(*findProjectile()).getParticle()->getPool();
    EXPECT_EQ(pool->idleCount(), EffectPool::initialCopies - 1);

    world.eraseObjectExceptHero();
    // Checked without a frame in between: the erasing itself must hand the copy back.
    EXPECT_EQ(pool->idleCount(), EffectPool::initialCopies);
}

TEST_F(BattleView, AProjectileWithoutItsEffectFileStillHits) {
    LogCapture log;
    int attempts = 0;
    files::setOperationHook([&](files::Operation, const std::string& path) {
        attempts += path.ends_with("absent.plist");
        return true;
    });
    // Changed before the battle is entered, so that every attempt to load the effect meets the
    // missing file.
    BaseObject::allBaseProjectileMap.at("darkBolt").effectFile = "absent.plist";
    enterEmptyField();
    GameObject& ogre = placeDummy("ogre", 500);
    player.hold("sDarkBolt.png", 2);

    EXPECT_LT(ogre.stat(Stat::life), ogre.stat(Stat::maxLife));
    EXPECT_TRUE(world.imageQueue.empty());
    // The failure is remembered: the spell is held for a while, yet the file is looked for once.
    EXPECT_EQ(attempts, 1);
    // The hook refers to the local counter, so it has to be taken off before the test ends.
    files::setOperationHook({});
}

TEST_F(BattleView, DrawsABoltWithItsTrailBetweenTheFighters) {
    enterEmptyField();
    battleGame::place("swordsman", 420, 520, 0);
    placeDummy("ogre", 640);
    player.wait(3);
    // The scene without the bolt, taken after the fighters have had time to appear, to compare one
    // pixel with later.
    const Image before = player.look();

    player.press("sDarkBolt.png");
    // Beyond 400 the bolt has left enough room behind it for the trail to be looked at.
    ASSERT_TRUE(player.waitUntil([&] { return findProjectile() && findProjectile()->stat(Stat::x) > 400; }, 2));
    const Vec2 bolt = shown(*findProjectile()).convertToWorldSpace({});
    const Image during = player.screenshot("mid_fight");

    EXPECT_NEAR(bolt.y, shown(hero()).getPositionY(), 20) << "it flies at the height of the caster's middle";
    // World heights count from the bottom and image rows from the top. In an image 640 high, a
    // bolt at (450, 210) gives column 410 and row 430.
    const int behind = toInt(bolt.x) - 40, row = during.height() - toInt(bolt.y);
    EXPECT_GT(during.at(behind, row).b, before.at(behind, row).b + 40);
}

TEST_F(BattleView, AFightShowsItsWoundsInTheGaugesAndItsHitsInNumbers) {
    hubGame::setLevel(10);
    enterEmptyField();
    GameObject& ogre = placeDummy("ogre", 600, 380);
    // Wounds the ogre to 0.6 beforehand, so that any hit brings it below and the check of the
    // share proves that the bolt struck.
    ogre.calcLife(-0.4f * ogre.stat(Stat::maxLife), nullptr);
    player.wait(2);
    // atoi gives 0 for text that does not start with a number, so only visible labels with a
    // positive number count.
    const auto showsAHitNumber = [&] {
        return std::ranges::any_of(view->getChildren(), [](const RefPtr<Node>& child) {
            const auto* label = dynamic_cast<const BitmapLabel*>(child.get());
            return label && label->isVisible() && std::atoi(label->getString().c_str()) > 0;
        });
    };
    player.hold("sDarkBolt.png", 0.2f);
    ASSERT_TRUE(player.waitUntil(showsAHitNumber, 5)) << "the number of the hit floats up";
    player.wait(0.2f);
    const Image shot = player.screenshot("wounded_ogre");

    const float share = ogre.stat(Stat::life) / ogre.stat(Stat::maxLife);
    ASSERT_LT(share, 0.6f);
    EXPECT_NEAR(shown(ogre).getGauge()->getFill(), share, 0.01f);
    const Rect gauge = shown(ogre).getGauge()->getChildren().front()->getWorldBoundingBox();
    // Maps 0 to 1 onto the gauge, leaving out 3 at either end. On a gauge 106 wide that starts at
    // 500, a part of 0.05 is read at 500 + 3 + 5 = 508.
    const auto isRed = [&](float part) {
        const Color4 pixel =
            shot.at(toInt(gauge.minX() + 3 + part * (gauge.size.width - 6)), shot.height() - toInt(gauge.center().y));
        return pixel.r > pixel.g + 60;
    };
    EXPECT_TRUE(isRed(0.05f));
    EXPECT_TRUE(isRed(share - 0.1f));
    EXPECT_FALSE(isRed(share + 0.1f)) << "the fill ends at the share of life left";
    EXPECT_FALSE(isRed(0.97f));
}

TEST_F(BattleView, ReadsNoFileDuringPlay) {
    hubGame::hireCompanions(2);
    enterBattle(4);
    std::vector<std::string> read;
    // Set after the battle is entered, so the loading done on entry does not count, only what is
    // read while playing.
    files::setOperationHook([&](files::Operation operation, const std::string& path) {
        if (operation == files::Operation::read) read.push_back(path);
        return true;
    });
    player.hold("sDarkBolt.png", 30);
    files::setOperationHook({});

    // Makes sure that the battle was a busy one; an empty field would read no files either.
    EXPECT_GT(world.objects.size(), 4u);
    EXPECT_THAT(read, testing::IsEmpty());
}

}  // namespace
}  // namespace dusk
