#include <benchmark/benchmark.h>

#include "data/DataReader.h"
#include "data/stages/StageRecord.h"
#include "support/GeneratedTables.h"

namespace dusk {
namespace {

/// Deciphering, parsing and linking all tables. The argument is their size: 12 is a full game.
void loadTables(benchmark::State& state) {
    DataReader::setListener({});
    generatedTables(static_cast<int>(state.range(0))).install();
    for (auto _ : state) {
        state.PauseTiming();
        DataReader::unloadData();
        state.ResumeTiming();
        DataReader::loadData();
    }
    state.counters["stages"] = static_cast<double>(
        StageRecord::normalStages.size() + StageRecord::dungeonFloors.size() + StageRecord::defenceStages.size());
    DataReader::unloadData();
    DataReader::setFileSource({});
}
BENCHMARK(loadTables)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace dusk
