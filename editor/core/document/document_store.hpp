#pragma once
// The one open game and its undo history. Every change to the game goes
// through applyEdit, one labelled step each (continuous gestures merge into
// one step through a merge key).

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "model/project.hpp"
#include "undo_history.hpp"

namespace marzipod {

struct DocumentStore {
    Project project;
    UndoHistory history;
    std::string documentTitle = "Untitled";
    std::optional<std::string> documentHandle;  // the page's token for where the game lives
    std::int64_t changeCount = 0;               // +1 after every edit, undo, redo, load or save
    bool safetyCopyWarned = false;              // the user was told the automatic copy can't be kept
};

// A store holding a new game titled "Untitled".
DocumentStore newDocumentStore();

// Editing
// Runs `mutate` on the project and records the result as one undo step
// labelled `label`; returns what `mutate` returned. When `mutate` throws, the
// error passes on and nothing is recorded (the project is put back as it was).
template <typename Mutate>
auto applyEdit(DocumentStore& store, const std::string& label, Mutate&& mutate,
               const std::optional<std::string>& mergeKey = std::nullopt);
void sealEdit(DocumentStore& store);
void undo(DocumentStore& store);
void redo(DocumentStore& store);

// Documents
void loadDocument(DocumentStore& store, Project project, std::string title,
                  std::optional<std::string> handle = std::nullopt);
void markSaved(DocumentStore& store, std::string title, std::optional<std::string> handle);

// Questions
bool dirty(const DocumentStore& store);
std::optional<std::string> undoLabel(const DocumentStore& store);
std::optional<std::string> redoLabel(const DocumentStore& store);

// Used by applyEdit.
void recordEdit(DocumentStore& store, const std::string& label, const std::optional<std::string>& mergeKey);
void restoreCurrent(DocumentStore& store);

template <typename Mutate>
auto applyEdit(DocumentStore& store, const std::string& label, Mutate&& mutate,
               const std::optional<std::string>& mergeKey) {
    using Result = std::invoke_result_t<Mutate, Project&>;
    try {
        if constexpr (std::is_void_v<Result>) {
            std::forward<Mutate>(mutate)(store.project);
            recordEdit(store, label, mergeKey);
        } else {
            Result result = std::forward<Mutate>(mutate)(store.project);
            recordEdit(store, label, mergeKey);
            return result;
        }
    } catch (...) {
        // An operation may have changed part of the project before failing;
        // the current entry still holds the project as it was.
        restoreCurrent(store);
        throw;
    }
}

}  // namespace marzipod
