/*
 * Answers the page's dialog messages with native boxes. received checks the sender and the
 * request, wraps the WebKit reply in a heap PendingReply, and hands it to a file chooser or a
 * yes/no box, or under automation answers at once from the scripted answers. Every page path ends
 * in PendingReply::send, which returns the JSON value and frees the reply. askFromWorker reaches
 * the same yes/no box from another thread: it posts askOnMainThread to the default main context
 * and blocks until the answer is stored.
 */
#include "host/native_dialogs.hpp"

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "host/editor_page.hpp"
#include "host/editor_window.hpp"
#include "host/program.hpp"
#include "model/json_out.hpp"

namespace marzipod::host {

namespace {

// One row of the file type table: the id the page sends as fileType, and the filter's shown name
// and glob pattern.
struct FileTypeRow {
    std::string_view id;
    const char* name;
    const char* pattern;
};

// The kinds of file the page opens and saves, as the dialogs' filters name them.
constexpr std::array fileTypes{
    FileTypeRow{"game", "Marzipod game", "*.marzipod"},
    FileTypeRow{"page", "Web page", "*.html"},
};

// What received needs for every message on the channel; made by connectNativeDialogs and freed
// when its signal handler goes.
struct Dialogs {
    Program* program;
    GtkWindow* window;
    WebKitWebView* view;
};

// A dialog's reply on its way: kept until the user answers.
struct PendingReply {
    WebKitScriptMessageReply* reply;
    JSCContext* context;

    // Releases the reply and context references taken in received, then the object itself, so each
    // PendingReply must be made with new and sent exactly once; nothing may touch it afterwards.
    void send(const std::string& json) {
        JSCValue* value = jsc_value_new_from_json(context, json.c_str());
        webkit_script_message_reply_return_value(reply, value);
        g_object_unref(value);
        webkit_script_message_reply_unref(reply);
        g_object_unref(context);
        delete this;
    }
};

// A string member of the request, or an empty string when it is missing or not a string; the
// length comes from rapidjson, so an embedded NUL does not cut the text.
std::string textMember(const rapidjson::Value& request, const char* name) {
    auto member = request.FindMember(name);
    if (member == request.MemberEnd() || !member->value.IsString()) return {};
    return {member->value.GetString(), member->value.GetStringLength()};
}

// The literal null when no path came back, otherwise the path as a quoted JSON string.
std::string pathJson(const char* path) {
    if (!path) return "null";
    std::string json;
    appendJsonString(json, path);
    return json;
}

// A new filter for the row with this id, or nullptr for an id not in the table, such as the empty
// fileType of a request without one; the chooser then gets no filter.
GtkFileFilter* filterFor(std::string_view id) {
    for (const FileTypeRow& row : fileTypes) {
        if (row.id != id) continue;
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, row.name);
        gtk_file_filter_add_pattern(filter, row.pattern);
        return filter;
    }
    return nullptr;
}

void fileChosen(GtkNativeDialog* dialog, gint response, gpointer data) {
    // Only Accept yields a path; cancelling or closing the chooser sends null.
    char* path = response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)) : nullptr;
    static_cast<PendingReply*>(data)->send(pathJson(path));
    g_free(path);
    // Drops the reference made in chooseFile, after the filename has been read from it.
    g_object_unref(dialog);
}

void chooseFile(const Dialogs& dialogs, bool saving, const std::string& suggestedName, const std::string& fileType,
                PendingReply* reply) {
    GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
        saving ? "Save" : "Open", dialogs.window, saving ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
        saving ? "_Save" : "_Open", "_Cancel");
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    // Opening always filters for games; saving uses the page's fileType, so saving as "page"
    // offers *.html.
    if (GtkFileFilter* filter = filterFor(saving ? fileType : "game")) gtk_file_chooser_add_filter(chooser, filter);
    if (saving) {
        // GTK asks before replacing an existing file, so the page gets a save path only once the
        // user has agreed to overwrite it.
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        gtk_file_chooser_set_current_name(chooser, suggestedName.c_str());
    }
    // The pending reply rides along as the signal's data; fileChosen sends and frees it.
    g_signal_connect(dialog, "response", G_CALLBACK(fileChosen), reply);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

// Where the yes/no box's answer goes.
struct QuestionAnswer {
    void (*answered)(bool yes, gpointer data);
    gpointer data;
};

void questionAnswered(GtkDialog* dialog, gint response, gpointer data) {
    auto* answer = static_cast<QuestionAnswer*>(data);
    // The box goes first, then the answer is passed on; any response but Yes, closing the box
    // included, counts as No.
    gtk_widget_destroy(GTK_WIDGET(dialog));
    answer->answered(response == GTK_RESPONSE_YES, answer->data);
    delete answer;
}

