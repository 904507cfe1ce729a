#pragma once
// The commands of the toolbar, the menus and the keyboard, each one undo
// step with its own label. A command whose condition does not hold does
// nothing and returns false.

#include "editor/core/editor.hpp"

namespace marzipod {

// Objects of the current level (the "frame" tab with a selection)
bool deleteObjects(Editor& editor);
bool duplicateObjects(Editor& editor);
// Any selection; a run of nudges of the same selection is one undo step.
bool nudge(Editor& editor, double dx, double dy);
// Every object on a visible, unlocked layer ("frame" tab).
bool selectAll(Editor& editor);

// The selected event row
bool deleteEventRow(Editor& editor);
bool duplicateEventRow(Editor& editor);

// Clipboard
bool copySelection(Editor& editor);
bool cutSelection(Editor& editor);
bool paste(Editor& editor);

}  // namespace marzipod
