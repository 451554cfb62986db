/*
 * Plays a particle emitter for a set number of frames and compares its oldest particle with the
 * path and size computed by hand, then checks that unusable capacities are refused.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleEmitter.h"
#include "support/Canvas.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

TEST(Emitter, SpreadsItsCapacityOverALifeAndStopsAfterItsDuration) {
    Canvas canvas;
    Canvas::addPicture("dot.png", Canvas::softDot(8));
    // Twenty particles over a life of one second means one every 0.05 seconds, hence 10 within the
    // duration of 0.52.
    auto* emitter = ParticleEmitter::create(dict({{"maxParticles", "20"},
                                                  {"particleLifespan", "1"},
                                                  {"duration", "0.52"},
                                                  {"angle", "90"},
                                                  {"speed", "60"},
                                                  {"gravityx", "80"},
                                                  {"startParticleSize", "10"},
                                                  {"finishParticleSize", "30"},
                                                  {"textureFileName", "dot.png"}}));
    canvas.add(emitter, {});
    canvas.play(33);
    EXPECT_FALSE(emitter->isEmitting());
    ASSERT_EQ(emitter->getParticles().size(), 10u);
    const Particle& oldest = emitter->getParticles().front();
    // At an age of half a second, speed gives 60 * 0.5 = 30 upwards and gravity 80 * 0.25 / 2 = 10
    // sideways. Size is halfway from 10 to 30.
    EXPECT_LT(oldest.position.distanceTo({10, 30}), 1.5f);
    EXPECT_NEAR(oldest.size, 20, 0.5f);

    canvas.play(60);
    EXPECT_TRUE(emitter->getParticles().empty());
}

TEST(Emitter, RefusesAnImpossibleCapacity) {
    const LogCapture log;
    for (const char* capacity : {"", "-4", "2000000000"}) {
        // Creation gives null and logs one line for each refusal, so callers have to expect a null
        // emitter.
        EXPECT_EQ(ParticleEmitter::create(dict({{"maxParticles", capacity}})), nullptr);
    }
    EXPECT_EQ(log.count("cannot hold"), 3);
}

}  // namespace
}  // namespace dusk
