#pragma once
// The one open game and its undo history. Every change to the game goes
// through applyEdit, one labelled step each (continuous gestures merge into
// one step through a merge key), or through editInPlace, whose step is
// recorded once when the gesture ends.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "model/project.hpp"
#include "undo_history.hpp"

namespace marzipod {

// A change made to the project but not yet recorded: a drag of many objects
// moves them at every pointer move and records its one undo step at the end,
// rather than taking a snapshot of the game at every move.
struct InPlaceEdit {
    std::string label;
    std::optional<std::string> mergeKey;
};

struct DocumentStore {
    Project project;
    UndoHistory history;
    std::optional<InPlaceEdit> inPlaceEdit;     // recorded before anything else touches the history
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
// Runs `mutate` on the project without recording it (`mutate` must not
// throw); the step, labelled `label`, is recorded by finishInPlaceEdit, by
// the next edit, undo, redo, seal or save, or by an in-place edit of
// another label or merge key.
template <typename Mutate>
void editInPlace(DocumentStore& store, const std::string& label, Mutate&& mutate,
                 const std::optional<std::string>& mergeKey = std::nullopt);
void finishInPlaceEdit(DocumentStore& store);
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
    finishInPlaceEdit(store);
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

template <typename Mutate>
void editInPlace(DocumentStore& store, const std::string& label, Mutate&& mutate,
                 const std::optional<std::string>& mergeKey) {
    if (store.inPlaceEdit && (store.inPlaceEdit->label != label || store.inPlaceEdit->mergeKey != mergeKey))
        finishInPlaceEdit(store);
    std::forward<Mutate>(mutate)(store.project);
    store.inPlaceEdit = InPlaceEdit{label, mergeKey};
    store.changeCount += 1;
}

}  // namespace marzipod
