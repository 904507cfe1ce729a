#pragma once
// What the rules read of a game, gathered once: each level's events as they
// run and as the event list numbers them, what is placed in each level and
// what its events and spawners make there.

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "events/flat_event.hpp"
#include "model/project.hpp"

namespace marzipod {

struct LevelFacts {
    FlatEvents own;      // the level's own rows, numbered as its event list shows them
    FlatEvents running;  // its own rows and the every-level groups of the others, as they run
    std::set<std::string> placedTypes;  // type ids with a copy placed in the level
    std::set<std::string> madeTypes;    // type ids its events or spawners make while it plays
};

struct GameFacts {
    const Project& project;
    std::vector<LevelFacts> levels;  // one per frame, in order
};

GameFacts gatherFacts(const Project& project);

// Names and kinds
// The type's name; its id when it has gone.
std::string typeName(const Project& project, const std::string& typeId);
// Whether a row's object (a type or a group) stands for the type `typeId`.
bool standsFor(const Project& project, const std::optional<std::string>& object, const std::string& typeId);
// Whether the level has the type (or, for a group, one of its members) placed or made there.
bool levelHas(const GameFacts& facts, std::size_t level, const std::string& typeIdOrGroup);

// Walking events: only events that are switched on, in the given list.
void forEachCondition(const FlatEvents& events,
                      const std::function<void(const FlatEvent& event, const Condition& condition)>& visit);
void forEachAction(const FlatEvents& events,
                   const std::function<void(const FlatEvent& event, const Action& action)>& visit);
// Whether any running action of the whole game matches.
bool anyAction(const GameFacts& facts, const std::function<bool(const Action& action)>& matches);
// The id of a row's parameter when it names an object; none otherwise.
std::optional<std::string> objectParam(const OrderedMap<ParamValue>& params, std::string_view name);

// The stored row of an event of the level's own list, by number.
const EventRow* eventRowOf(const Frame& frame, std::size_t number);

}  // namespace marzipod
