#pragma once
// What the page needs to catch up with the editor since the change count it
// last saw: the document's state, the view state, and those parts of the
// project that it does not have yet. The project travels in pieces (the
// undo snapshot's pieces) named by serial numbers; the page keeps the pieces
// of the last report and gets only new ones. Picture and sound data never
// travel here: the page fetches them by id when their ids are new.

#include <cstdint>
#include <optional>
#include <string>

#include "editor/core/editor.hpp"
#include "project_snapshot.hpp"

namespace marzipod {

// What the last report gave the page.
struct ChangeReporter {
    std::optional<std::int64_t> reportedCount;
    ProjectSnapshot reported;
};

// JSON text:
// {"changeCount", "document": {title, pageTitle, handle, dirty, undoLabel, redoLabel},
//  "view": {...}, "project": null when the page's project is current, else
//  {"full": whether the page must start afresh, "fields": PIECE,
//   "objectTypes": [KEYED] or null if unchanged, "images": [KEYED] or null,
//   "sounds": [KEYED] or null, "frames": [{"serial", and for a level new to the
//   page: "fields": PIECE, "instances": [PIECE], "events": [PIECE]}]}}
// where PIECE is {"serial", "value" when new} and KEYED adds "key".
std::string reportChanges(const Editor& editor, ChangeReporter& reporter, std::int64_t since);

}  // namespace marzipod
