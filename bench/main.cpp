/*
 * Runs the benchmarks in one sandbox, made only once the arguments are accepted.
 */
#include <benchmark/benchmark.h>

#include "support/Sandbox.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const dusk::Sandbox sandbox;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
