#include "shell_keys.hpp"

#include <array>
#include <string_view>

namespace marzipod {

namespace {

// When a shortcut applies.
enum class When {
    Always,
    Free,          // not typing, no dialog open
    FreeOnLevel,   // ... and the Level tab shows
    FreeOnLevelOrEvents,
    FreeOnEventsWithRow,
};

enum class Shift { Up, Down, Either };

struct ShortcutRow {
    std::string_view code;  // physical key; "" to match by `key` only
    std::string_view key;   // typed character; "" to match by `code` only
    bool command;
    Shift shift;
    When when;
    ShellAction action;
    double dx = 0, dy = 0;
    bool byGrid = false;  // the step is one square of the level's grid, else one pixel
};

// Escape and the situations it ends are in escapeFor below; every other
// shortcut is a row, in the order they are tried.
constexpr std::array shortcuts{
    ShortcutRow{"KeyZ", "", true, Shift::Up, When::Free, ShellAction::Undo},
    ShortcutRow{"KeyZ", "", true, Shift::Down, When::Free, ShellAction::Redo},
    ShortcutRow{"KeyS", "", true, Shift::Up, When::Always, ShellAction::Save},
    ShortcutRow{"KeyS", "", true, Shift::Down, When::Always, ShellAction::SaveAs},
    ShortcutRow{"KeyO", "", true, Shift::Either, When::Always, ShellAction::Open},
    ShortcutRow{"KeyN", "", true, Shift::Either, When::Always, ShellAction::NewGame},
    ShortcutRow{"KeyE", "", true, Shift::Either, When::Always, ShellAction::Share},
    ShortcutRow{"KeyR", "", true, Shift::Up, When::Always, ShellAction::PlayLevel},
    ShortcutRow{"KeyR", "", true, Shift::Down, When::Always, ShellAction::PlayGame},
    ShortcutRow{"Digit1", "", true, Shift::Either, When::Always, ShellAction::ShowStoryboard},
    ShortcutRow{"Digit2", "", true, Shift::Either, When::Always, ShellAction::ShowFrame},
    ShortcutRow{"Digit3", "", true, Shift::Either, When::Always, ShellAction::ShowEvents},
    ShortcutRow{"Equal", "=", true, Shift::Either, When::FreeOnLevel, ShellAction::ZoomIn},
    ShortcutRow{"", "+", true, Shift::Either, When::FreeOnLevel, ShellAction::ZoomIn},
    ShortcutRow{"NumpadAdd", "", true, Shift::Either, When::FreeOnLevel, ShellAction::ZoomIn},
    ShortcutRow{"Minus", "-", true, Shift::Either, When::FreeOnLevel, ShellAction::ZoomOut},
    ShortcutRow{"", "_", true, Shift::Either, When::FreeOnLevel, ShellAction::ZoomOut},
    ShortcutRow{"NumpadSubtract", "", true, Shift::Either, When::FreeOnLevel, ShellAction::ZoomOut},
    ShortcutRow{"Digit0", "0", true, Shift::Either, When::FreeOnLevel, ShellAction::ZoomFit},
    ShortcutRow{"Numpad0", "", true, Shift::Either, When::FreeOnLevel, ShellAction::ZoomFit},
    ShortcutRow{"KeyD", "", true, Shift::Either, When::Free, ShellAction::Duplicate},
    ShortcutRow{"KeyC", "", true, Shift::Either, When::FreeOnLevelOrEvents, ShellAction::Copy},
    ShortcutRow{"KeyX", "", true, Shift::Either, When::FreeOnLevelOrEvents, ShellAction::Cut},
    ShortcutRow{"KeyV", "", true, Shift::Either, When::FreeOnLevelOrEvents, ShellAction::Paste},
    ShortcutRow{"KeyA", "", true, Shift::Either, When::FreeOnLevel, ShellAction::SelectAll},
    ShortcutRow{"Backspace", "", false, Shift::Either, When::FreeOnEventsWithRow, ShellAction::DeleteRow},
    ShortcutRow{"Delete", "", false, Shift::Either, When::FreeOnEventsWithRow, ShellAction::DeleteRow},
    ShortcutRow{"Backspace", "", false, Shift::Either, When::FreeOnLevel, ShellAction::DeleteObjects},
    ShortcutRow{"Delete", "", false, Shift::Either, When::FreeOnLevel, ShellAction::DeleteObjects},
    ShortcutRow{"ArrowLeft", "", false, Shift::Up, When::FreeOnLevel, ShellAction::Nudge, -1, 0},
    ShortcutRow{"ArrowRight", "", false, Shift::Up, When::FreeOnLevel, ShellAction::Nudge, 1, 0},
    ShortcutRow{"ArrowUp", "", false, Shift::Up, When::FreeOnLevel, ShellAction::Nudge, 0, -1},
    ShortcutRow{"ArrowDown", "", false, Shift::Up, When::FreeOnLevel, ShellAction::Nudge, 0, 1},
    ShortcutRow{"ArrowLeft", "", false, Shift::Down, When::FreeOnLevel, ShellAction::Nudge, -1, 0, true},
    ShortcutRow{"ArrowRight", "", false, Shift::Down, When::FreeOnLevel, ShellAction::Nudge, 1, 0, true},
    ShortcutRow{"ArrowUp", "", false, Shift::Down, When::FreeOnLevel, ShellAction::Nudge, 0, -1, true},
    ShortcutRow{"ArrowDown", "", false, Shift::Down, When::FreeOnLevel, ShellAction::Nudge, 0, 1, true},
};

bool matches(const ShortcutRow& row, const KeyPress& key) {
    if (row.command != key.command || key.alt) return false;
    if (row.shift == Shift::Up && key.shift) return false;
    if (row.shift == Shift::Down && !key.shift) return false;
    return (!row.code.empty() && row.code == key.code) || (!row.key.empty() && row.key == key.key);
}

bool applies(When when, const KeySituation& s) {
    bool free = !s.typing && !s.dialogOpen && !s.popoverOpen;
    switch (when) {
        case When::Always: return true;
        case When::Free: return free;
        case When::FreeOnLevel: return free && s.tab == EditorTab::Frame;
        case When::FreeOnLevelOrEvents: return free && (s.tab == EditorTab::Frame || s.tab == EditorTab::Events);
        case When::FreeOnEventsWithRow: return free && s.tab == EditorTab::Events && s.rowSelected;
    }
    return false;
}

// Escape ends the innermost thing first: a listening key picker keeps the
// key for itself, then the popover, the dialog, the running game and the
// path being drawn close in that order.
KeyAnswer escapeFor(const KeySituation& s) {
    if (s.keyPickerListening) return {};
    if (s.popoverOpen) return {true, ShellAction::ClosePopover};
    if (s.dialogOpen) return {true, ShellAction::CloseDialog};
    if (s.playing) return {true, ShellAction::StopGame};
    if (s.drawingPath) return {true, ShellAction::CancelPath};
    return {};
}

}  // namespace

KeyAnswer shortcutFor(const KeyPress& key, const KeySituation& situation) {
    if (key.code == "Escape" || key.key == "Escape") return escapeFor(situation);
    for (const ShortcutRow& row : shortcuts) {
        if (!matches(row, key)) continue;
        // While a game plays its keys are the game's; a ⌘ shortcut still
        // loses its browser default (⌘R must not reload the editor) but does nothing.
        if (situation.playing) return KeyAnswer{row.command, std::nullopt};
        // Not here: ⌘Z in a text field, say, is the field's own undo.
        if (!applies(row.when, situation)) continue;
        const double step = row.byGrid ? situation.gridSize : 1;
        return KeyAnswer{true, row.action, row.dx * step, row.dy * step};
    }
    return {};
}

KeySituation situationOf(const Editor& editor) {
    KeySituation s;
    s.dialogOpen = editor.view.dialog.has_value();
    s.playing = editor.view.play.has_value();
    s.drawingPath = editor.view.pathDrawingInstanceId.has_value();
    s.tab = editor.view.tab;
    s.rowSelected = editor.view.selectedRowId.has_value();
    s.gridSize = static_cast<double>(editor.view.gridSize);
    return s;
}

}  // namespace marzipod
