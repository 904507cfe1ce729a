/*
 * Bridge handlers for the welcome, help, share and failure dialogs. Each one reads its named
 * arguments through CommandArgs, calls the dialog's own function, and returns JSON text, or
 * noResult() when there is nothing to return.
 */
#include "dialog_commands.hpp"

#include "help_topics.hpp"
#include "failure_dialog.hpp"
#include "share_dialog.hpp"
#include "welcome_dialog.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/editor.hpp"

namespace marzipod {

std::string sampleListCommand(Editor&, const CommandArgs&) {
    return sampleListJson();
}

std::string welcomeTextsCommand(Editor&, const CommandArgs&) {
    return welcomeTextsJson();
}

std::string helpTopicsCommand(Editor&, const CommandArgs&) {
    return helpTopicsJson();
}

std::string openSampleCommand(Editor& editor, const CommandArgs& args) {
    return toJson(openSample(editor, args.text("sampleId")));
}

std::string setPlayerScriptCommand(Editor& editor, const CommandArgs& args) {
    editor.playerScript = args.text("text");
    return noResult();
}

std::string failureDialogCommand(Editor& editor, const CommandArgs&) { return failureDialogJson(editor); }

std::string shareDialogCommand(Editor& editor, const CommandArgs& args) {
    auto title = args.optionalText("title");
    // A missing or null "title" passes nullptr, which lets shareDialogJson tell "no title given"
    // apart from an empty title.
    return shareDialogJson(editor, title ? &*title : nullptr);
}

std::string sharedPageCommand(Editor& editor, const CommandArgs& args) {
    // If "title" is missing, text() throws while the argument is evaluated, before
    // nameGameForSharing runs, so nothing changes.
    nameGameForSharing(editor, args.text("title"));
    SharedPage page = sharedPage(editor, args.text("title"));
    // The HTML and the file name are each passed through toJson before record() puts them in the
    // result.
    return record({{"html", toJson(page.html)}, {"fileName", toJson(page.fileName)}});
}

std::string shareSucceededCommand(Editor& editor, const CommandArgs& args) {
    shareSucceeded(editor, args.text("fileName"));
    return noResult();
}

std::string sharePlayFailedCommand(Editor& editor, const CommandArgs&) {
    sharePlayFailed(editor);
    return noResult();
}

std::string shareFailedCommand(Editor& editor, const CommandArgs& args) {
    shareFailed(editor, args.text("error"));
    return noResult();
}

}  // namespace marzipod
