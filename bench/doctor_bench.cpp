// "Check my game" on the sample games: the static rules over each sample,
// and the headless runs (every level, a minute of game time, twice) over all
// seven together, which is what the editor's Check button waits for.

#include <benchmark/benchmark.h>

#include <vector>

#include "doctor/doctor.hpp"
#include "editor/core/samples/sample_games.hpp"

namespace marzipod {
namespace {

void staticRules(benchmark::State& state) {
    const SampleGame& sample = sampleGames()[static_cast<std::size_t>(state.range(0))];
    const Project game = sample.build();
    for (auto _ : state) benchmark::DoNotOptimize(staticFindings(game));
    state.SetLabel(std::string(sample.name));
}
BENCHMARK(staticRules)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

void everySamplePlayed(benchmark::State& state) {
    std::vector<Project> games;
    for (const SampleGame& sample : sampleGames()) games.push_back(sample.build());
    for (auto _ : state)
        for (const Project& game : games) benchmark::DoNotOptimize(runDynamicCheck(game));
}
BENCHMARK(everySamplePlayed)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace marzipod

BENCHMARK_MAIN();
