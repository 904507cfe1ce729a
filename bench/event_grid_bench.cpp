// The Events tab's grid on a level of 500 events and 40 object columns: the
// rows with their sentences and cells, and the same as the page reads it.
#include <benchmark/benchmark.h>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/events/event_editor_json.hpp"
#include "model/defaults.hpp"

namespace marzipod::bench {
namespace {

// 500 events over 40 types, so each type is the subject of 12 or 13 events.
constexpr int objectCount = 40, eventCount = 500;

// Replaces the default types and instances with 40 types and one instance of each. Event n has
// type n % 40 collide with type (n * 7 + 1) % 40; event 3 pairs b3 with b22. Each event destroys
// the other type, bounces its own and adds 10 to the score.
Project sheet() {
    Project game = newProject("Sheet");
    game.objectTypes.clear();
    game.frames[0].instances.clear();
    for (int n = 0; n < objectCount; ++n) {
        const std::string id = "b" + std::to_string(n);
        ObjectType type{id, "Ball " + std::to_string(n + 1), true, ActiveType{}};
        game.objectTypes.set(id, type);
        Instance instance;
        instance.id = "i" + std::to_string(n);
        instance.typeId = id;
        game.frames[0].instances.push_back(instance);
    }
    for (int n = 0; n < eventCount; ++n) {
        const std::string self = "b" + std::to_string(n % objectCount);
        const std::string other = "b" + std::to_string((n * 7 + 1) % objectCount);
        OrderedMap<ParamValue> otherParam, ten;
        otherParam.set("other", ObjectRefParam{other});
        ten.set("value", ExprParam{makeExpression(NumberExpr{10})});
        Event event;
        event.conditions.push_back(Condition{"c" + std::to_string(n), "active.collidesWith", self, false, otherParam});
        event.actions.push_back(Action{"a" + std::to_string(n), "active.destroy", other, {}});
        event.actions.push_back(Action{"b" + std::to_string(n), "active.bounce", self, {}});
        event.actions.push_back(Action{"s" + std::to_string(n), "player.addScore", std::nullopt, ten});
        game.frames[0].events.push_back(EventRow{"e" + std::to_string(n), std::move(event)});
    }
    return game;
}

// Builds the grid straight from the Project for the first level, with an empty filter.
void BM_EventGridRows(benchmark::State& state) {
    const Project game = sheet();
    for (auto _ : state) benchmark::DoNotOptimize(eventGrid(game, game.frames[0].id, {}));
}
BENCHMARK(BM_EventGridRows)->Unit(benchmark::kMillisecond);

// Goes through an Editor, so this time includes turning the grid into JSON; the counter keeps the
// size of the last output.
void BM_EventGridJson(benchmark::State& state) {
    Editor editor;
    showDocument(editor, sheet(), "Sheet", std::nullopt);
    std::size_t bytes = 0;
    for (auto _ : state) bytes = eventGridJson(editor, {}).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EventGridJson)->Unit(benchmark::kMillisecond);

void BM_EventGridFiltered(benchmark::State& state) {
    const Project game = sheet();
    // The same grid narrowed by a filter built from the text "bounce" and the object id "b3".
    for (auto _ : state) benchmark::DoNotOptimize(eventGrid(game, game.frames[0].id, EventFilter{"bounce", std::string("b3")}));
}
BENCHMARK(BM_EventGridFiltered)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marzipod::bench

BENCHMARK_MAIN();
