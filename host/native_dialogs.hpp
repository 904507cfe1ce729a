#pragma once
// The native dialogs the page asks for, through a message channel of their
// own (not the commands):
//   window.webkit.messageHandlers.marzipodDialog.postMessage(request)
// with one of
//   {dialog: "open"}                                      → the path chosen, or null
//   {dialog: "save", suggestedName, fileType: "game" | "page"}  → the path chosen, or null
//   {dialog: "confirm", question}                         → true for Yes, false for No
// Each dialog belongs to the editor window and leaves it usable while open.

#include <webkit2/webkit2.h>

#include <string>

namespace marzipod::host {

struct Program;

inline constexpr const char* dialogChannelName = "marzipodDialog";

void connectNativeDialogs(Program& program, GtkWindow* window, WebKitWebView* view, WebKitUserContentManager* content);

// The host's own yes/no question, asked from a command's worker thread:
// the same box as the page's, shown on the main thread, while the worker
// waits for the answer. True for Yes.
bool askFromWorker(Program& program, const std::string& question);

}  // namespace marzipod::host
