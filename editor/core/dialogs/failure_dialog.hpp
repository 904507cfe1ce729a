#pragma once
// A save or an open that failed: a dialog that names the file, says in plain
// words what went wrong and what to do, and keeps the system's own reason as
// a second line. A failed save offers "Save somewhere else…".

#include <string>
#include <string_view>

#include "editor/core/editor.hpp"

namespace marzipod {

enum class FailedStep { Save, Open };

// The plain words for a reason the system or the browser gave.
std::string_view plainFailureWords(FailedStep step, std::string_view reason);

// Opens the dialog ("saveFailed" or "openFailed") over whatever was open; a
// welcome dialog comes back when it is closed (close_dialog.hpp).
void showFailure(Editor& editor, FailedStep step, std::string_view fileName, std::string_view reason);
// The welcome or samples dialog a failure dialog covers, or "".
std::string coveredDialog(const Editor& editor);

// {"heading", "words", "reason", "retry": "Save somewhere else…" | null, "close"}
std::string failureDialogJson(const Editor& editor);

}  // namespace marzipod
