#pragma once
// The condition picker of the Events tab ("New event: when what happens?" /
// "Add a condition"): the columns to choose from, the chosen column's
// conditions under their menu headings, and the flat list a search gives.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/metadata/event_columns.hpp"
#include "model/project.hpp"

namespace marzipod {

struct PickerColumn {
    EventColumn column;
    std::string anchor;  // "pick-{key}"
    bool enabled = false;  // it offers a condition at this mode
    std::string disabledReason;  // why it cannot be chosen, for its tooltip; "" when enabled
};
struct PickerItem {
    std::string columnKey, columnLabel;
    std::optional<std::string> objectId;  // the column's object: the new condition's object
    std::string definitionId, name, help;
    std::string helpLine;  // after the bold name: " (red: happens once)" when triggered, a space, the help
    std::string anchor;    // "cond-{id}"
    bool triggered = false;
    bool hasParams = false;
};
struct PickerGroup {
    std::optional<std::string> heading;
    std::vector<PickerItem> items;
};

struct EventPicker {
    std::string title;
    std::string hint;  // with an empty search
    std::vector<PickerColumn> columns;
    std::optional<std::string> chosenColumn;
    std::vector<PickerGroup> groups;  // the chosen column's conditions
    bool searching = false;
    std::vector<PickerItem> hits;  // with search text
    std::optional<std::string> nothingFound;
};

// Why a column that offers no condition at `mode` cannot be chosen, in words
// that say what to do instead.
std::string pickerColumnReason(const Project& project, const EventColumn& column, CatalogueMode mode);

// `forNewEvent` picks the title; `chosenColumn` is ignored when that column
// cannot be chosen.
EventPicker eventPicker(const Project& project, std::string_view levelId, CatalogueMode mode, bool forNewEvent,
                        std::string_view search, const std::optional<std::string>& chosenColumn);

inline constexpr std::string_view pickerSearchPlaceholder = "Search, e.g. “collides”, “key”, “timer”…";
inline constexpr std::string_view pickerDefaultHelp =
    "Point at a test to see what it does. Red ones happen once, at a moment; the others are checked all the time.";

}  // namespace marzipod
