/*
 * Starts the GTK application and wires its signals to the Program record, which lives on
 * runProgram's stack for the whole run. --help and --version answer before any display is opened.
 * Then handle-local-options reads the hidden automation option and registers on the session bus,
 * startup prepares the web context, actions and icon, and activate or open bring up the single
 * editor window, made on first use. Files from open are queued in OpenedFiles and the page is told
 * to take them.
 */
#include "host/program.hpp"

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "host/desktop_colour_scheme.hpp"
#include "host/editor_page.hpp"
#include "host/editor_window.hpp"
#include "host/file_addresses.hpp"
#include "host/menu_bar.hpp"
#include "host/native_dialogs.hpp"
#include "host/page_events.hpp"

namespace marzipod::host {

namespace {

// Also the name on the session bus that makes a second start hand its
// documents to the running window.
constexpr const char* applicationId = "org.marzipod.Marzipod";

constexpr const char* startFailure = "error while starting Marzipod";

// The manual page (host/desktop/marzipod-editor.1) is written from this text.
constexpr const char* helpText =
    "Usage: marzipod-editor [OPTION...] [FILE...]\n"
    "\n"
    "Marzipod, the game maker for beginners: the editor in a window of its own.\n"
    "\n"
    "Each FILE is a game (.marzipod) to open; when several are given, the last\n"
    "one opens. When Marzipod is already running, the files open in its window.\n"
    "Without a FILE, the window greets you with the welcome dialog.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n";

// --help and --version answer before GTK looks for a display, so they work
// in a terminal without one (and for the manual and the package's checks).
std::optional<int> answerWithoutDisplay(int argc, char** argv) {
    // Words after -- are file names, so a file called --help placed after it is not taken as the
    // option.
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        if (word == "--") break;
        if (word == "--help" || word == "-h" || word == "-?") {
            std::fputs(helpText, stdout);
            return 0;
        }
        if (word == "--version") {
            std::printf("marzipod-editor %s\n", programVersion);
            return 0;
        }
    }
    return std::nullopt;
}

gint takeOptions(GApplication* application, GVariantDict* options, gpointer data) {
    auto& program = *static_cast<Program*>(data);
    // Decided before startup, so the web context made in startUp already knows whether to allow
    // automation.
    program.automation = automationFor(g_variant_dict_contains(options, "automation"));
    GError* error = nullptr;
    // Registering here turns a second start into a remote instance that forwards its files to the
    // running one; a failed registration exits with status 1.
    if (!g_application_register(application, nullptr, &error)) {
        std::fprintf(stderr, "%s: %s\n", startFailure, error->message);
        g_error_free(error);
        return 1;
    }
    return -1;  // go on: open the files or the window
}

void startUp(GApplication*, gpointer data) {
    auto& program = *static_cast<Program*>(data);
    followDesktopColourScheme();
    program.webContext = makeWebContext();
    if (program.automation.on) allowAutomation(program, program.webContext);
    addApplicationActions(program);
    GdkPixbuf* icon = gdk_pixbuf_new_from_resource("/org/marzipod/editor/marzipod_mark.svg", nullptr);
    // A missing icon resource is skipped, leaving windows without a default icon.
    if (icon) {
        gtk_window_set_default_icon(icon);
        g_object_unref(icon);
    }
}

void activate(GApplication*, gpointer data) {
    gtk_window_present(editorWindow(*static_cast<Program*>(data)).window);
}

// Documents from the desktop: the command line, a second start, a file
// manager. Only local files become paths; the page is told to look.
void openFiles(GApplication*, GFile** files, gint count, const gchar*, gpointer data) {
    auto& program = *static_cast<Program*>(data);
    std::vector<std::string> paths;
    for (gint i = 0; i < count; ++i) {
        char* address = g_file_get_uri(files[i]);
        // Addresses that are not local files, such as another host or another scheme, are dropped
        // silently.
        if (auto path = localPathOf(address)) paths.push_back(*path);
        g_free(address);
    }
    // Appended even when every address was dropped; the page is still told to look and takes
    // whatever is waiting, which may be nothing.
    program.openedFiles.append(paths);
    EditorWindow& window = editorWindow(program);
    sendPageEvent(window.view, "open-file");
    gtk_window_present(window.window);
}

}  // namespace

EditorWindow& editorWindow(Program& program) {
    if (!program.window) program.window = makeEditorWindow(program);
    return *program.window;
}

int runProgram(int argc, char** argv) {
    if (auto status = answerWithoutDisplay(argc, argv)) return *status;
    // gtk_init_check fails instead of aborting when there is no display, so the program can print
    // its own message.
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "%s: cannot open the display\n", startFailure);
        return 1;
    }
    Program program;
    program.application = gtk_application_new(applicationId, G_APPLICATION_HANDLES_OPEN);
    GApplication* application = G_APPLICATION(program.application);
    // Questions from host commands go to askFromWorker, which shows the box on the main thread
    // while the command's worker waits.
    program.desktop = std::make_unique<GioDesktop>(application, [&program](const std::string& question) {
        return askFromWorker(program, question);
    });
    // HostContext keeps references to openedFiles and the desktop; all three are members of the
    // same Program, so they live equally long.
    program.commands = std::make_unique<HostContext>(HostContext{userPlaces(), program.openedFiles, *program.desktop});

    // The empty entry ends the table; the hidden flag keeps the option out of --help.
    const GOptionEntry options[] = {
        {"automation", 0, G_OPTION_FLAG_HIDDEN, G_OPTION_ARG_NONE, nullptr,
         "Let WebDriver drive the window (for tests)", nullptr},
        {},
    };
    g_application_add_main_option_entries(application, options);
    g_signal_connect(application, "handle-local-options", G_CALLBACK(takeOptions), &program);
    g_signal_connect(application, "startup", G_CALLBACK(startUp), &program);
    g_signal_connect(application, "activate", G_CALLBACK(activate), &program);
    g_signal_connect(application, "open", G_CALLBACK(openFiles), &program);
    int status = g_application_run(application, argc, argv);
    g_object_unref(program.application);
    return status;
}

}  // namespace marzipod::host
