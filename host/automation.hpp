#pragma once
// For tests only: the real window driven end to end through WebDriver
// (WebKitWebDriver starts the program with --automation). Nothing here is
// active without that flag. With it, WebKit accepts an automation session,
// which drives the editor window's own web view, and the native dialogs,
// which a test cannot click, answer from a script of answers instead.
//
// The script is the file named by MARZIPOD_AUTOMATION_ANSWERS: a JSON list
// of {"dialog": "open" | "save" | "confirm", "answer": ...}, taken from the
// front one dialog at a time (the rest written back); a dialog with no
// answer left is cancelled. Every dialog's request is added as one JSON
// line to "{script}.asked", so a test can read what was asked.

#include <webkit2/webkit2.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marzipod::host {

struct Program;

struct Automation {
    bool on = false;
    std::filesystem::path answers;
};

// From the --automation flag and, only then, the environment.
Automation automationFor(bool flag);

// Lets WebDriver's session drive the window's web view.
void allowAutomation(Program& program, WebKitWebContext* context);

// The scripted answer (JSON text) to a dialog's request (JSON text).
std::string scriptedAnswer(const Automation& automation, std::string_view dialog, std::string_view request);

}  // namespace marzipod::host
