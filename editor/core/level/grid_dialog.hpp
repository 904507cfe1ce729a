#pragma once
// The "Make a grid" dialog: copies of one placed object in columns and rows,
// the object itself in the top-left corner.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/editor.hpp"

namespace marzipod {

struct GridField {
    std::string_view name;   // "columns", "rows", "gap"
    std::string_view label;  // what the number field is called
    std::int64_t start, least, most;
};
// At least one column and one row: a grid of none would delete nothing yet
// claim a negative width, so the fields never go below one.
inline constexpr std::array<GridField, 3> gridFields{{
    {"columns", "Columns", 10, 1, 50},
    {"rows", "Rows", 4, 1, 50},
    {"gap", "Gap", 4, 0, 200},
}};

struct GridChoice {
    std::int64_t columns = gridFields[0].start, rows = gridFields[1].start, gap = gridFields[2].start;
};

// A typed value: rounded and kept within the field's limits; text that is
// not a number leaves `previous` as it was.
std::int64_t typedGridValue(const GridField& field, std::string_view typed, std::int64_t previous);

// The size of the object at the level's first moment (32 x 32 when it has no box).
struct GridCell { double width = 32, height = 32; };
GridCell gridCellOf(Editor& editor, const std::string& instanceId);

// "{count} objects, {width} pixels wide."
std::string gridSummary(const GridChoice& choice, const GridCell& cell);

// "OK": the edit "Make grid" places the copies at (x + c × (w + gap),
// y + r × (h + gap)), selects the object and its copies and closes the
// dialog. Returns the copies' ids.
std::vector<std::string> makeGridFromDialog(Editor& editor, const std::string& instanceId, const GridChoice& choice);

// Fixed texts
inline constexpr std::string_view makeGridLabel = "Make grid\u2026";  // the button that opens the dialog
inline constexpr std::string_view gridHint =
    "Makes copies of this object in rows and columns. It stays in the top-left corner.";
inline constexpr std::string_view gridCancel = "Cancel";
inline constexpr std::string_view gridOk = "OK";

}  // namespace marzipod
