/*
 * Turns the bridge's named commands for the editor's frame into calls on the editor, and answers
 * each with JSON. Every command reads its arguments from CommandArgs by name and calls one
 * function of the shell, sidebar, editor-command or document modules. It returns what that
 * function gives as JSON, or noResult when it gives nothing. Toolbar, menu bar and keyboard
 * actions all pass through runAction. runAction splits them into actions the editor performs at
 * once and actions whose name goes back to the page, and the answer says which happened.
 */
#include "shell_commands.hpp"

#include "editor_commands.hpp"
#include "shell_actions.hpp"
#include "shell_keys.hpp"
#include "shell_menu.hpp"
#include "shell_view.hpp"
#include "sidebar.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/editor.hpp"

namespace marzipod {

namespace {

// Runs an action of the toolbar, the menu bar or the keyboard: here when it
// is the editor's, else named for the page to carry out.
struct ActionDone {
    // True only when performAction ran here and reported success; it stays false for page actions
    // and when there is no action.
    bool done = false;
    // Set only for actions that pageAction assigns to the page; it carries the action's name so
    // the page can carry it out itself.
    std::optional<std::string> pageAction;
};
// An empty action, as from a blocked menu id or an unmatched key, leaves the editor untouched and
// gives done false with no pageAction.
ActionDone runAction(Editor& editor, std::optional<ShellAction> action, double dx = 0, double dy = 0) {
    ActionDone result;
    if (action) {
        if (pageAction(*action)) result.pageAction = std::string(actionName(*action));
        else result.done = performAction(editor, *action, dx, dy);
    }
    return result;
}

// {done, pageAction}
std::string actionAnswer(const ActionDone& action) {
    return record({{"done", toJson(action.done)}, {"pageAction", toJson(action.pageAction)}});
}

// Only the three listed kinds are accepted; any other text throws CommandError instead of falling
// back to some question.
Question questionArg(const CommandArgs& args) {
    std::string kind = args.text("kind");
    if (kind == "discard") return Question::Discard;
    if (kind == "quit") return Question::Quit;
    if (kind == "tutorial") return Question::Tutorial;
    throw CommandError("question needs \"kind\" as discard, quit or tutorial.");
}

}  // namespace

// The arguments are ignored; the answer is the whole frame as shellViewJson builds it.
std::string shellViewCommand(Editor& editor, const CommandArgs&) {
    return shellViewJson(editor);
}

std::string actionCommand(Editor& editor, const CommandArgs& args) {
    // An unknown name is an error here, whereas menuCommand turns an unknown id into an answer
    // that did nothing.
    auto action = actionFromName(args.text("name"));
    if (!action) throw CommandError("There is no action called \"" + args.text("name") + "\".");
    // A missing dx or dy counts as 0, so only actions that take a step need them.
    return actionAnswer(runAction(editor, action, args.optionalNumber("dx").value_or(0), args.optionalNumber("dy").value_or(0)));
}

std::string pressKeyCommand(Editor& editor, const CommandArgs& args) {
    // Only code is required; a missing key becomes empty text, and a missing modifier counts as
    // not held.
    KeyPress key{args.text("code"), args.optionalText("key").value_or(""), args.optionalFlag("command").value_or(false),
                 args.optionalFlag("shift").value_or(false), args.optionalFlag("alt").value_or(false)};
    // Starts from what the editor's state knows (dialog, play, path, tab, selected row, grid
    // size), then adds what only the page knows.
    KeySituation situation = situationOf(editor);
    situation.typing = args.optionalFlag("typing").value_or(false);
    situation.popoverOpen = args.optionalFlag("popoverOpen").value_or(false);
    situation.keyPickerListening = args.optionalFlag("keyPickerListening").value_or(false);
    // The page's flag is ORed in rather than replacing the editor's, so a dialog in the view still
    // counts when the page reports none.
    situation.dialogOpen = situation.dialogOpen || args.optionalFlag("dialogShowing").value_or(false);
    KeyAnswer answer = shortcutFor(key, situation);
    // A key that matched no applicable row, or matched while a game plays, has no action, so
    // nothing runs and done stays false.
    const ActionDone done = runAction(editor, answer.action, answer.dx, answer.dy);
    // handled and done are reported separately: during play a ⌘ key can be handled, losing its
    // browser default, yet run nothing.
    return record({{"handled", toJson(answer.handled)}, {"done", toJson(done.done)}, {"pageAction", toJson(done.pageAction)}});
}

std::string menuCommand(Editor& editor, const CommandArgs& args) {
    // Whether a game plays decides which menu ids still act; a blocked or unknown id gives no
    // action and an answer with done false.
    return actionAnswer(runAction(editor, menuAction(args.text("id"), editor.view.play.has_value())));
}

std::string chooseLevelCommand(Editor& editor, const CommandArgs& args) {
    chooseLevel(editor, args.text("frameId"));
    return noResult();
}

std::string newLevelCommand(Editor& editor, const CommandArgs& args) {
    // Returns the new level's id as JSON; when firstPerson is left out, a flat level is added.
    return toJson(addLevelFromSidebar(editor, args.optionalFlag("firstPerson").value_or(false)));
}

std::string chooseObjectRowCommand(Editor& editor, const CommandArgs& args) {
    chooseObjectRow(editor, args.text("typeId"));
    return noResult();
}

std::string selectEveryCopyCommand(Editor& editor, const CommandArgs& args) {
    selectEveryCopy(editor, args.text("typeId"));
    return noResult();
}

std::string questionCommand(Editor& editor, const CommandArgs& args) {
    return toJson(questionBefore(editor, questionArg(args)));
}

std::string deleteObjectsCommand(Editor& editor, const CommandArgs&) {
    return toJson(deleteObjects(editor));
}

std::string duplicateObjectsCommand(Editor& editor, const CommandArgs&) {
    return toJson(duplicateObjects(editor));
}

std::string nudgeCommand(Editor& editor, const CommandArgs& args) {
    // Unlike the action command, dx and dy are read with number rather than optionalNumber, so
    // both must be given.
    return toJson(nudge(editor, args.number("dx"), args.number("dy")));
}

std::string selectAllCommand(Editor& editor, const CommandArgs&) {
    return toJson(selectAll(editor));
}

std::string deleteEventRowCommand(Editor& editor, const CommandArgs&) {
    return toJson(deleteEventRow(editor));
}

std::string duplicateEventRowCommand(Editor& editor, const CommandArgs&) {
    return toJson(duplicateEventRow(editor));
}

std::string copyCommand(Editor& editor, const CommandArgs&) {
    return toJson(copySelection(editor));
}

std::string cutCommand(Editor& editor, const CommandArgs&) {
    return toJson(cutSelection(editor));
}

std::string pasteCommand(Editor& editor, const CommandArgs&) {
    return toJson(paste(editor));
}

}  // namespace marzipod
