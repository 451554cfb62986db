#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "support/VirtualDisplay.h"

namespace dusk {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// From starting the launcher until the intro's white reaches the screen. The budget is 1 s.
void launchToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const VirtualDisplay display;
        const Clock::time_point start = Clock::now();
        const Process game(display.gameCommand("--language en --country US"));
        while (!display.isLit(10, 10)) {
            if (Clock::now() - start > 30s) return state.SkipWithError("The game drew nothing");
            std::this_thread::sleep_for(5ms);
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(launchToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dusk