void askYesOrNo(GtkWindow* window, const std::string& question, QuestionAnswer answer) {
    GtkWidget* dialog = gtk_message_dialog_new(window, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                               GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", question.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), "Marzipod");
    gtk_dialog_add_buttons(GTK_DIALOG(dialog), "No", GTK_RESPONSE_NO, "Yes", GTK_RESPONSE_YES, nullptr);
    // Every question is about throwing work away: Enter keeps it.
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_NO);
    // Copied to the heap because the caller's value is gone by the time the box is answered;
    // questionAnswered frees it.
    g_signal_connect(dialog, "response", G_CALLBACK(questionAnswered), new QuestionAnswer(answer));
    gtk_widget_show(dialog);
}

// Adapts the yes/no box to a page request: the reply is the JSON literal true or false.
void pageQuestionAnswered(bool yes, gpointer data) { static_cast<PendingReply*>(data)->send(yes ? "true" : "false"); }

// A question from a worker thread, waiting for its answer.
struct WorkerQuestion {
    Program* program;
    std::string question;
    // lock and answeredCondition guard yes, which stays empty until the main thread answers.
    std::mutex lock;
    std::condition_variable answeredCondition;
    std::optional<bool> yes;

    void answer(bool given) {
        std::lock_guard held(lock);
        // Set under the lock before notifying; with the predicate wait in askFromWorker, the
        // worker cannot miss the answer or wake to an empty one.
        yes = given;
        answeredCondition.notify_one();
    }
};

gboolean askOnMainThread(gpointer data) {
    auto* asking = static_cast<WorkerQuestion*>(data);
    Program& program = *asking->program;
    if (program.automation.on) {
        // Under automation the question takes the same request shape the page sends, and only the
        // scripted reply true means Yes.
        std::string request = R"({"dialog":"confirm","question":)";
        appendJsonString(request, asking->question);
        request += '}';
        asking->answer(scriptedAnswer(program.automation, "confirm", request) == "true");
    } else {
        // With no window yet the box has no parent. asking stays valid while the box is open
        // because its worker is still blocked waiting.
        askYesOrNo(program.window ? program.window->window : nullptr, asking->question,
                   {[](bool yes, gpointer data) { static_cast<WorkerQuestion*>(data)->answer(yes); }, asking});
    }
    // Runs once.
    return G_SOURCE_REMOVE;
}

gboolean received(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
    auto* dialogs = static_cast<Dialogs*>(data);
    // Messages from anything but the editor page get an error and no dialog.
    if (!showsEditorPage(dialogs->view)) {
        webkit_script_message_reply_return_error_message(reply, "only the editor page may ask Marzipod");
        return TRUE;
    }
    char* json = jsc_value_to_json(message, 0);
    // A message that cannot become JSON is treated as null, which fails the object check below and
    // is refused as an unknown dialog with an empty name.
    std::string requestJson = json ? json : "null";
    g_free(json);
    rapidjson::Document request;
    request.Parse(requestJson.c_str());
    std::string kind = request.IsObject() ? textMember(request, "dialog") : "";
    if (kind != "open" && kind != "save" && kind != "confirm") {
        webkit_script_message_reply_return_error_message(reply, ("unknown dialog \"" + kind + "\"").c_str());
        return TRUE;
    }
    // The reply and the JS context are referenced so they outlive this handler until
    // PendingReply::send releases them.
    auto* pending = new PendingReply{webkit_script_message_reply_ref(reply),
                                     JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)))};
    const Automation& automation = dialogs->program->automation;
    if (automation.on) {
        // No box under automation: the scripted answer for this kind, given the raw request, goes
        // back as it is.
        pending->send(scriptedAnswer(automation, kind, requestJson));
    } else if (kind == "confirm") {
        askYesOrNo(dialogs->window, textMember(request, "question"), {pageQuestionAnswered, pending});
    } else {
        chooseFile(*dialogs, kind == "save", textMember(request, "suggestedName"), textMember(request, "fileType"),
                   pending);
    }
    // TRUE tells WebKit the reply is handled, now or later through the pending reply.
    return TRUE;
}

}  // namespace

bool askFromWorker(Program& program, const std::string& question) {
    // asking lives on this thread's stack; the main thread may use it because this function does
    // not return until yes is set.
    WorkerQuestion asking{&program, question, {}, {}, {}};
    g_main_context_invoke(nullptr, askOnMainThread, &asking);
    std::unique_lock held(asking.lock);
    // The predicate rechecks yes after each wakeup, so a spurious wake and an answer given before
    // the wait starts are both handled.
    asking.answeredCondition.wait(held, [&asking] { return asking.yes.has_value(); });
    return *asking.yes;
}

void connectNativeDialogs(Program& program, GtkWindow* window, WebKitWebView* view, WebKitUserContentManager* content) {
    // Registers the channel in the default script world with replies; its messages arrive on the
    // detailed signal below, whose detail matches dialogChannelName.
    webkit_user_content_manager_register_script_message_handler_with_reply(content, dialogChannelName, nullptr);
    auto* dialogs = new Dialogs{&program, window, view};
    // The destroy notifier frees the Dialogs record when the handler is disconnected.
    g_signal_connect_data(content, "script-message-with-reply-received::marzipodDialog", G_CALLBACK(received), dialogs,
                          [](gpointer data, GClosure*) { delete static_cast<Dialogs*>(data); }, GConnectFlags(0));
}

}  // namespace marzipod::host
