#pragma once
// The one window: the menu bar above a web view showing the editor page.
// Its title follows the page's ("• Pong — Marzipod"); a request to close it
// asks the page's quit guard first.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace marzipod::host {

struct Program;

inline constexpr const char* windowTitle = "Marzipod :: The Game Maker";
inline constexpr int windowWidth = 1280, windowHeight = 820;
inline constexpr int smallestWidth = 960, smallestHeight = 600;

struct EditorWindow {
    GtkWindow* window = nullptr;  // both null once the window is gone
    WebKitWebView* view = nullptr;
    GtkWidget* startingMark = nullptr;  // over the page until the editor has started
    GtkCssProvider* pageColour = nullptr;  // the window's colour behind the page, light or dark
    bool closeAsked = false;   // the page's guard is deciding
    bool closeAgreed = false;  // it agreed: the next close goes through
    gint64 lastReload = 0;     // after the page's process stopped
};

// Makes and shows the window, and starts loading the page.
EditorWindow* makeEditorWindow(Program& program);

}  // namespace marzipod::host
