#pragma once
// A level's event list as it runs: its rows walked depth first into numbered
// events, each with the groups around it, and the groups' starting switches.

#include <cstddef>
#include <string>
#include <vector>

#include "model/event_row.hpp"
#include "model/ordered_map.hpp"

namespace marzipod {

struct FlatEvent {
    const Event* event = nullptr;     // the stored row; the game outlives the list
    std::size_t number = 0;           // from 1, in flattening order (groups and comments not counted)
    std::vector<std::string> groups;  // ids of the enclosing groups, outermost first
};

struct FlatEvents {
    std::vector<FlatEvent> events;
    OrderedMap<bool> groups;  // group id -> activeAtStart, in the order met
};

FlatEvents flattenEvents(const std::vector<const EventRow*>& rows);
FlatEvents flattenEvents(const std::vector<EventRow>& rows);

}  // namespace marzipod
