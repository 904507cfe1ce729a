/*
 * Command handlers for the page bridge: each reads named arguments, calls the document, store or
 * view functions and answers JSON. Commands that only act answer noResult(); the others answer
 * toJson of a value or a small record. Arguments that are present but wrong raise CommandError
 * with a message naming the command and the words it accepts.
 */
#include "document_commands.hpp"

#include "current_level.hpp"
#include "document_lifecycle.hpp"
#include "document_store.hpp"
#include "json_lookup.hpp"
#include "same_value.hpp"
#include "undo_history.hpp"
#include "view_state.hpp"
#include "view_state_json.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/dialogs/close_dialog.hpp"
#include "editor/core/editor.hpp"
#include "model/game_size.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// A missing argument gives `fallback`; a word that names no tab raises CommandError listing
// storyboard, frame, events and picture.
EditorTab tabArg(const CommandArgs& args, std::string_view name, EditorTab fallback) {
    auto word = args.optionalText(name);
    if (!word) return fallback;
    if (auto tab = tabFromName(*word)) return *tab;
    throw CommandError(std::string(args.command()) + " needs \"" + std::string(name) +
                       "\" as one of storyboard, frame, events, picture.");
}

}  // namespace

std::string undoCommand(Editor& editor, const CommandArgs&) {
    undo(editor.store);
    return noResult();
}

std::string redoCommand(Editor& editor, const CommandArgs&) {
    redo(editor.store);
    return noResult();
}

std::string sealEditCommand(Editor& editor, const CommandArgs&) {
    sealEdit(editor.store);
    return noResult();
}

std::string newGameCommand(Editor& editor, const CommandArgs&) {
    newGame(editor);
    return noResult();
}

std::string openGameFromTextCommand(Editor& editor, const CommandArgs& args) {
    // True when the game opened; on failure openGameFromText has already shown the failure.
    return toJson(openGameFromText(editor, args.text("text"), args.text("fileName"), args.optionalText("handle")));
}

std::string openHandedGameCommand(Editor& editor, const CommandArgs& args) {
    return toJson(openHandedGame(editor, args.text("fileName"), args.optionalText("handle")));
}

// A size of zero, below zero or NaN goes to gameSizeProblem as 0, since only sizes above zero are
// cast.
std::string gameFileProblemCommand(Editor&, const CommandArgs& args) {
    const double size = args.number("size");
    return toJson(gameSizeProblem(size > 0 ? static_cast<std::uint64_t>(size) : 0));
}

std::string openFailedCommand(Editor& editor, const CommandArgs& args) {
    // Without a file name the failure is shown with an empty one.
    openFailed(editor, args.text("error"), args.optionalText("fileName").value_or(""));
    return noResult();
}

std::string saveTextCommand(Editor& editor, const CommandArgs&) {
    // saveText throws EditError when the written game would not read back, so no text is answered
    // then.
    return record({{"text", toJson(saveText(editor))}, {"suggestedName", toJson(suggestedFileName(editor))}});
}

std::string saveSucceededCommand(Editor& editor, const CommandArgs& args) {
    saveSucceeded(editor, args.text("fileName"), args.optionalText("handle"));
    return noResult();
}

std::string saveFailedCommand(Editor& editor, const CommandArgs& args) {
    saveFailed(editor, args.text("error"));
    return noResult();
}

std::string autosaveTextCommand(Editor& editor, const CommandArgs& args) {
    // `at` is the time in milliseconds; the answer is null when the game has no unsaved changes.
    return toJson(autosaveText(editor, args.number("at")));
}

std::string peekAutosaveCommand(Editor&, const CommandArgs& args) {
    // No result when the stored text is not a JSON object; a missing name or time gives the
    // defaults.
    auto info = peekAutosave(args.text("text"));
    if (!info) return noResult();
    JsonOut out(false);
    out.beginObject();
    out.member("name", info->name);
    out.member("at", info->at);
    out.endObject();
    return out.take();
}

std::string recoverAutosaveCommand(Editor& editor, const CommandArgs& args) {
    return toJson(recoverAutosave(editor, args.text("text"), args.optionalText("handle")));
}

std::string unsavedQuestionCommand(Editor& editor, const CommandArgs&) { return unsavedQuestionJson(editor); }

std::string safetyCopyFailedCommand(Editor& editor, const CommandArgs&) {
    safetyCopyFailed(editor);
    return noResult();
}

std::string selectFrameCommand(Editor& editor, const CommandArgs& args) {
    // Without "view" the level opens on the Frame tab.
    selectFrame(editor.view, args.text("frameId"), tabArg(args, "view", EditorTab::Frame));
    return noResult();
}

std::string editPicturesCommand(Editor& editor, const CommandArgs& args) {
    // Answers what editPictures returns for the given type.
    return toJson(editPictures(editor.view, editor.store.project, args.text("typeId")));
}

std::string setViewCommand(Editor& editor, const CommandArgs& args) {
    setViewFields(editor.view, args);
    return noResult();
}

std::string requestViewCommand(Editor& editor, const CommandArgs& args) {
    auto kind = zoomRequestFromName(args.text("kind"));
    if (!kind) throw CommandError("requestView needs \"kind\" as in, out or fit.");
    // The number grows by one with each request, from 1, so two "in" requests in a row (n 1, then
    // 2) are still two requests.
    std::int64_t n = editor.view.viewRequest ? editor.view.viewRequest->n + 1 : 1;
    editor.view.viewRequest = ViewRequest{*kind, n};
    return noResult();
}

std::string openDialogCommand(Editor& editor, const CommandArgs& args) {
    // Fields default to "{}"; only the first character is checked to be '{', and the text is
    // stored as is.
    std::string fields = args.optionalJson("fields").value_or("{}");
    if (fields.empty() || fields.front() != '{') throw CommandError("openDialog needs \"fields\" as a record.");
    editor.view.dialog = DialogState{args.text("kind"), fields};
    return noResult();
}

std::string closeDialogCommand(Editor& editor, const CommandArgs&) {
    closeDialog(editor);
    return noResult();
}

std::string showToastCommand(Editor& editor, const CommandArgs& args) {
    showToast(editor.view, args.text("message"));
    return noResult();
}

}  // namespace marzipod
