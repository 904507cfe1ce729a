#pragma once
// The editor's window-wide keyboard shortcuts as a table: a key chord and the
// situation it is pressed in give the action it runs.

#include <optional>
#include <string>

#include "shell_actions.hpp"
#include "editor/core/document/view_state.hpp"

namespace marzipod {

// A key as the browser reports it: `code` is the physical key ("KeyZ",
// "Digit1", "Equal"), `key` the character it types ("+", "_"); `command`
// is the Command key or the Control key.
struct KeyPress {
    std::string code;
    std::string key;
    bool command = false;
    bool shift = false;
    bool alt = false;
};

// What the key lands in.
struct KeySituation {
    bool typing = false;              // a text field, text area, list box or editable text has the focus
    bool dialogOpen = false;          // a dialog is open (the view's or one the page shows)
    bool popoverOpen = false;
    bool keyPickerListening = false;  // a key picker waits for the key to choose
    bool playing = false;
    bool drawingPath = false;
    EditorTab tab = EditorTab::Frame;
    bool rowSelected = false;
    double gridSize = 16;             // Shift+arrow nudges by one square of it
};

// The shortcut's answer: `handled` keys lose their browser default (⌘R must
// not reload the page, ⌘S must not open the browser's own save).
struct KeyAnswer {
    bool handled = false;
    std::optional<ShellAction> action;
    double dx = 0, dy = 0;  // a nudge's step
};

KeyAnswer shortcutFor(const KeyPress& key, const KeySituation& situation);

// The situation as far as the editor's state knows it; the page adds what
// only the page knows (focus, popovers, key pickers, dialogs it shows itself).
KeySituation situationOf(const Editor& editor);

}  // namespace marzipod
