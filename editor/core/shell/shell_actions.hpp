#pragma once
// What the editor's toolbar, menu bar and keyboard ask for, by name. Most
// actions are carried out here at once; the ones that need the host (a file
// picker, a yes/no question, quitting) go back to the page, which runs them
// and reports the outcome through the document lifecycle.

#include <optional>
#include <string_view>

#include "editor/core/editor.hpp"

namespace marzipod {

enum class ShellAction {
    // Carried out by the page: they ask the host something first.
    NewGame, Open, Save, SaveAs, Learn, Quit,
    // Carried out here.
    Share, PlayLevel, PlayGame, CheckGame, StopGame, CancelPath, CloseDialog, ClosePopover,
    ShowStoryboard, ShowFrame, ShowEvents, ZoomIn, ZoomOut, ZoomFit,
    Undo, Redo, Duplicate, Copy, Cut, Paste, SelectAll, DeleteRow, DeleteObjects, Nudge,
    Samples, Help, Library, ModeSimple, ModeAdvanced, ModeExpert,
};

// The action's name as the page and the menu bar know it ("save", "runFrame" …).
std::string_view actionName(ShellAction action);
std::optional<ShellAction> actionFromName(std::string_view name);
// Whether the page must carry the action out (it needs the host).
bool pageAction(ShellAction action);

// Carries out an action that is not the page's; `dx`, `dy` are a nudge's step.
// Returns false when the action had nothing to act on.
bool performAction(Editor& editor, ShellAction action, double dx = 0, double dy = 0);

}  // namespace marzipod
