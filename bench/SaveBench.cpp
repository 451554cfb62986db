#include <benchmark/benchmark.h>
#include <malloc.h>

#include "state/Rules.h"
#include "state/save/GameDataManager.h"
#include "support/FakeJava.h"
#include "support/RichGame.h"

namespace dusk {
namespace {

/// The C library stops handing freed memory back to the system once a large block has been freed, as any sheet's
/// pixels are long before the first save. Without that, this would mostly time page faults.
void settleAllocator() {
    constexpr int sheetBytes = 2048 * 2048 * 4;
    mallopt(M_MMAP_THRESHOLD, sheetBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * sheetBytes);
}

/// One save of a slot with a full bag, cloud text included, while `range(0)` such slots exist.
/// The budget is 5 ms of processor time; the rest of the wall time is spent waiting for the disk.
void saveFullSlot(benchmark::State& state) {
    settleAllocator();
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
