// The editor's undo history on a 20 MB game (mostly pictures): the time of
// one small edit (moving one object) and the memory the history holds after
// 100 such edits, against the size of the game file.
#include <benchmark/benchmark.h>

#include "bench_game.hpp"
#include "editor/core/document/document_store.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "model/game_file.hpp"

namespace marzipod::bench {
namespace {

BenchGameSize twentyMegabytes() {
    BenchGameSize size;
    size.pictures = 100;
    size.pictureBytes = 100000;
    return size;
}

const Project& game() {
    static const Project project = makeBenchGame(twentyMegabytes());
    return project;
}

void moveOne(DocumentStore& store, int step) {
    const Frame& level = store.project.frames[static_cast<std::size_t>(step % 7)];
    const Instance& instance = level.instances[static_cast<std::size_t>(step * 37) % level.instances.size()];
    std::string frameId = level.id, instanceId = instance.id;
    double x = instance.x + 1;
    applyEdit(store, "Move object", [&](Project& p) { moveInstances(p, frameId, {{instanceId, x, 10}}); });
}

void BM_ApplyEditMoveOneObject(benchmark::State& state) {
    DocumentStore store;
    loadDocument(store, game(), "Bench");
    int step = 0;
    for (auto _ : state) moveOne(store, step++);
    state.counters["instances"] = 0;
    for (const Frame& frame : store.project.frames) state.counters["instances"] += double(frame.instances.size());
}
BENCHMARK(BM_ApplyEditMoveOneObject)->Unit(benchmark::kMicrosecond);

void BM_UndoRedo(benchmark::State& state) {
    DocumentStore store;
    loadDocument(store, game(), "Bench");
    moveOne(store, 1);
    for (auto _ : state) {
        undo(store);
        redo(store);
    }
}
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMicrosecond);

// Memory after 100 edits: every entry's pieces counted once. The game's
// text size is the yardstick; "held beyond one copy" is what the 100
// entries add to the one copy of the game that any undo needs.
void BM_HistoryAfter100Edits(benchmark::State& state) {
    double history = 0, firstEntry = 0;
    for (auto _ : state) {
        DocumentStore store;
        loadDocument(store, game(), "Bench");
        firstEntry = double(snapshotBytes({&store.history.entries[0].snapshot}));
        for (int step = 0; step < 100; ++step) moveOne(store, step);
        std::vector<const ProjectSnapshot*> all;
        for (const UndoEntry& entry : store.history.entries) all.push_back(&entry.snapshot);
        history = double(snapshotBytes(all));
    }
    double gameBytes = double(writeGame(game()).size());
    state.counters["gameMB"] = gameBytes / 1e6;
    state.counters["historyMB"] = history / 1e6;
    state.counters["oneCopyMB"] = firstEntry / 1e6;
    state.counters["historyPercentOfGame"] = 100 * history / gameBytes;
    state.counters["beyondOneCopyPercent"] = 100 * (history - firstEntry) / gameBytes;
}
BENCHMARK(BM_HistoryAfter100Edits)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace marzipod::bench

BENCHMARK_MAIN();
