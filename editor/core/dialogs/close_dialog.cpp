/*
 * Closes the open dialog, releases any borrowed library game, and reopens the welcome or samples
 * dialog that a failure dialog covered.
 */
#include "close_dialog.hpp"

#include "failure_dialog.hpp"

namespace marzipod {

void closeDialog(Editor& editor) {
    editor.library.borrowed.reset();
    std::string covered = coveredDialog(editor);
    if (!covered.empty()) editor.view.dialog = DialogState{covered, "{}"};
    else editor.view.dialog.reset();
}

}  // namespace marzipod
