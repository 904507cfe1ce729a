#pragma once
// What "Check my game" reports: one finding per mistake, in a child's words,
// with where to look and, when one is known, the change that mends it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace marzipod {

enum class Severity { Problem, Tip };

// Where "Show me" goes: the level, and in it an object type, a placed copy
// or an event row (the first of these that is set).
struct FindingPlace {
    std::optional<std::size_t> level;    // index in `frames`
    std::optional<std::string> typeId;
    std::optional<std::string> instanceId;
    std::optional<std::string> eventRowId;
    std::optional<std::size_t> eventNumber;  // as the event list numbers it, from 1
    bool events = false;                     // the level's event list rather than its layout
    bool operator==(const FindingPlace&) const = default;
};

// The one-step mends the doctor knows.
enum class FixKind {
    BounceAtEdges,  // a new event: the type leaves the play area → bounce
    MoveInside,     // the placed copy moved so that it lies inside the level
};

struct Fix {
    FixKind kind = FixKind::BounceAtEdges;
    std::string label;  // the short words after "Fix: "
    bool operator==(const Fix&) const = default;
};

struct Finding {
    Severity severity = Severity::Problem;
    std::string check;                 // the rule's id, such as "flies-off"
    std::string text;                  // one sentence; **…** marks names
    std::vector<std::string> objects;  // the object types' names it is about
    FindingPlace place;
    std::optional<Fix> fix;
    bool operator==(const Finding&) const = default;
};

// The sentence without its bold marks.
std::string plainText(const std::string& text);

}  // namespace marzipod
