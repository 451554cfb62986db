/*
 * Times one update of a particle system under a heavy load, and the trip of an effect out of the
 * animation manager's pool and back. Both cases feed in made-up pictures and plists through Canvas
 * and do their loading before the loop, so the timed part draws nothing.
 */
#include <benchmark/benchmark.h>

#include "engine/files/Files.h"
#include "framework/animation/ZoAnimationManager.h"
#include "framework/effects/ZoModifiedParticleSystem.h"
#include "framework/effects/ZoParticleSystem.h"
#include "support/EffectFiles.h"

namespace dusk {
namespace {

using namespace effectFiles;

/// Spinning, fading particles that are born and die all the time.
void fiveThousandParticlesStep(benchmark::State& state, const char* emitterType) {
    Canvas canvas;
    Canvas::addPicture("dot.png", Canvas::softDot(32));
    // One table carries the keys for both kinds of motion, so the two runs differ in emitterType
    // alone.
    Canvas::addPlist("storm.plist", effect({emitter({{"maxParticles", "5000"},
                                                     {"emitterType", emitterType},
                                                     {"angleVariance", "180"},
                                                     {"speed", "100"},
                                                     {"radialAcceleration", "20"},
                                                     {"maxRadius", "100"},
                                                     {"rotatePerSecond", "90"},
                                                     {"rotationEnd", "360"},
                                                     {"finishColorAlpha", "0"}})}));
    ZoParticleSystem* storm = canvas.add(ZoParticleSystem::create("storm.plist"), {});
    // Timing should start with particles already in the air, not with an empty emitter.
    canvas.play(120);
    for (auto _ : state) storm->update(1.f / 60);
    state.counters["particles"] = static_cast<double>(storm->getEmitters()[0]->getParticles().size());
}

void pooledEffectTakenAndReturned(benchmark::State& state) {
    Canvas canvas;
    Canvas::addPicture("dot.png", Canvas::softDot(32));
    Canvas::addPlist("bolt.plist", effect({emitter(), emitter()}, {{"bladeSystem", PlistArray{trail()}}}));
    ZoAnimationManager& manager = *ZoAnimationManager::sharedManager();
    manager.preloadingParticle("bolt.plist", true);

    double fileOperations = 0;
    // Counting starts after the preload, so any operation seen here comes from the pool trip
    // itself. The increment comes first, so the hook answers true from the first call on.
    files::setOperationHook([&](files::Operation, const std::string&) { return ++fileOperations > 0; });
    for (auto _ : state) {
        ZoParticleSystem* bolt = manager.getParticleSystemByName("bolt.plist", true);
        bolt->startSystem();
        // What was taken goes back within the same iteration, so the loop does not hold on to more
        // and more systems.
        manager.addUsableParticlePool(bolt);
    }
    files::setOperationHook({});
    // This is the total over all iterations, not a mean.
    state.counters["fileOperations"] = fileOperations;
}

BENCHMARK_CAPTURE(fiveThousandParticlesStep, gravity, "0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fiveThousandParticlesStep, radius, "1")->Unit(benchmark::kMillisecond);
BENCHMARK(pooledEffectTakenAndReturned);

}  // namespace
}  // namespace dusk
