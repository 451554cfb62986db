/*
 * Times whole frames of a battle scene with sixty placed fighters, once for the game's own work
 * alone and once with the pixels drawn. Fight builds the scene and lets it get going before timing
 * starts. The loop then runs one Director frame per iteration and keeps its time and draw calls,
 * which are sorted afterwards to read off percentiles. The rasterising switch and the file hook
 * outlive the function, so both are set back after the loop.
 */
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "StarterGame.h"
#include "battle/GameScene.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/BattleGame.h"
#include "support/FakeJava.h"
#include "support/HubGame.h"
#include "support/Player.h"
#include "support/RecordingAudio.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr int fighters = 60;
constexpr int measuredFrames = 1200;
constexpr const char* allies[] = {"swordsman", "ranger", "fireMage", "frostMage"};
constexpr const char* foes[] = {"zombie", "skeleton", "boneArcher", "direWolf", "imp", "cultist", "wraith", "ogre"};

/// The battle scene with sixty fighters in the window, none of whom falls, and the hero casting all the while.
struct Fight {
    Fight() {
        random::seed(1);
        RecordingAudio::install();
        loadStarterGame();
        hubGame::setLevel(20);
        battleGame::selectStage(7);
        player.show(GameScene::scene());
        player.frames(3);
        battleGame::stopSpawning();

        for (int i = 0; i < fighters; ++i) {
            // Every third fighter is an ally, which gives 20 allies on the left and 40 foes on the
            // right.
            const bool isAlly = i % 3 == 0;
            const float x = (isAlly ? 300 : 620) + 300 * random::unit();
            const char* name = isAlly ? allies[i % std::size(allies)] : foes[i % std::size(foes)];
            battleGame::place(name, x, 250 + 340 * random::unit(), isAlly ? 0 : 1);
        }
        World::get()->hero->setStat(Stat::x, 330);
        for (auto& [id, object] : World::get()->objects) {
            // The maximum is raised before the life, so that life is at no moment above its
            // maximum.
            for (const Stat::Att pool : {Stat::maxLife, Stat::life}) object.setStat(pool, 1e6f);
        }
        player.press("sDarkBolt.png");
        player.wait(4);
        player.screenshot("fight_of_sixty");
    }
    // The body runs before the members are destroyed, so the battle scene is replaced while player
    // and java still exist.
    ~Fight() { player.show(Scene::create()); }

    FakeJava java;
    Player player;
};

/// Without rasterising, the time is the game's own work: update, visit and submit.
void fightOfSixty(benchmark::State& state, bool rasterising) {
    using Clock = std::chrono::steady_clock;
    Fight fight;
    Renderer::instance().setRasterising(rasterising);
    int reads = 0;
    // Installed after Fight has loaded everything, so only reads during the measured frames count.
    // The lambda refers to a local variable and must be removed before this function returns.
    files::setOperationHook([&](files::Operation operation, const std::string&) {
        reads += operation == files::Operation::read;
        return true;
    });

    std::vector<double> milliseconds;
    std::vector<size_t> drawCalls;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Director::getInstance().runFrame(Player::frameSeconds);
        // GL may queue commands, so without this wait the clock would stop before the pixels are
        // done.
        if (rasterising) glFinish();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        drawCalls.push_back(Renderer::instance().stats().drawCalls);
    }
    files::setOperationHook({});
    Renderer::instance().setRasterising(false);

    std::sort(milliseconds.begin(), milliseconds.end());
    // With 1200 frames this is index 1188 of the sorted times, which leaves 11 slower frames above
    // it.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    std::sort(drawCalls.begin(), drawCalls.end());
    state.counters["medianDrawCalls"] = static_cast<double>(drawCalls[drawCalls.size() / 2]);
    state.counters["mostDrawCalls"] = static_cast<double>(drawCalls.back());
    state.counters["filesRead"] = reads;
}

void twentySeconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(measuredFrames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK_CAPTURE(fightOfSixty, ownWork, false)->Apply(twentySeconds);
BENCHMARK_CAPTURE(fightOfSixty, rasterised, true)->Apply(twentySeconds);

}  // namespace
}  // namespace dusk
