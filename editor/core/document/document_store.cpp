#include "document_store.hpp"

#include "model/defaults.hpp"

namespace marzipod {

DocumentStore newDocumentStore() {
    DocumentStore store;
    loadDocument(store, newProject(), "Untitled");
    store.changeCount = 0;
    return store;
}

void recordEdit(DocumentStore& store, const std::string& label, const std::optional<std::string>& mergeKey) {
    record(store.history, label, store.project, mergeKey);
    store.changeCount += 1;
}

void restoreCurrent(DocumentStore& store) { store.project = restoreProject(currentSnapshot(store.history)); }

void sealEdit(DocumentStore& store) { seal(store.history); }

void undo(DocumentStore& store) {
    if (!stepBack(store.history)) return;
    restoreCurrent(store);
    store.changeCount += 1;
}

void redo(DocumentStore& store) {
    if (!stepForward(store.history)) return;
    restoreCurrent(store);
    store.changeCount += 1;
}

void loadDocument(DocumentStore& store, Project project, std::string title, std::optional<std::string> handle) {
    store.project = std::move(project);
    store.history = startHistory(store.project);
    store.documentTitle = std::move(title);
    store.documentHandle = std::move(handle);
    store.safetyCopyWarned = false;
    store.changeCount += 1;
}

void markSaved(DocumentStore& store, std::string title, std::optional<std::string> handle) {
    markSaved(store.history);
    store.documentTitle = std::move(title);
    store.documentHandle = std::move(handle);
    store.changeCount += 1;
}

bool dirty(const DocumentStore& store) { return isDirty(store.history); }
std::optional<std::string> undoLabel(const DocumentStore& store) { return undoLabelOf(store.history); }
std::optional<std::string> redoLabel(const DocumentStore& store) { return redoLabelOf(store.history); }

}  // namespace marzipod
