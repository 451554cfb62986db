/*
 * Plays frame animations and pooled particle effects made from small registered files, and follows
 * them by the names of the frames that come up. A character's files are named after it and the
 * animation, such as imp_walk.plist, and the shared manager turns them into sets of frames. The
 * manager also lends effects from pools and takes them back when they have finished. Frames played
 * on the canvas last a sixtieth of a second, which the expected counts rely on.
 */
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "framework/GameContext.h"
#include "framework/animation/ZoAnimation.h"
#include "framework/animation/ZoAnimationManager.h"
#include "framework/effects/EffectPool.h"
#include "framework/effects/ZoModifiedParticleSystem.h"
#include "framework/effects/ZoParticleSystem.h"
#include "support/EffectFiles.h"

namespace dusk {
namespace {

PlistDict frameSet(std::initializer_list<const char*> names) {
    PlistDict frames;
    // The frames share one picture and one rectangle, so they can be told apart by name alone.
    for (const char* name : names) frames.set(name, dict({{"frame", "{{0,0},{8,8}}"}}));
    return dict({{"frames", frames}, {"image", "dot.png"}});
}

class Animations : public testing::Test {
protected:
    Animations() {
        Canvas::addPicture("dot.png", Canvas::softDot(8));
        // Listed out of order on purpose, since playback has to sort them.
        Canvas::addPlist("imp_walk.plist", frameSet({"w3", "w1", "w0", "w2"}));
        Canvas::addPlist("imp_attack1.plist", frameSet({"a0", "a1", "a2"}));
        Canvas::addPlist("imp_stun.plist", frameSet({"s0"}));
        Canvas::addPlist("imp_ready_omni.plist", frameSet({"r0", "r1"}));
        Canvas::addPlist("imp_cast_omni_walk.plist", frameSet({"c0", "c1"}));
        Canvas::addPlist("bolt.plist", effectFiles::effect({effectFiles::emitter({{"particleLifespan", "-1"}})}));
        imp = canvas.add(ZoAnimation::create("imp"), {});
    }

    /// The frames that come up in that time, each once for as long as it stays.
    std::string watch(int frames) {
        std::string seen;
        for (std::string last; frames > 0; --frames) {
            canvas.play(1);
            const std::string& name = imp->getSprite()->getFrameName();
            // exchange() stores the new name and hands back the previous one, so a name is added
            // when it changes. Starting from an empty name, the first frame counts as a change.
            if (std::exchange(last, name) != name) seen += name;
        }
        return seen;
    }

