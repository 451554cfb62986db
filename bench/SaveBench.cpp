#include <benchmark/benchmark.h>

#include "state/Rules.h"
#include "state/save/GameDataManager.h"
#include "support/FakeJava.h"
#include "support/RichGame.h"

namespace dusk {
namespace {

/// One save of a slot with a full bag, cloud text included, while `range(0)` such slots exist.
/// The budget is 5 ms of processor time; the rest of the wall time is spent waiting for the disk.
void saveFullSlot(benchmark::State& state) {
    FakeJava java;
    connectRules();
    richTables().load();
    playRichGame();

    GameDataManager& saves = *GameDataManager::sharedManager();
    for (int slot = 0; slot < state.range(0); ++slot) {
        saves.selectSlot(slot);
        saves.saveGameDataXML();
    }

    for (auto _ : state) {
        java.messages.clear();
        saves.saveGameDataXML();
    }
    state.counters["cloudBytes"] = static_cast<double>(java.messages.back().texts.front().size());

    for (int slot = 0; slot < state.range(0); ++slot) saves.deleteDictAndFile(slot);
    saves.selectSlot(0);
    saves.loadDictToGame();
}
BENCHMARK(saveFullSlot)->Arg(1)->Arg(GameDataManager::slotCount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dusk
