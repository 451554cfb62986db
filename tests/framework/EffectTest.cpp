/*
 * Checks particle effects and trails by their particles, quads and pixels. A test describes an
 * effect as a property list, shows it on the canvas and plays frames of a sixtieth of a second.
 * The fixture is itself the game's context: it supplies the costume and the game time, which moves
 * only when a test changes it. Trails take the times of their points from that, while emitters
 * advance with the frames played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/sprites/SpriteFrame.h"
#include "framework/GameContext.h"
#include "framework/animation/ZoAnimation.h"
#include "framework/effects/ZoBlade.h"
#include "framework/effects/ZoModifiedParticleSystem.h"
#include "framework/effects/ZoParticleSystem.h"
#include "support/EffectFiles.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

using namespace effectFiles;

class Effects : public testing::Test, public GameContext {
protected:
    Effects() {
        Canvas::addPicture("dot.png", Canvas::softDot(32));
        install(this);
    }
    // The context is known by pointer, so it is withdrawn before the fixture goes.
    ~Effects() override { install(nullptr); }

    float gameTime() const override { return now; }
    std::string wornCostume() const override { return costume; }

    /// Shows a copy of the effect, as the game does.
    RefPtr<ZoAnimation> show(const PlistDict& file, Vec2 position = {100, 100}) {
        // A new name for each file keeps an effect shown earlier from being found again under the
        // old one.
        const std::string name = std::to_string(++fileCount) + ".plist";
        Canvas::addPlist(name, file);
        return canvas.add(ZoAnimation::createWithParticleFile(name), position);
    }
    static ZoModifiedParticleSystem& emitterOf(const ZoAnimation* shown, size_t index = 0) {
        return *shown->getParticle()->getEmitters().at(index);
    }
    // The corners 0 and 3 lie opposite each other, so their mean is the middle, however the quad
    // is turned.
    static Vec2 centerOf(const Quad& quad) { return (quad[0].position + quad[3].position) / 2; }

    Canvas canvas{{600, 320}};
    float now = 0;
    std::string costume;
    int fileCount = 0;
};

TEST_F(Effects, PlacesEmittersRelativeToTheFirstAndReadsTheLayerOrder) {
    // The keys are not in alphabetical order: z is written first and has to stay the origin, which
    // puts the other at (120 - 100, 40 - 50).
    const PlistDict keyed = dict({{"z", emitter({{"sourcePositionx", "100"}, {"sourcePositiony", "50"}})},
                                  {"a", emitter({{"sourcePositionx", "120"}, {"sourcePositiony", "40"}})}});
    const auto shown = show(dict({{"particleSystem", keyed}}));
    EXPECT_EQ(emitterOf(shown, 0).getPosition(), Vec2(0, 0));
    EXPECT_EQ(emitterOf(shown, 1).getPosition(), Vec2(20, -10));
    EXPECT_EQ(shown->getParticle()->getLayerOrder(), 10);
    EXPECT_EQ(show(effect({}, {{"layerOrder", "-99"}}))->getParticle()->getLayerOrder(), -99);
}

TEST_F(Effects, BatchesOnlySeveralFlatEmittersOfOneBlend) {
    const std::pair<PlistArray, bool> cases[] = {
        {{emitter()}, false},
        {{emitter(), emitter({{"rotationX", "0"}})}, false},
        {{emitter(), emitter({{"blendFuncDestination", "771"}})}, false},
        {{emitter(), emitter({{"blendFuncSource", "775"}})}, true},  // Screening becomes additive.
    };
    for (const auto& [emitters, batched] : cases) {
        EXPECT_EQ(emitterOf(show(effect(emitters))).getBatchNode() != nullptr, batched);
    }
}

TEST_F(Effects, ABatchOfAnySizeIsOneDrawCall) {
    const PlistDict big = emitter({{"maxParticles", "400"}, {"particleLifespan", "-1"}});
    show(effect({big, big}));
    canvas.play(1);
    // Endless particles are all there after one frame: 2 * 400 quads.
    EXPECT_EQ(Renderer::instance().stats().quads, 800u);
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 1u);
}

TEST_F(Effects, EndlessParticlesSwingUntilStoppedThenFadeAndTakeTheirHolderAway) {
    const auto shown = show(effect({emitter({{"particleLifespan", "-0.5"}, {"finishColorAlpha", "0.5"}})}));
    // Keeps the emitter alive past its removal from the effect, which is examined at the end.
    const RefPtr<ZoModifiedParticleSystem> source = &emitterOf(shown);
    // A negative lifespan means particles that do not die; its size is the time of one swing.
    // After 30 frames alpha is at its finish of 0.5, after 60 back at 1, after 90 at 0.5 again.
    for (const float alpha : {0.5f, 1.f, 0.5f}) {
        canvas.play(30);
        ASSERT_EQ(source->getParticles().size(), 10u);
        EXPECT_NEAR(source->getParticles()[0].color.a, alpha, 0.06f);
        EXPECT_EQ(source->getParticles()[0].size, 16);
    }
    shown->stopParticle();
    // Stopping fades the particles out over ten frames, starting from the alpha they have reached.
    canvas.play(8);
    EXPECT_LT(source->getParticles()[0].color.a, 0.1f);
    canvas.play(2);
    EXPECT_EQ(source->getParent(), nullptr);
    EXPECT_EQ(shown->getParent(), nullptr);
}

TEST_F(Effects, ASecondStopKeepsTheDuration) {
    ZoModifiedParticleSystem& source = emitterOf(show(effect({emitter({{"duration", "0.5"}})})));
    source.stopSystem();
    // The second stop finds the emitter stopped already and must not disturb the duration that the
    // reset restores: 0.5 seconds, or 30 frames, falls between the two checks.
    source.stopSystem();
    source.resetSystem();
    canvas.play(28);
    EXPECT_TRUE(source.isEmitting());
    canvas.play(4);
    EXPECT_FALSE(source.isEmitting());
}

TEST_F(Effects, ParticlesShorterLivedThanAFrameDoNotHangIt) {
    // A thousandth of a second is far less than a frame, so many births and deaths fall within one
    // step, which still has to end.
    const auto shown = show(effect({emitter({{"particleLifespan", "0.001"}})}));
    canvas.play(3);
    EXPECT_TRUE(emitterOf(shown).isEmitting());
}

TEST_F(Effects, AnEffectWithoutAHolderRemovesOnlyItself) {
    Canvas::addPlist("brief.plist", effect({emitter({{"duration", "0.2"}, {"particleLifespan", "0.1"}})}));
    const RefPtr<Node> layer = canvas.add(Node::create(), {});
    layer->addChild(ZoParticleSystem::create("brief.plist"));
    // Emission and the last particle are over after 0.3 seconds, 18 of these frames. The plain
    // node above the effect must stay.
    canvas.play(30);
    EXPECT_TRUE(layer->getChildren().empty());
    EXPECT_NE(layer->getParent(), nullptr);

    const LogCapture log;
    Canvas::addPlist("empty.plist", {});
    EXPECT_EQ(ZoParticleSystem::create("empty.plist"), nullptr);
    EXPECT_EQ(ZoAnimation::createWithParticleFile("absent.plist"), nullptr);
}

TEST_F(Effects, FreeParticlesStayBehindAndFollowTheScroll) {
    const auto shown = show(effect({emitter({{"particleLifespan", "-1"}, {"positionType", "0"}, {"speed", "500"}}),
                                    emitter({{"particleLifespan", "-1"}})}));
    canvas.play(1);
    shown->setPosition(130, 110);
    shown->getParticle()->setScrollSystemWithDiffScrollPos({-12, 0});
    canvas.play(1);
    // The holder moved by (30, 10) and the stage by -12. Seen from the effect, a free particle
    // lies at -30 - 12 = -42 and -10. The speed does not show, as an endless free particle stays
    // where it was born.
    EXPECT_EQ(centerOf(emitterOf(shown, 0).getQuads()[0]), Vec2(-42, -10));
    // A particle that is not free goes along with its holder.
    EXPECT_EQ(centerOf(emitterOf(shown, 1).getQuads()[0]), Vec2(0, 0));
}

TEST_F(Effects, TheTangentIsMirroredNotTurned) {
    const auto shown = show(effect(
        {emitter({{"particleLifespan", "-1"}, {"angle", "90"}, {"speed", "60"}, {"tangentialAcceleration", "100"}})}));
    canvas.play(10);
    // The particle flies up, along (0, 1). Exchanging the coordinates gives the tangent (1, 0) and
    // a push to the right; a quarter turn to the left would give (-1, 0).
    EXPECT_GT(emitterOf(shown).getParticles()[0].position.x, 0.5f);
}

TEST_F(Effects, EveryParticleFacesTheWayItsHolderTravels) {
    const auto shown = show(effect({emitter({{"particleLifespan", "-1"}})}, {{"positionRotate", "1"}}));
    // Gives the effect a position to measure the coming move from.
    canvas.play(1);
    shown->setPosition(110, 110);
    canvas.play(1);
    // Moving up and right by equal amounts is 45 degrees, negative because rotation counts
    // clockwise. Particles born before the move turn too.
    for (const Particle& particle : emitterOf(shown).getParticles()) EXPECT_NEAR(particle.rotation, -45, 0.01f);
}

TEST_F(Effects, FadesWithTheAnimationAboveItOnlyWhenItsFileAsks) {
    ZoAnimation* object = canvas.add(ZoAnimation::create("nobody"), {});
    const PlistDict still = emitter({{"particleLifespan", "-1"}});
    const RefPtr<ZoAnimation> auras[] = {show(effect({still}, {{"alphaApply", "1"}})), show(effect({still}))};
    for (const auto& aura : auras) {
        // The references in the array keep the effects alive while they have no parent.
        aura->removeFromParent(false);
        object->addChild(aura);
    }
    object->setOpacity(128);
    // Only the animation above it passes its opacity on, not the node that shows the effect.
    auras[0]->setOpacity(64);
    canvas.play(1);
    // The opacity goes into alpha alone; the colour is not darkened by it.
    EXPECT_EQ(emitterOf(auras[0]).getQuads()[0][0].color, (Color4{255, 255, 255, 128}));
    EXPECT_EQ(emitterOf(auras[1]).getQuads()[0][0].color.a, 255);
}

TEST_F(Effects, TheHerosPictureFollowsHisCostume) {
    Canvas::addPicture("warlock128.png", Canvas::softDot(8));
    Canvas::addPicture("particleSheetWarlock.webp", Canvas::softDot(8));
    Canvas::addPlist("particleSheetWarlock.plist",
                     dict({{"frames", dict({{"warlock_D128.png", dict({{"frame", "{{0,0},{8,8}}"}})}})}}));
    const PlistDict ghost = effect({emitter({{"textureFileName", "warlock128.png"}})});
    EXPECT_EQ(emitterOf(show(ghost)).getTextureFrame()->getName(), "warlock128.png");
    costume = "warlock_D";
    // The costume takes the place of the hero's name within the file name, and the picture then
    // comes from the sheet.
    EXPECT_EQ(emitterOf(show(ghost)).getTextureFrame()->getName(), "warlock_D128.png");
}

TEST_F(Effects, DrawsBothModesATiltAndACurvedTrail) {
    const PlistDict ring = emitter({{"emitterType", "1"},
                                    {"maxParticles", "90"},
                                    {"maxRadius", "60"},
                                    {"minRadius", "-1"},
                                    {"rotatePerSecond", "360"},
                                    {"finishColorRed", "0.4"},
                                    {"finishColorGreen", "0"}});
    const auto litBy = [&](const PlistDict& source, Vec2 position) {
        const auto shown = show(effect({source}), position);
        canvas.play(90);
        canvas.shoot();
        // Hidden once measured, so that the next measurement does not include it. They are shown
        // again for the saved picture.
        shown->setVisible(false);
        return canvas.litArea();
    };
    const Rect flat = litBy(ring, {260, 240});
    const Rect tilted = litBy(dict({{"rotationX", "60"}}, ring), {450, 240});
    // The ring has a radius of 60 and particles of 16, so it is 2 * (60 + 8) = 136 across. The
    // tilt of 60 degrees halves the height to 68.
    EXPECT_NEAR(flat.size.height, 136, 3);
    EXPECT_NEAR(tilted.size.width, 136, 3);
    EXPECT_NEAR(tilted.size.height, 68, 3);
    const Rect fountain = litBy(emitter({{"maxParticles", "150"},
                                         {"angle", "90"},
                                         {"angleVariance", "15"},
                                         {"speed", "300"},
                                         {"gravityy", "-400"},
                                         {"finishColorGreen", "0.2"},
                                         {"finishColorBlue", "0"},
                                         {"finishColorAlpha", "0.2"}}),
                                {90, 180});
    // From 180 particles rise by 300 * 300 / (2 * 400) = 112, and half their size adds 8.
    EXPECT_NEAR(fountain.maxY(), 180 + 112 + 8, 6);

    const auto comet = show(effect({}, {{"bladeSystem", PlistArray{trail({{"endWidth", "8"}})}}}));
    for (int frame = 0; frame <= 12; ++frame, now += 1.f / 30) {
        // A parabola with its top at (300, 120) in frame 6. The large steps of 40 make the trail
        // fill in points between frames.
        comet->setPosition(60 + frame * 40, 120 - 2.5 * (frame - 6) * (frame - 6));
        canvas.play(1);
    }
    for (const auto& node : canvas.scene().getChildren()) node->setVisible(true);
    canvas.shoot();
    canvas.save("effects");
    // At x = 420, frame 9, the path is at 120 - 2.5 * 9 = 97.5. The dark pixel below lies well
    // inside the arc.
    EXPECT_GT(canvas.pixel({420, 97}).b, 100);
    EXPECT_EQ(canvas.pixel({400, 60}).b, 0);
}

class Trails : public Effects {
protected:
    /// A trail that has moved right by 5 for each point after its head.
    RefPtr<ZoBlade> withPoints(int count, std::initializer_list<PlistDict::Entry> changes = {}) {
        RefPtr<ZoBlade> blade = ZoBlade::create(trail(changes));
        // The argument shifts the points already there as seen from the head, which stays at the
        // origin. Time moves on after the insertion, so the next one comes a thirtieth of a second
        // later.
        for (int i = 0; i < count; ++i, now += 1.f / 30) blade->insertPos({i == 0 ? 0 : -5, 0});
        return blade;
    }
};

TEST_F(Trails, SamplesByDistanceUpToTheLimit) {
    // A move adds one point for every 10 units begun: 9.9 adds one and 35 adds four. A move below
    // a tenth adds none, and 50 points are the limit.
    const std::pair<float, size_t> pointsAfterMoving[] = {{0.09f, 3}, {9.9f, 4}, {35, 7}, {1e9f, 50}};
    for (const auto& [distance, points] : pointsAfterMoving) {
        const auto blade = withPoints(3);
        blade->insertPos({-distance, 0});
        EXPECT_EQ(blade->getPoints().size(), points) << distance;
        EXPECT_EQ(blade->getPoints().front(), Vec2(0, 0));
    }
}

TEST_F(Trails, FillsALongMoveAlongAParabolaOrStraightWhenNoTimeHasPassed) {
    const auto curved = withPoints(2);
    curved->insertPos({0, -15});
    // Through (-5, -15), (0, -15) and (0, 0) at times 0, 1 and 2, taken at 1.5.
    EXPECT_LT(curved->getPoints()[1].distanceTo({0.625, -9.375}), 0.01f);
    EXPECT_EQ(curved->getPoints()[2], Vec2(0, -15));
    EXPECT_EQ(curved->getPoints()[3], Vec2(-5, -15));

    const auto straight = withPoints(2);
    // Takes back the step made after the last insertion. Two points now share a time, through
    // which no parabola can be laid, so the midpoint is taken.
    now -= 1.f / 30;
    straight->insertPos({0, -15});
    EXPECT_EQ(straight->getPoints()[1], Vec2(0, -7.5));
}

TEST_F(Trails, BuildsATaperingStripWithACap) {
    const auto blade = withPoints(3, {{"startWidth", "20"}, {"endWidth", "4"}});
    const auto strip = blade->getVertices();
    ASSERT_EQ(strip.size(), 8u);
    // The half width goes 10, 6, 2 from head to tail, and the cap lies half a width ahead. The
    // last pair is set an end width behind the point before it: -5 - 4 = -9. Alpha and blue fall
    // by a third per pair, 255, 170, 85, 0; red and green are scaled once more by the same share,
    // 170 * 2 / 3 = 113.
    const Vertex expected[] = {{{10, -10}, {0, 0}, {255, 255, 255, 255}},
                               {{0, -10}, {0.25, 0}, {113, 113, 170, 170}},
                               {{-5, -6}, {0.5, 0}, {28, 28, 85, 85}},
                               {{-9, -2}, {0.75, 0}, {0, 0, 0, 0}}};
    for (size_t pair = 0; pair < 4; ++pair) {
        EXPECT_EQ(strip[2 * pair].position, expected[pair].position) << pair;
        EXPECT_EQ(strip[2 * pair + 1].position.y, -expected[pair].position.y) << pair;
        EXPECT_EQ(strip[2 * pair].texCoord, expected[pair].texCoord) << pair;
        EXPECT_EQ(strip[2 * pair].color, expected[pair].color) << pair;
    }
}

TEST_F(Trails, WithoutWidthsIs32WideFromHeadToTail) {
    const auto strip = withPoints(3)->getVertices();
    ASSERT_EQ(strip.size(), 8u);
    for (const Vertex& vertex : strip) EXPECT_EQ(std::abs(vertex.position.y), 16);
    EXPECT_EQ(strip[0].position.x, 16);
    EXPECT_EQ(strip[6].position.x, -5 - 32);
}

TEST_F(Trails, ADimmedTrailAlwaysFinishesAndStaysFinished) {
    // Thinning adds four frames before the points are removed. With an end rate of 1 it adds none,
    // and a trail that pops no points, or has none, still comes to an end.
    const std::pair<RefPtr<ZoBlade>, int> framesToFinish[] = {
        {withPoints(11), 3},
        {withPoints(11, {{"thinFadeStartWidthRate", "0.8"}, {"thinFadeEndWidthRate", "0.8"}}), 4 + 3},
        {withPoints(11, {{"thinFadeStartWidthRate", "0.8"}, {"thinFadeEndWidthRate", "1"}}), 3},
        {withPoints(11, {{"popCount", "0"}}), 9},
        {withPoints(0), 1},
    };
    for (const auto& [blade, expected] : framesToFinish) {
        blade->dim(true);
        int frames = 0;
        // The step is 0, so finishing is counted in frames and not in time. The bound turns a
        // trail that does not end into a failed test instead of a hang.
        for (; blade->isAlive() && frames < 100; ++frames) blade->update(0);
        EXPECT_EQ(frames, expected);
        blade->insertPos({-5, 0});
        EXPECT_TRUE(blade->getPoints().empty());
    }
}

TEST_F(Trails, IgnoresAScrollingStageAndDrawsNothingWithoutATexture) {
    const auto shown = show(effect({}, {{"bladeSystem", PlistArray{trail({{"textureFileName", "absent.png"}})}}}));
    const ZoBlade& blade = *shown->getParticle()->getBlades()[0];
    for (int frame = 1; frame <= 5; ++frame) {
        canvas.scene().setPosition(frame * 5, 0);
        canvas.play(1);
    }
    // The trail is measured against the stage, so moving the whole scene adds no points.
    EXPECT_EQ(blade.getPoints().size(), 1u);

    for (int frame = 1; frame <= 5; ++frame) {
        shown->setPosition(100 + frame * 5, 100);
        canvas.play(1);
    }
    // Five moves of 5 leave the oldest point 25 behind the head. The trail is recorded although
    // its missing texture keeps it from being drawn.
    EXPECT_EQ(blade.getPoints().back(), Vec2(-25, 0));
    EXPECT_EQ(Renderer::instance().stats().quads, 0u);
}

}  // namespace
}  // namespace dusk
