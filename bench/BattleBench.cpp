// One simulation step of a crowded battle, at three sizes with the same density, and what each object takes; and
// one step of a crowd at the far end of stages of growing length, which should cost what the crowd costs.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include "data/stages/ObjectInfo.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "support/HeadlessBattle.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

constexpr int fightersPerUnit = 300;
/// In table units; four times this is about the width of the grid.
constexpr int groundPerUnit = 600;
/// Spent projectiles stay for 15 seconds, so the number of objects is steady only after that.
constexpr float warmUpSeconds = 20;

/// Bytes that the program holds on the heap.
double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

/// One step as the battle screen sees it: the step itself, then the screen takes what it asked for.
void stepAndDrain(HeadlessBattle& battle) {
    battle.step(1);
    battle.world.soundQueue.clear();
    battle.world.imageQueue.clear();
    battle.numbers.clear();
}

/// Fighters who cannot die: a third are swordsmen, the rest archers who keep about one arrow each in the air.
/// Answers the heap that the battle has taken since its start, per object that has joined it.
double setUp(HeadlessBattle& battle, int scale) {
    TestTables& tables = battle.tables;
    tables.effect("eHit", "minValue=1, maxValue=[me.damage], criticalProb=0.1, criticalProduct=2");
    tables.effect("eSlow", "type=duration, aim=haste, value=-0.05, durationTime=2, prob=0.2");
    tables.projectile("arrow", "speed=35, size=2");
    tables.skill("sSword", "attribute=melee, range=15, hitTime=0.3, recoverTime=0.3, coolTime=0.4, effects=eHit eSlow");
    tables.skill("sBow", "attribute=ranged, range=100, searches=random, hitTime=0.3, projectile=arrow, effects=eHit");
    tables.object("swordsman", "lifeFactor=100000, skills=sSword");
    tables.object("archer", "lifeFactor=100000, skills=sBow");
    tables.object("hero01", "type=hero, lifeFactor=100000");
    tables.stage(1, fmt::format("victory=killNum:1, length={}", groundPerUnit * scale));
    random::seed(1);
    battle.start();
    const double heapBefore = heapInUse();
    const std::size_t objectsBefore = battle.world.objects.size();

    for (int i = 0; i < fightersPerUnit * scale; ++i) {
        const float x = random::unit() * groundPerUnit * dataUnitX * static_cast<float>(scale);
        const float y = field::groundBottom + random::unit() * (field::groundTop - field::groundBottom);
        battle.place(i % 3 == 0 ? "swordsman" : "archer", i % 2, x, y);
    }
    for (int i = 0; i < toInt(warmUpSeconds / field::stepSeconds); ++i) stepAndDrain(battle);
    return (heapInUse() - heapBefore) / static_cast<double>(battle.world.objects.size() - objectsBefore);
}

void battleStep(benchmark::State& state) {
    HeadlessBattle battle;
    const double heapPerObject = setUp(battle, static_cast<int>(state.range(0)));

    for (auto _ : state) {
        battle.world.update(field::stepSeconds);
        state.PauseTiming();
        battle.step(0);
        battle.world.soundQueue.clear();
        battle.world.imageQueue.clear();
        battle.numbers.clear();
        state.ResumeTiming();
    }
    state.counters["projectiles"] = static_cast<double>(battle.living("arrow").size());
    state.counters["objects"] = static_cast<double>(battle.world.objects.size());
    state.counters["objectBytes"] = sizeof(GameObject);
    state.counters["heapPerObject"] = heapPerObject;
    battle.world.discardPlayer();
}
BENCHMARK(battleStep)->ArgName("scale")->Arg(1)->Arg(4)->Arg(16)->Iterations(900)->Unit(benchmark::kMillisecond);

/// Far enough apart that neither side sees the other: beyond the sight and the sizes of both.
constexpr float sidesApart = 400;
/// Where each side of the crowd stands, along x.
constexpr float sideWidth = 1200;
/// Room between the foes and the stage's end, more than a fighter's size.
constexpr float endMargin = 20;
constexpr int crowdSize = 600;
constexpr int stepsPerFarEndRun = 300;

/// Fighters who cannot die and cannot see one another, at the far end of a stage of `units` table units: the side of
/// the foes last, the other side before it. Answers the heap that the battle holds once it has begun, the grid with it.
double setUpFarEnd(HeadlessBattle& battle, int units, int fighters) {
    // An earlier benchmark may have left a grid fitted to a longer stage, which this one would free.
    battle.world.discardPlayer();
    battle.world.grid.resize(ObjectGrid::columns);

    TestTables& tables = battle.tables;
    tables.effect("eHit", "minValue=1, maxValue=[me.damage]");
    tables.skill("sSword", "attribute=melee, range=15, hitTime=0.3, recoverTime=0.3, coolTime=0.4, effects=eHit");
    tables.object("swordsman", "lifeFactor=100000, skills=sSword");
    tables.object("hero01", "type=hero, lifeFactor=100000");
    tables.stage(1, fmt::format("victory=killNum:1, length={}", units));
    random::seed(1);
    battle.loadTables();
    const double heapBefore = heapInUse();
    battle.play(StageManager::get()->normalStages.front());

    const float length = static_cast<float>(units) * dataUnitX;
    for (int i = 0; i < fighters; ++i) {
        const int team = i % 2;
        const float sideEnd = length - endMargin - (team == 1 ? 0 : sideWidth + sidesApart);
        const float x = sideEnd - random::unit() * (fighters > 2 ? sideWidth : 0);
        const float y = field::groundBottom + random::unit() * (field::groundTop - field::groundBottom);
        battle.place("swordsman", team, x, y);
    }
    battle.step(toInt(field::stepsPerSecond));
    return heapInUse() - heapBefore;
}

void farEndSteps(benchmark::State& state, int fighters) {
    HeadlessBattle battle;
    const double heapBytes = setUpFarEnd(battle, static_cast<int>(state.range(0)), fighters);
    for (auto _ : state) {
        battle.world.update(field::stepSeconds);
        state.PauseTiming();
        battle.step(0);
        battle.world.soundQueue.clear();
        battle.world.imageQueue.clear();
        battle.numbers.clear();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(battle.world.objects.size());
    state.counters["heapBytes"] = heapBytes;
    battle.world.discardPlayer();
    battle.world.grid.resize(ObjectGrid::columns);
}

void longStage(benchmark::State& state) {
    farEndSteps(state, crowdSize);
}
BENCHMARK(longStage)
    ->ArgName("units")
    ->Arg(2400)
    ->Arg(96000)
    ->Arg(960000)
    ->Iterations(stepsPerFarEndRun)
    ->Unit(benchmark::kMillisecond);

void emptyStage(benchmark::State& state) {
    farEndSteps(state, 2);
}
BENCHMARK(emptyStage)
    ->ArgName("units")
    ->Arg(2400)
    ->Arg(5000000)
    ->Iterations(stepsPerFarEndRun)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dusk