    Canvas canvas;
    ZoAnimationManager& manager = *ZoAnimationManager::sharedManager();
    RefPtr<ZoAnimation> imp;
};

TEST_F(Animations, PlaysFramesInTheOrderOfTheirNames) {
    const std::pair<Playback, const char*> cases[] = {
        {{}, "w0w1w2w3"},
        {{.loop = true}, "w0w1w2w3w0w1"},
        {{.speed = 2}, "w0w1w2"},
        {{.reverse = true}, "w3w2w1w0"},
        {{.startIndex = 2}, "w2w3"},
        {{.startIndex = 9}, "w3"},
    };
    for (const auto& [playback, frames] : cases) {
        imp->playAnimation("walk", playback);
        EXPECT_EQ(watch(14), frames);
    }
    // Six playbacks have reused one sprite instead of adding more.
    EXPECT_EQ(imp->getChildren().size(), 1u);
}

TEST_F(Animations, ReadsEveryFormOfFileUnderANameOfAnyLength) {
    const std::string name(150, 'x');
    Canvas::addPicture(name + ".webp", Canvas::softDot(8));
    // Here the frames are plain names that refer to those of imp_walk.plist, with one of them
    // twice.
    const PlistDict listed = dict({{"frames", PlistArray{"w1", "w0", "w1"}}});
    Canvas::addPlist(name + "_idle.plist", dict({{"animationArray", PlistArray{frameSet({"z"}), listed}}}));
    Canvas::addPlist(name + "_dead.plist",
                     dict({{"animationArray", dict({{"one", dict({{"image", ""}}, frameSet({"d"}))}})}}));

    const AnimationSet& set = *manager.getAnimDictionaryByName(name);
    std::string idle;
    for (const auto& frame : set.find("idle")->frames) idle += frame->getName();
    // Sorting stays within an entry of the array: z comes first though its name is the greatest,
    // and the repeated w1 is kept.
    EXPECT_EQ(idle, "zw0w1w1");
    const Texture& texture = *set.find("dead")->frames.at(0)->getTexture();
    EXPECT_EQ(texture.getName(), name + ".webp");
    EXPECT_EQ(texture.getPixelFormat(), PixelFormat::rgba4444);
    EXPECT_EQ(set.find("walk"), nullptr);
}

TEST_F(Animations, AMissingAnimationChangesOnlyTheState) {
    imp->playAnimation("stun");
    imp->playAnimation("dead");
    // The state moves on to die, but the picture stays on the last animation that exists.
    EXPECT_EQ(imp->getState(), AnimationState::die);
    EXPECT_EQ(watch(5), "s0");
}

TEST_F(Animations, FollowsUpAOneShotByItsState) {
    imp->playAnimation("attack1");
    EXPECT_EQ(watch(20), "a0a1a2");
    EXPECT_EQ(imp->getState(), AnimationState::none);

    imp->playAnimation("ready_omni");
    // This one loops without being asked to, unlike the attack before it, which ended in the state
    // none.
    EXPECT_EQ(watch(14), "r0r1r0r1r0r1");

    imp->playAnimation("cast_omni_walk", {.loop = true});
    canvas.play(2);
    const Sprite* sprite = imp->getSprite();
    imp->resetState();
    EXPECT_EQ(imp->getState(), AnimationState::walk);
    // The walk comes up at w2 rather than starting over, and in the same sprite.
    EXPECT_EQ(watch(1), "w2");
    EXPECT_EQ(imp->getSprite(), sprite);

    imp->playAnimation("attack1", {.deleteAtEnd = true});
    // Gives up the test's own reference, so that the scene alone still holds the animation when it
    // deletes itself.
    imp.reset();
    canvas.play(10);
    EXPECT_TRUE(canvas.scene().getChildren().empty());
}

TEST_F(Animations, ByTimeReachesTheLastFrameOnTimeEvenWithOnlyOne) {
    imp->playAnimationByTime("attack1", 0.5f, false);
    // Half a second is shared by the two steps between three frames, 15 ticks each, so a2 is due
    // at tick 30. Dividing by three would bring it up at 20.
    EXPECT_EQ(watch(29), "a0a1");
    canvas.play(2);
    EXPECT_EQ(imp->getSprite()->getFrameName(), "a2");

    Canvas::addPlist("rat_attack1.plist", frameSet({"bite"}));
    imp = canvas.add(ZoAnimation::create("rat"), {});
    // A single frame leaves no steps to share the time, yet the animation has to end after its
    // half second.
    imp->playAnimationByTime("attack1", 0.5f, false);
    canvas.play(32);
    EXPECT_EQ(imp->getState(), AnimationState::none);
}

TEST_F(Animations, TheHeroWearsHisCostume) {
    struct Dressed : GameContext {
        std::string wornCostume() const override { return "imp"; }
    } const dressed;
    EXPECT_FALSE(ZoAnimation::create("warlock")->hasAnimation("walk"));
    GameContext::install(&dressed);
    EXPECT_TRUE(ZoAnimation::create("warlock")->hasAnimation("walk"));
    EXPECT_FALSE(ZoAnimation::create("warlock2")->hasAnimation("walk"));
    // The context is installed by pointer, so it has to be taken out before the local object goes.
    GameContext::install(nullptr);
}

TEST_F(Animations, APoolLendsInTurnGrowsByFiveAndReadsNoFile) {
    manager.preloadingParticle("bolt.plist", true);
    // With the file gone, copies made from here on must come from what was preloaded.
    files::remove(files::assetPath("bolt.plist"));

    ZoParticleSystem* first = manager.getParticleSystemByName("bolt.plist", true);
    manager.addUsableParticlePool(first);
    // Handing it back twice must not enter it twice, or it would be lent to two users.
    manager.addUsableParticlePool(first);
    // The pool holds 20, and the returned effect queues behind the 19 others. The request after
    // its own turn finds the pool empty, adds five and leaves four idle.
    for (int i = 0; i < 19; ++i) EXPECT_NE(manager.getParticleSystemByName("bolt.plist", true), first);
    EXPECT_EQ(manager.getParticleSystemByName("bolt.plist", true), first);
    EXPECT_NE(manager.getParticleSystemByName("bolt.plist", true), first);
    EXPECT_EQ(first->getPool()->idleCount(), 4u);
}

TEST_F(Animations, APooledEffectRunsAgainAndMayOutliveItsPool) {
    struct Projectile : ZoAnimation {
        // Returning the effect also takes it away from the projectile, which is why getParticle()
        // is null later.
        void onEffectFinished() override { ZoAnimationManager::sharedManager()->addUsableParticlePool(getParticle()); }
    };
    const auto fire = [&] {
        auto* projectile = canvas.add(makeAutoreleased<Projectile>(), {});
        projectile->initWithParticleFile("bolt.plist", true);
        canvas.play(2);
        EXPECT_EQ(projectile->getParticle()->getEmitters()[0]->getParticles().size(), 10u);
        return projectile;
    };
    // One shot more than the pool has copies, so the first copy is used again and must emit its
    // ten particles afresh.
    for (size_t shot = 0; shot <= EffectPool::initialCopies; ++shot) {
        Projectile* projectile = fire();
        projectile->stopParticle();
        canvas.play(11);
        EXPECT_EQ(projectile->getParticle(), nullptr);
    }

    Projectile* last = fire();
    // Empties the caches while the last effect is still out. It then has no pool to return to, and
    // so stays with its projectile and simply ends.
    manager.releaseUnusedAnimation();
    EXPECT_EQ(SpriteFrameCache::getInstance().findFrame("w0"), nullptr);
    last->stopParticle();
    canvas.play(11);
    EXPECT_FALSE(last->getParticle()->getAllParticleSystemActive());
}

}  // namespace
}  // namespace dusk
