#pragma once
// The running program: the application, its one editor window and what the
// page's commands work on. Lives as long as main().

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "host/automation.hpp"
#include "host/gio_desktop.hpp"
#include "host/host_commands.hpp"

namespace marzipod::host {

struct EditorWindow;

// The version the program reports (--version, About, the page's marker),
// the project's version in CMakeLists.txt.
inline constexpr const char* programVersion = MARZIPOD_VERSION;

struct Program {
    GtkApplication* application = nullptr;
    OpenedFiles openedFiles;
    std::unique_ptr<GioDesktop> desktop;
    std::unique_ptr<HostContext> commands;
    // Off unless the command line asks for it; see automation.hpp.
    Automation automation;
    WebKitWebContext* webContext = nullptr;
    EditorWindow* window = nullptr;  // the only window, once made
};

// Starts the program with its command line; the exit status.
int runProgram(int argc, char** argv);

// The window, made the first time it is needed.
EditorWindow& editorWindow(Program& program);

}  // namespace marzipod::host
