#pragma once
// A problem inside one event: the runner ends the event for this tick and
// reports the message as "Event {number}: {message}"; the game goes on.

#include <stdexcept>

namespace marzipod {

struct EventError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace marzipod
