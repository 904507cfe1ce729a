#pragma once
// Headless play for checking games end to end: plays a game from a level for
// a number of ticks with a seed, an input script and stored data, and writes
// what happened as JSON. The command-line tool and the web player module
// both answer with this one function's text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "event_system.hpp"

namespace marzipod {

struct PlayRequest {
    std::string gameText;
    std::int64_t ticks = 0;
    double seed = 1;
    std::int64_t level = 0;
    std::string inputScript;                // JSON lines, may be empty
    std::optional<std::string> storageText; // a JSON object of key -> text; none: empty storage
    bool trace = false;
    std::shared_ptr<const EventSystem> events;  // none: events do not run
};

// What a failed play was about: the game text, or the request around it.
enum class PlayProblem { None, Game, Request };

struct PlayResult {
    bool ok = false;
    PlayProblem problem = PlayProblem::None;
    std::string output;       // trace lines (when asked) and the summary, each ending with a line feed
    std::string error;        // what went wrong, when not ok
    std::string storageText;  // the storage afterwards, as a JSON object
};

PlayResult playGame(const PlayRequest& request);

// The request of the web player's options: {"ticks", "seed", "level",
// "input" (the script's text), "storage" (an object of key -> text), "trace"}.
// Gives the error message when the options are not usable.
std::optional<std::string> readPlayOptions(const std::string& optionsJson, PlayRequest& request);

}  // namespace marzipod
