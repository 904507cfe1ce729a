// Reading and writing a large game file (about 13 MB), in MB/s of game text.
// Compare with JavaScript's JSON.parse and JSON.stringify on the same text:
// bench/game_file_speed.mjs.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_game.hpp"
#include "model/game_file.hpp"

namespace marzipod::bench {
namespace {

// The game is built on the first call and then shared by every benchmark in this file, so building
// it is never timed.
const Project& benchGame() {
    static const Project game = makeBenchGame();
    return game;
}

// Both texts are written on the first call, whatever layout is asked for. The text written without
// a layout argument is the one returned for Indented.
const std::string& benchText(GameTextLayout layout) {
    static const std::string indented = writeGame(benchGame());
    static const std::string compact = writeGame(benchGame(), GameTextLayout::Compact);
    return layout == GameTextLayout::Indented ? indented : compact;
}

void readGameBenchmark(benchmark::State& state, GameTextLayout layout) {
    const std::string& text = benchText(layout);
    for (auto _ : state) {
        Project project = readGame(text);
        benchmark::DoNotOptimize(project);
    }
    // Throughput is counted in bytes of game text. For example, 100 iterations over a 13 MB text
    // count as 1.3 GB processed, which the library turns into bytes per second.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["text_MB"] = double(text.size()) / 1e6;
}

void writeGameBenchmark(benchmark::State& state, GameTextLayout layout) {
    const Project& project = benchGame();
    // The text only lives inside the loop, so its length is kept here for the counters. It stays 0
    // if no iteration runs.
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = writeGame(project, layout);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
    state.counters["text_MB"] = double(size) / 1e6;
}

BENCHMARK_CAPTURE(readGameBenchmark, indented, GameTextLayout::Indented)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readGameBenchmark, compact, GameTextLayout::Compact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeGameBenchmark, indented, GameTextLayout::Indented)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeGameBenchmark, compact, GameTextLayout::Compact)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marzipod::bench

BENCHMARK_MAIN();
