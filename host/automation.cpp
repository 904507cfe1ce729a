/*
 * Turns the --automation flag into an Automation value, hands WebDriver sessions the editor
 * window's view, and answers native dialogs from a JSON script file. For each dialog,
 * scriptedAnswer logs the request to "{script}.asked", takes the front entry off the script and
 * writes the rest back with writeTextFileSafely. It returns that entry's answer when the entry's
 * dialog kind matches; every other path returns "null".
 */
#include "host/automation.hpp"

#include <cstdlib>
#include <fstream>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "host/editor_window.hpp"
#include "host/program.hpp"
#include "files/safe_write.hpp"

namespace marzipod::host {

namespace {

// Writes compact JSON, and builds the string from the buffer's size so the full length is kept.
std::string jsonOf(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

// Each session gets the existing editor window's view rather than a new one; data is the Program
// passed in allowAutomation.
WebKitWebView* editorViewForSession(WebKitAutomationSession*, gpointer data) {
    return editorWindow(*static_cast<Program*>(data)).view;
}

void sessionStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, "marzipod-editor");
    webkit_application_info_set_version(info, 0, 5, 0);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(editorViewForSession), data);
}

}  // namespace

Automation automationFor(bool flag) {
    Automation automation;
    // Without the flag the environment variable is never read, so automation stays off whatever
    // the environment holds.
    if (!flag) return automation;
    automation.on = true;
    if (const char* answers = std::getenv("MARZIPOD_AUTOMATION_ANSWERS")) automation.answers = answers;
    return automation;
}

void allowAutomation(Program& program, WebKitWebContext* context) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(sessionStarted), &program);
}

std::string scriptedAnswer(const Automation& automation, std::string_view dialog, std::string_view request) {
    if (!automation.on || automation.answers.empty()) return "null";
    std::filesystem::path asked = automation.answers;
    asked += ".asked";
    // Logged before the script is read, so a request is recorded even when no answer is left or
    // the script cannot be parsed.
    std::ofstream(asked, std::ios::app) << request << '\n';

    rapidjson::Document script;
    try {
        std::string text = readTextFile(automation.answers);
        script.Parse(text.data(), text.size());
    } catch (const std::exception&) {
        return "null";
    }
    if (script.HasParseError() || !script.IsArray() || script.Empty()) return "null";
    // Copied into the document's allocator before the front element is erased, because Erase
    // destroys the original value.
    rapidjson::Value next(script[0], script.GetAllocator());
    script.Erase(script.Begin());
    // The front entry is written back as consumed before its kind is checked, so an entry meant
    // for another dialog is used up rather than kept for later; a FileError from the write
    // propagates to the caller.
    writeTextFileSafely(automation.answers, jsonOf(script));
    auto kind = next.FindMember("dialog");
    auto answer = next.FindMember("answer");
    if (kind == next.MemberEnd() || !kind->value.IsString() || kind->value.GetString() != dialog ||
        answer == next.MemberEnd())
        return "null";
    // For example, [{"dialog":"save","answer":"/tmp/a"}] answers a save with "\"/tmp/a\"" and
    // leaves the script as [].
    return jsonOf(answer->value);
}

}  // namespace marzipod::host
