#pragma once
// The Events tab's grid: the level's rows as the grid shows them (events
// numbered as the runner numbers them, groups, comments), its columns, the
// ticks in each cell, the filter with its "Showing…" bar, where a dragged row
// would land, and the list view's sentences.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/metadata/event_columns.hpp"
#include "model/project.hpp"

namespace marzipod {

// ---- Rows ----
struct EventGridCondition {
    std::string id;
    std::string text;       // its sentence; "NOT: …" when negated
    std::string columnKey;  // the column whose icon it shows
    bool triggered = false;  // happens once: a red marker
    bool negated = false;
    bool known = true;       // its definition is in the catalogue
    bool hasParams = false;  // "Change settings…" is offered
};
// The actions of one event in one column (only columns with actions).
struct EventCell {
    std::string columnKey;
    std::vector<std::string> sentences;
    std::vector<std::string> actionIds;  // beside `sentences`, in the event's order
};
struct EventGridRow {
    std::string id;
    EventRowKind kind = EventRowKind::Event;
    std::int64_t depth = 0;
    // Events
    std::int64_t number = 0;
    bool disabled = false;
    std::vector<EventGridCondition> conditions;
    std::vector<EventCell> cells;  // in column order
    // Groups
    std::string name;
    bool open = true;  // its rows are shown
    bool activeAtStart = true;
    bool everyLevel = false;
    // Comments
    std::string text;
    std::string color;
};

// ---- Filter ----
struct EventFilter {
    std::string search;
    std::optional<std::string> objectId;
};
// A filter is on when the trimmed search text is not empty or an object is chosen.
bool filterActive(const EventFilter& filter);
// Whether an event names the object: as a row's object, in an object or
// position parameter, or as the object of a formula's value (formulas store
// the object's id, so a renamed object still counts).
bool eventUsesObject(const Event& event, std::string_view typeId);

// ---- The grid ----
struct EventGrid {
    std::string corner;  // "Events for {level name}"
    std::vector<EventColumn> columns;
    std::vector<EventGridRow> rows;  // what shows, top to bottom
    std::int64_t shown = 0, total = 0;  // events, counted through groups
    std::optional<std::string> showing;  // the filter bar: "Showing {shown} of {total} events…"
};
EventGrid eventGrid(const Project& project, std::string_view levelId, const EventFilter& filter);
// The row with this id at any depth of the groups; null when there is none.
const EventRow* findRow(const std::vector<EventRow>& rows, std::string_view id);

// Cell texts
std::string cellMark(std::size_t count);  // "", "✓", "✓{n}"
std::string cellTooltip(const EventColumn& column, const std::vector<std::string>& sentences);
std::string cellAccessibleName(const EventColumn& column, const std::vector<std::string>& sentences);
std::string columnTooltip(const EventColumn& column);

// ---- Dragging rows ----
enum class DropPlace { Before, After, Inside };
struct DropTarget {
    std::string targetId;
    DropPlace place = DropPlace::Before;
};
// Where the row `draggedId` lands over `targetId` with the pointer at
// `fraction` (0 top … 1 bottom) of the target's height: the middle of a group
// (30 % to 70 %) is inside it, else the upper half before and the lower half
// after. None over the row itself, or for a group over one of its own rows.
std::optional<DropTarget> dropTargetFor(const Project& project, std::string_view levelId, std::string_view draggedId,
                                        std::string_view targetId, double fraction);

// ---- The list view ----
struct ListRow {
    EventRowKind kind = EventRowKind::Event;
    std::int64_t number = 0;           // events
    std::string when;                  // events: the condition sentences joined by " and "
    std::vector<std::string> actions;  // events
    std::string title;                 // groups: "Group: {name}" and " (off at start)"
    std::string text;                  // comments
    std::vector<ListRow> rows;         // groups
};
std::vector<ListRow> eventList(const Project& project, std::string_view levelId);

// ---- Fixed texts ----
inline constexpr std::string_view noEventsText =
    "No events yet. Events are the rules of your game: “When this happens, do that.”";
inline constexpr std::string_view clearSearchNote = " Clear the search to drag events around.";

}  // namespace marzipod
