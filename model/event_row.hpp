#pragma once
// A level's event list: events, groups of rows and comments, with the stored
// shape of conditions, actions and their parameter values.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "expression.hpp"
#include "ordered_map.hpp"
#include "word_lists.hpp"

namespace marzipod {

// Where a level change goes. Alternatives in the order of FrameTargetKind.
struct GoToFrame { std::string frameId; };
struct NextFrame {};
struct PreviousFrame {};
struct RestartFrame {};
using FrameTarget = std::variant<GoToFrame, NextFrame, PreviousFrame, RestartFrame>;

struct PlayAreaEdges { bool top = false, bottom = false, left = false, right = false; };

// Parameter values, tagged by `t`. Alternatives in the order of ParamKind.
struct ExprParam { ExpressionPtr expr; };
struct ObjectRefParam { std::string typeId; };
struct DirectionParam { std::int64_t mask = 0; };
struct KeyParam { std::string code; };
struct AnimationParam { std::string name; };
struct FrameRefParam { FrameTarget target; };
struct SoundRefParam { std::string soundId; };
struct PositionParam {
    ExpressionPtr x, y;
    std::optional<std::string> relativeTo;  // stored as null when absent
};
struct ComparisonParam { Comparison op = Comparison::Equal; };
struct ChoiceParam { std::string value; };
struct GroupRefParam { std::string groupId; };
struct FlagParam { std::int64_t index = 0; };
struct AltValueParam { std::int64_t index = 0; };
struct PlayAreaParam { PlayAreaEdges edges; };
using ParamValue =
    std::variant<ExprParam, ObjectRefParam, DirectionParam, KeyParam, AnimationParam, FrameRefParam,
                 SoundRefParam, PositionParam, ComparisonParam, ChoiceParam, GroupRefParam,
                 FlagParam, AltValueParam, PlayAreaParam>;

struct Condition {
    std::string id;
    std::string def;                    // definition id, e.g. "keyboard.uponPressing"
    std::optional<std::string> object;  // stored as null when not about an object
    bool negated = false;
    OrderedMap<ParamValue> params;
};

struct Action {
    std::string id;
    std::string def;
    std::optional<std::string> object;
    OrderedMap<ParamValue> params;
};

struct EventRow;

// Row bodies. Alternatives in the order of EventRowKind.
struct Event {
    std::vector<Condition> conditions;
    std::vector<Action> actions;
    std::optional<bool> disabled;
};
struct EventGroup {
    std::string name;
    bool activeAtStart = true;
    bool collapsed = false;
    std::optional<bool> everyLevel;
    std::vector<EventRow> rows;
};
struct Comment {
    std::string text;
    std::string color;
};

struct EventRow {
    std::string id;
    std::variant<Event, EventGroup, Comment> body;
    EventRowKind kind() const { return static_cast<EventRowKind>(body.index()); }
};

}  // namespace marzipod
