#pragma once
// How much one tick may do. Without limits a game can ask for more than any
// machine gives: three nested "Repeat the actions…" of 1000 each are 10^9
// actions in one tick, and a spawner that makes spawners doubles every few
// ticks until the memory runs out, freezing the page on the way. The numbers
// are far above what any sample game uses, so games that work play exactly as
// they would without them.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace marzipod {

inline constexpr std::size_t maxActionsPerTick = 200'000;    // actions run by all events of a tick
inline constexpr std::size_t maxNewObjectsPerTick = 20'000;  // objects made in a tick
inline constexpr std::size_t maxLiveObjects = 50'000;        // objects in a level at once

// Making an object past the tick's allowance: the event that asked repeats
// too much, and is stopped for this tick.
struct TooManyNewObjects : std::runtime_error {
    TooManyNewObjects() : std::runtime_error("too many objects made in one tick") {}
};

// Making an object while the level holds maxLiveObjects: nothing is made.
inline constexpr const char* tooManyObjectsMessage = "So many objects were made that Marzipod stopped making more.";
struct TooManyObjects : std::runtime_error {
    TooManyObjects() : std::runtime_error(tooManyObjectsMessage) {}
};

// What a stopped event reports, once: "Event {n} repeats too many times: it was stopped."
inline std::string repeatsTooMuchMessage(std::size_t eventNumber) {
    return "Event " + std::to_string(eventNumber) + " repeats too many times: it was stopped.";
}

// What is said of an out-of-memory failure instead of its exception's name.
inline constexpr const char* outOfMemoryMessage = "There isn't enough memory to go on.";

}  // namespace marzipod
