#pragma once
// The window's menu bar, built from its table, and the actions behind it.
// The program's own items send the page the event "menu" with their id
// (the action app.menu with that id); the standard items do their usual job
// in the window without the page. Shortcuts the page's own key handler
// already answers, with conditions only it knows (⌘Z in a text field is
// the field's), are only shown beside the items; the host binds just the
// keys the page never handles.

#include <gtk/gtk.h>

namespace marzipod::host {

struct Program;
struct EditorWindow;

// The application's actions (app.menu, app.about) and the bound keys; once, at start.
void addApplicationActions(Program& program);

// The window's own actions (win.close, win.undo, …) and its menu bar.
GtkWidget* makeMenuBar(Program& program, EditorWindow& window);

}  // namespace marzipod::host
