/*
 * Answers the page's script messages on the "marzipodHost" handler. Each message is checked first:
 * the view must still show the editor page, and the command must be known. A main-thread command
 * runs at once and is answered immediately. Any other command runs in a GTask worker thread, and
 * workerDone answers on completion. A PendingCall carries the command, its reply and the
 * JavaScript context across the thread, holding references until workerDone drops them. The
 * Channel is owned by the signal connection and deleted when it goes.
 */
#include "host/call_channel.hpp"

#include <string>

#include "host/editor_page.hpp"
#include "host/program.hpp"

namespace marzipod::host {

namespace {

// Allocated in connectCallChannel and deleted only by the signal's destroy notify.
struct Channel {
    Program* program;
    WebKitWebView* view;
};

// One call on its way through a worker thread.
struct PendingCall {
    HostContext* commands;
    std::string name, arguments;
    // A reference taken in received, so the reply outlives the handler's return; released in
    // workerDone.
    WebKitScriptMessageReply* reply;
    // A reference taken in received and released in workerDone; the answer's value is built in
    // this context.
    JSCContext* context;
    // Filled by the worker thread and read only in workerDone, after the task has completed.
    CommandAnswer answer;
};

void sendAnswer(WebKitScriptMessageReply* reply, JSCContext* context, const CommandAnswer& answer) {
    if (!answer.ok) {
        webkit_script_message_reply_return_error_message(reply, answer.error.c_str());
        return;
    }
    JSCValue* result = jsc_value_new_from_json(context, answer.json.c_str());
    webkit_script_message_reply_return_value(reply, result);
    g_object_unref(result);
}

// Gives an empty string when the message is not an object or the property is not a string, so a
// missing "command" is rejected as an unknown command.
std::string textProperty(JSCValue* message, const char* name) {
    if (!jsc_value_is_object(message)) return {};
    JSCValue* value = jsc_value_object_get_property(message, name);
    std::string text;
    if (jsc_value_is_string(value)) {
        char* chars = jsc_value_to_string(value);
        text = chars;
        g_free(chars);
    }
    g_object_unref(value);
    return text;
}

// Anything but an object under "args" (missing, an array, a number) becomes "{}".
std::string argumentsOf(JSCValue* message) {
    if (!jsc_value_is_object(message)) return "{}";
    JSCValue* value = jsc_value_object_get_property(message, "args");
    std::string json = "{}";
    if (jsc_value_is_object(value)) {
        char* text = jsc_value_to_json(value, 0);
        if (text) json = text;
        g_free(text);
    }
    g_object_unref(value);
    return json;
}

// Runs on GLib's thread pool and touches only the PendingCall; the reply is sent from workerDone,
// not from here.
void runOnWorker(GTask* task, gpointer, gpointer data, GCancellable*) {
    auto* call = static_cast<PendingCall*>(data);
    call->answer = runHostCommand(*call->commands, call->name, call->arguments);
    g_task_return_boolean(task, TRUE);
}

// The GTask callback runs in the main context that was current when the task was made, so the
// reply is sent from there; afterwards every reference and the call itself are freed.
void workerDone(GObject*, GAsyncResult*, gpointer data) {
    auto* call = static_cast<PendingCall*>(data);
    sendAnswer(call->reply, call->context, call->answer);
    webkit_script_message_reply_unref(call->reply);
    g_object_unref(call->context);
    delete call;
}

// Always returns TRUE: each message is answered either here or later through the reply's kept
// reference.
gboolean received(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
    auto* channel = static_cast<Channel*>(data);
    // Checked against the view's address at the moment each message arrives, not when the channel
    // was connected.
    if (!showsEditorPage(channel->view)) {
        webkit_script_message_reply_return_error_message(reply, "only the editor page may call Marzipod");
        return TRUE;
    }
    std::string name = textProperty(message, "command");
    std::optional<RunsOn> where = commandRunsOn(name);
    if (!where) {
        webkit_script_message_reply_return_error_message(reply, ("unknown host command \"" + name + "\"").c_str());
        return TRUE;
    }
    HostContext& commands = *channel->program->commands;
    if (*where == RunsOn::MainThread) {
        sendAnswer(reply, jsc_value_get_context(message), runHostCommand(commands, name, argumentsOf(message)));
        return TRUE;
    }
    // Both references are taken here because this handler returns long before the worker finishes.
    auto* call = new PendingCall{&commands, name, argumentsOf(message), webkit_script_message_reply_ref(reply),
                                 JSC_CONTEXT(g_object_ref(jsc_value_get_context(message))), {}};
    GTask* task = g_task_new(nullptr, nullptr, workerDone, call);
    // No destroy notify is set, so the call is freed only in workerDone.
    g_task_set_task_data(task, call, nullptr);
    g_task_run_in_thread(task, runOnWorker);
    // The running task keeps its own reference until its callback has run, so only this function's
    // reference is dropped here.
    g_object_unref(task);
    return TRUE;
}

}  // namespace

void connectCallChannel(Program& program, WebKitWebView* view, WebKitUserContentManager* content) {
    webkit_user_content_manager_register_script_message_handler_with_reply(content, callChannelName, nullptr);
    auto* channel = new Channel{&program, view};
    // The signal detail spells out callChannelName and must change together with it.
    g_signal_connect_data(content, "script-message-with-reply-received::marzipodHost", G_CALLBACK(received), channel,
                          [](gpointer data, GClosure*) { delete static_cast<Channel*>(data); }, GConnectFlags(0));
}

}  // namespace marzipod::host
