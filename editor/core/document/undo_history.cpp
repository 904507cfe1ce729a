/*
 * Keeps the undo list as a vector of entries with a current index and an optional saved index, and
 * starts with the Open entry at 0, so the list is never empty. record either rewrites the current
 * entry when merging or drops the redo entries, appends a new one and trims the oldest once past
 * undoHistoryLimit, shifting both indices. Each snapshot is taken against the current entry's
 * snapshot so unchanged pieces are shared. Undo and redo only move the index.
 */
#include "undo_history.hpp"

namespace marzipod {

UndoHistory startHistory(const Project& project) {
    UndoHistory history;
    history.entries.push_back(UndoEntry{"Open", std::nullopt, takeSnapshot(project)});
    history.index = 0;
    history.savedIndex = 0;
    return history;
}

void record(UndoHistory& history, const std::string& label, const Project& project,
            const std::optional<std::string>& mergeKey) {
    // The reference is used only before the resize and push_back below, which could invalidate it.
    UndoEntry& current = history.entries[history.index];
    if (mergesInto(history, mergeKey)) {
        // The saved state is about to be overwritten: nothing in the history matches the file any more.
        if (history.savedIndex == history.index) history.savedIndex.reset();
        current.snapshot = takeSnapshot(project, &current.snapshot);
        return;
    }
    ProjectSnapshot snapshot = takeSnapshot(project, &current.snapshot);
    history.entries.resize(history.index + 1);
    // A saved entry among the dropped redo steps no longer exists.
    if (history.savedIndex && *history.savedIndex > history.index) history.savedIndex.reset();
    history.entries.push_back(UndoEntry{label, mergeKey, std::move(snapshot)});
    history.index += 1;
    if (history.entries.size() > undoHistoryLimit) {
        // Dropping the front shifts every index down by one; a saved index of 0 pointed at the
        // dropped entry.
        history.entries.erase(history.entries.begin());
        history.index -= 1;
        if (history.savedIndex) {
            if (*history.savedIndex == 0) history.savedIndex.reset();
            else *history.savedIndex -= 1;
        }
    }
}

bool mergesInto(const UndoHistory& history, const std::optional<std::string>& mergeKey) {
    const bool isLast = history.index + 1 == history.entries.size();
    // A merge needs the same key, no redo steps after the current entry, and not the Open entry at
    // index 0.
    return mergeKey && history.entries[history.index].mergeKey == mergeKey && isLast && history.index > 0;
}

void seal(UndoHistory& history) { history.entries[history.index].mergeKey.reset(); }

bool stepBack(UndoHistory& history) {
    if (history.index == 0) return false;
    history.index -= 1;
    return true;
}

bool stepForward(UndoHistory& history) {
    if (history.index + 1 >= history.entries.size()) return false;
    history.index += 1;
    return true;
}

void markSaved(UndoHistory& history) { history.savedIndex = history.index; }

// Once the saved index is cleared it equals no index, so the game stays dirty until it is saved
// again.
bool isDirty(const UndoHistory& history) { return history.savedIndex != history.index; }

std::optional<std::string> undoLabelOf(const UndoHistory& history) {
    if (history.index == 0) return std::nullopt;
    return history.entries[history.index].label;
}

std::optional<std::string> redoLabelOf(const UndoHistory& history) {
    if (history.index + 1 >= history.entries.size()) return std::nullopt;
    return history.entries[history.index + 1].label;
}

const ProjectSnapshot& currentSnapshot(const UndoHistory& history) { return history.entries[history.index].snapshot; }

}  // namespace marzipod
