#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "StarterGame.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "hub/scene/StatusScene.h"
#include "support/FakeJava.h"
#include "support/HubGame.h"
#include "support/Player.h"
#include "support/RecordingAudio.h"
#include "world/hero/Inventory.h"

namespace dusk {
namespace {

/// An advanced game with a full bag.
struct RichHub {
    RichHub() {
        RecordingAudio::install();
        loadStarterGame();
        hubGame::advance();
        hubGame::fillBag(Inventory::cellCount);
        hubGame::setTutorialsSeen(true);
    }
    ~RichHub() { leave(); }

    void leave() { player.show(Scene::create()); }

    FakeJava java;
    Player player;
};

/// The budget is 150 ms. With `range(0)` the sheets are read anew, as after a scene change, and the first frame is
/// rasterised, which is when their pixels are decoded.
void buildHub(benchmark::State& state) {
    RichHub game;
    const bool withPictures = state.range(0) != 0;
    const auto enter = [&] {
        game.player.show(StatusScene::scene());
        if (withPictures) game.player.look();
    };

    enter();  // The graphics driver compiles its shaders once in a run.
    for (auto _ : state) {
        state.PauseTiming();
        game.leave();
        if (withPictures) {
            SpriteFrameCache::getInstance().clear();
            TextureCache::getInstance().removeUnusedTextures();
        }
        state.ResumeTiming();

        enter();
    }
}
BENCHMARK(buildHub)->ArgName("withPictures")->Arg(0)->Arg(1)->MinTime(2)->Unit(benchmark::kMillisecond);

/// One frame without rasterising, on the panel under that tab. The budget is 1 ms.
void idleHubFrame(benchmark::State& state, const char* tab) {
    RichHub game;
    game.player.show(StatusScene::scene());
    if (tab) game.player.tap(tab);

    const size_t allocationsBefore = allocationCount();
    for (auto _ : state) game.player.frames();
    state.counters["allocations"] = {static_cast<double>(allocationCount() - allocationsBefore),
                                     benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(idleHubFrame, home, nullptr)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(idleHubFrame, items, "g_equip")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(idleHubFrame, talents, "g_talent")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dusk
