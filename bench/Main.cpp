/*
 * Runs the registered benchmarks, sending log lines above `Info` to the error stream and dropping
 * the rest, and returns 1 for unknown command-line arguments.
 */
#include <iostream>

#include <benchmark/benchmark.h>

#include "base/Log.h"

int main(int argc, char** argv) {
    using Quillmoor::Log::Level;
    // The game's chatter would bury the figures.
    Quillmoor::Log::SetSink([](Level level, std::string_view line) {
        if (level != Level::Info) std::cerr << line << '\n';
    });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
