#pragma once
// The labelled list of project copies behind Undo and Redo. The first entry
// is the project as loaded ("Open"); at most 100 entries are kept. Entries
// are snapshots made of shared pieces, so unchanged parts of the game are
// held once however many entries there are.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "project_snapshot.hpp"

namespace marzipod {

inline constexpr std::size_t undoHistoryLimit = 100;

struct UndoEntry {
    std::string label;
    std::optional<std::string> mergeKey;
    ProjectSnapshot snapshot;
};

struct UndoHistory {
    std::vector<UndoEntry> entries;
    std::size_t index = 0;                 // the entry that matches the open project
    std::optional<std::size_t> savedIndex;  // the entry that matches the saved file, if any
};

// A history holding just {"Open", the project}, saved at entry 0.
UndoHistory startHistory(const Project& project);

// Records the project after an edit: merges into the newest entry when the
// merge key repeats, otherwise cuts off the redo steps and appends.
void record(UndoHistory& history, const std::string& label, const Project& project,
            const std::optional<std::string>& mergeKey);

// Whether recording with this merge key now would merge into the current entry.
bool mergesInto(const UndoHistory& history, const std::optional<std::string>& mergeKey);

// Ends merging into the current entry.
void seal(UndoHistory& history);

// Moves one step; false when there is nothing to undo or redo.
bool stepBack(UndoHistory& history);
bool stepForward(UndoHistory& history);

void markSaved(UndoHistory& history);

// Questions
bool isDirty(const UndoHistory& history);
std::optional<std::string> undoLabelOf(const UndoHistory& history);
std::optional<std::string> redoLabelOf(const UndoHistory& history);
const ProjectSnapshot& currentSnapshot(const UndoHistory& history);

}  // namespace marzipod
