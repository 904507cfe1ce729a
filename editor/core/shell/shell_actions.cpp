/*
 * Maps each shell action to the name the page and menu bar use, and to whether the page must carry
 * it out, through one table of rows. performAction carries out the rest by calling editor
 * commands, opening dialogs or changing the view, and returns whether there was anything to act
 * on. Actions the page handles return false here. Name lookups scan the table linearly in both
 * directions.
 */
#include "shell_actions.hpp"

#include <array>

#include "editor/core/check/check_panel.hpp"
#include "editor_commands.hpp"
#include "editor/core/dialogs/close_dialog.hpp"

namespace marzipod {

namespace {

// page is true for the actions that performAction leaves to the page.
struct ActionRow {
    ShellAction action;
    std::string_view name;
    bool page;
};

// Names are the menu bar's ids where the menu bar has the action.
constexpr std::array actionRows{
    ActionRow{ShellAction::NewGame, "new", true},
    ActionRow{ShellAction::Open, "open", true},
    ActionRow{ShellAction::Save, "save", true},
    ActionRow{ShellAction::SaveAs, "saveAs", true},
    ActionRow{ShellAction::Learn, "learn", true},
    ActionRow{ShellAction::Quit, "quit", true},
    ActionRow{ShellAction::Share, "export", false},
    ActionRow{ShellAction::PlayLevel, "runFrame", false},
    ActionRow{ShellAction::PlayGame, "runGame", false},
    ActionRow{ShellAction::CheckGame, "checkGame", false},
    ActionRow{ShellAction::StopGame, "stop", false},
    ActionRow{ShellAction::CancelPath, "cancelPath", false},
    ActionRow{ShellAction::CloseDialog, "closeDialog", false},
    ActionRow{ShellAction::ClosePopover, "closePopover", true},
    ActionRow{ShellAction::ShowStoryboard, "storyboard", false},
    ActionRow{ShellAction::ShowFrame, "frame", false},
    ActionRow{ShellAction::ShowEvents, "events", false},
    ActionRow{ShellAction::ZoomIn, "zoomIn", false},
    ActionRow{ShellAction::ZoomOut, "zoomOut", false},
    ActionRow{ShellAction::ZoomFit, "zoomFit", false},
    ActionRow{ShellAction::Undo, "undo", false},
    ActionRow{ShellAction::Redo, "redo", false},
    ActionRow{ShellAction::Duplicate, "duplicate", false},
    ActionRow{ShellAction::Copy, "copy", false},
    ActionRow{ShellAction::Cut, "cut", false},
    ActionRow{ShellAction::Paste, "paste", false},
    ActionRow{ShellAction::SelectAll, "selectAll", false},
    ActionRow{ShellAction::DeleteRow, "deleteRow", false},
    ActionRow{ShellAction::DeleteObjects, "deleteObjects", false},
    ActionRow{ShellAction::Nudge, "nudge", false},
    ActionRow{ShellAction::Samples, "example", false},
    ActionRow{ShellAction::Help, "howItWorks", false},
    ActionRow{ShellAction::Library, "library", false},
    ActionRow{ShellAction::ModeSimple, "modeSimple", false},
    ActionRow{ShellAction::ModeAdvanced, "modeAdvanced", false},
    ActionRow{ShellAction::ModeExpert, "modeExpert", false},
};

const ActionRow& rowOf(ShellAction action) {
    for (const ActionRow& row : actionRows)
        if (row.action == action) return row;
    // The fallback would give the first row's name and page flag.
    return actionRows.front();  // every action has a row
}

// Each request carries a counter one above the last, so a repeated identical zoom still reads as a
// new request. The first is 1, then 2, and so on.
void zoom(Editor& editor, ZoomRequest kind) {
    editor.view.tab = EditorTab::Frame;
    std::int64_t n = editor.view.viewRequest ? editor.view.viewRequest->n + 1 : 1;
    editor.view.viewRequest = ViewRequest{kind, n};
}

bool openDialog(Editor& editor, const char* kind) {
    // Replaces whatever dialog was open, since the view holds one, and gives the new one "{}" as
    // its second field.
    editor.view.dialog = DialogState{kind, "{}"};
    return true;
}

bool showTab(Editor& editor, EditorTab tab) {
    editor.view.tab = tab;
    return true;
}

}  // namespace

std::string_view actionName(ShellAction action) { return rowOf(action).name; }

// Names must match exactly. An unknown name gives nullopt.
std::optional<ShellAction> actionFromName(std::string_view name) {
    for (const ActionRow& row : actionRows)
        if (row.name == name) return row.action;
    return std::nullopt;
}

bool pageAction(ShellAction action) { return rowOf(action).page; }

bool performAction(Editor& editor, ShellAction action, double dx, double dy) {
    ViewState& view = editor.view;
    switch (action) {
        case ShellAction::Share: return openDialog(editor, "export");
        case ShellAction::Samples: return openDialog(editor, "samples");
        case ShellAction::Help: return openDialog(editor, "help");
        case ShellAction::Library: return openDialog(editor, "library");
        case ShellAction::PlayLevel:
            // Plays the level currently shown, while PlayGame always starts from frame 0.
            return startPlay(view, static_cast<std::int64_t>(currentFrameIndex(view, editor.store.project)));
        case ShellAction::PlayGame: return startPlay(view, 0);
        case ShellAction::CheckGame:
            // A check cannot start while the game is playing.
            if (view.play) return false;
            startCheck(editor);
            return true;
        case ShellAction::StopGame: {
            // Reports whether something was playing before the reset. Stopping when nothing plays
            // returns false.
            bool playing = view.play.has_value();
            view.play.reset();
            return playing;
        }
        case ShellAction::CancelPath: {
            bool drawing = view.pathDrawingInstanceId.has_value();
            view.pathDrawingInstanceId.reset();
            return drawing;
        }
        case ShellAction::CloseDialog: {
            bool open = view.dialog.has_value();
            closeDialog(editor);
            return open;
        }
        case ShellAction::ShowStoryboard: return showTab(editor, EditorTab::Storyboard);
        case ShellAction::ShowFrame: return showTab(editor, EditorTab::Frame);
        case ShellAction::ShowEvents: return showTab(editor, EditorTab::Events);
        case ShellAction::ZoomIn: zoom(editor, ZoomRequest::In); return true;
        case ShellAction::ZoomOut: zoom(editor, ZoomRequest::Out); return true;
        case ShellAction::ZoomFit: zoom(editor, ZoomRequest::Fit); return true;
        case ShellAction::Undo: {
            // The label is read before undoing, so the result says whether there was a step to
            // undo.
            bool possible = undoLabel(editor.store).has_value();
            undo(editor.store);
            return possible;
        }
        case ShellAction::Redo: {
            bool possible = redoLabel(editor.store).has_value();
            redo(editor.store);
            return possible;
        }
        case ShellAction::Duplicate:
            // On the events tab the selected row is duplicated. Otherwise the objects are, which
            // still needs the frame tab and a selection.
            return view.tab == EditorTab::Events ? duplicateEventRow(editor) : duplicateObjects(editor);
        case ShellAction::Copy: return copySelection(editor);
        case ShellAction::Cut: return cutSelection(editor);
        case ShellAction::Paste: return paste(editor);
        case ShellAction::SelectAll: return selectAll(editor);
        case ShellAction::DeleteRow: return deleteEventRow(editor);
        case ShellAction::DeleteObjects: return deleteObjects(editor);
        case ShellAction::Nudge: return nudge(editor, dx, dy);
        case ShellAction::ModeSimple: view.mode = CatalogueMode::Simple; return true;
        case ShellAction::ModeAdvanced: view.mode = CatalogueMode::Advanced; return true;
        case ShellAction::ModeExpert: view.mode = CatalogueMode::Expert; return true;
        case ShellAction::NewGame:
        case ShellAction::Open:
        case ShellAction::Save:
        case ShellAction::SaveAs:
        case ShellAction::Learn:
        case ShellAction::Quit:
        // These run on the page, so here they do nothing.
        case ShellAction::ClosePopover: return false;  // the page's
    }
    // Reached only for a value outside the enum.
    return false;
}

}  // namespace marzipod
