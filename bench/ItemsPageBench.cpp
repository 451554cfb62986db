#include <benchmark/benchmark.h>

#include "StarterGame.h"
#include "hub/items/ItemInvenNode.h"
#include "hub/scene/StatusScene.h"
#include "support/FakeJava.h"
#include "support/HubGame.h"
#include "support/Player.h"
#include "support/RecordingAudio.h"
#include "world/GameObject.h"

namespace dusk {
namespace {

/// The items page with a full bag, and the first item selected.
struct OpenItemsPage {
    OpenItemsPage() {
        RecordingAudio::install();
        loadStarterGame();
        hubGame::setTutorialsSeen(true);
        hubGame::fillBag(Inventory::cellCount);
        page = player.show(StatusScene::scene())->getChildByTag<StatusScene>(StatusScene::sceneTag)->getItemsPage();
        player.tap("g_equip");
        player.tap(page->getInvenSpriteBySlotIdx(0));
    }
    ~OpenItemsPage() { player.show(Scene::create()); }

    FakeJava java;
    Player player;
    ItemInvenNode* page = nullptr;
};

/// A refresh and the frame that lays it out. The budget is 8 ms.
void refreshItemsPage(benchmark::State& state) {
    OpenItemsPage open;
    for (auto _ : state) {
        open.page->spriteRefresh();
        open.player.frames();
    }
}
BENCHMARK(refreshItemsPage)->Unit(benchmark::kMillisecond);

/// A drawn frame without and with a refresh before it: the difference includes painting the new texts.
void drawItemsPage(benchmark::State& state) {
    OpenItemsPage open;
    open.player.look();
    for (auto _ : state) {
        if (state.range(0)) open.page->spriteRefresh();
        open.player.frames();
        benchmark::DoNotOptimize(open.player.look());
    }
}
BENCHMARK(drawItemsPage)->ArgName("refreshed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dusk
