/*
 * Keeps the live project, its undo history of snapshots and any pending in-place edit in step.
 * Every operation that moves or marks the history first records a pending in-place edit, so the
 * history's current entry matches the project before it moves. changeCount rises by one on every
 * change, undo, redo, load or save, so anything watching it sees each change of state.
 */
#include "document_store.hpp"

#include <utility>

#include "model/defaults.hpp"

namespace marzipod {

DocumentStore newDocumentStore() {
    DocumentStore store;
    loadDocument(store, newProject(), "Untitled");
    // loadDocument has just added one to changeCount; a fresh store starts back at zero.
    store.changeCount = 0;
    return store;
}

void recordEdit(DocumentStore& store, const std::string& label, const std::optional<std::string>& mergeKey) {
    record(store.history, label, store.project, mergeKey);
    store.changeCount += 1;
}

void restoreCurrent(DocumentStore& store) { store.project = restoreProject(currentSnapshot(store.history)); }

void sealEdit(DocumentStore& store) {
    finishInPlaceEdit(store);
    seal(store.history);
}

void finishInPlaceEdit(DocumentStore& store) {
    if (!store.inPlaceEdit) return;
    // The pending edit is cleared before it is recorded, so the store never holds a pending edit
    // that is already in the history.
    const InPlaceEdit edit = *std::exchange(store.inPlaceEdit, std::nullopt);
    recordEdit(store, edit.label, edit.mergeKey);
}

void undo(DocumentStore& store) {
    finishInPlaceEdit(store);
    // Keeping the snapshot shown before the step lets restoreDifferences rebuild only the pieces
    // that differ, not the whole project.
    const ProjectSnapshot shown = currentSnapshot(store.history);
    // At the end of the history nothing changes, and changeCount stays as it was.
    if (!stepBack(store.history)) return;
    restoreDifferences(store.project, shown, currentSnapshot(store.history));
    store.changeCount += 1;
}

void redo(DocumentStore& store) {
    finishInPlaceEdit(store);
    const ProjectSnapshot shown = currentSnapshot(store.history);
    if (!stepForward(store.history)) return;
    restoreDifferences(store.project, shown, currentSnapshot(store.history));
    store.changeCount += 1;
}

void loadDocument(DocumentStore& store, Project project, std::string title, std::optional<std::string> handle) {
    store.project = std::move(project);
    store.inPlaceEdit.reset();
    store.history = startHistory(store.project);
    store.documentTitle = std::move(title);
    store.documentHandle = std::move(handle);
    store.safetyCopyWarned = false;
    store.changeCount += 1;
}

void markSaved(DocumentStore& store, std::string title, std::optional<std::string> handle) {
    finishInPlaceEdit(store);
    markSaved(store.history);
    store.documentTitle = std::move(title);
    store.documentHandle = std::move(handle);
    store.changeCount += 1;
}

// A pending in-place edit counts as unsaved even while the history sits at its saved entry.
bool dirty(const DocumentStore& store) { return store.inPlaceEdit || isDirty(store.history); }

std::optional<std::string> undoLabel(const DocumentStore& store) {
    const UndoHistory& history = store.history;
    if (const auto& edit = store.inPlaceEdit) {
        // The label the step will have once recorded: a merge keeps the current one.
        return mergesInto(history, edit->mergeKey) ? history.entries[history.index].label : edit->label;
    }
    return undoLabelOf(history);
}

std::optional<std::string> redoLabel(const DocumentStore& store) {
    return store.inPlaceEdit ? std::nullopt : redoLabelOf(store.history);
}

}  // namespace marzipod
