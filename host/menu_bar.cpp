/*
 * Builds the menu bar from one table of rows and wires each row to an action. App actions, held by
 * the GApplication with the Program as data, forward most items to the page as a "menu" event or
 * show the About box; window actions, held by the window with the EditorWindow as data, close,
 * minimize, toggle full screen or run WebKit editing commands. Only rows marked Bound get real
 * accelerators; the rest just display their shortcut and leave the key to the page.
 * addApplicationActions runs for the application, makeMenuBar for the window.
 */
#include "host/menu_bar.hpp"

#include <array>
#include <string>
#include <string_view>

#include "host/editor_window.hpp"
#include "host/page_events.hpp"
#include "host/program.hpp"

namespace marzipod::host {

namespace {

enum class Keys {
    Shown,  // the page's key handler acts on the shortcut; the menu only shows it
    Bound,  // the host takes the key: the page never handles it
};

struct MenuRow {
    std::string_view menu;
    const char* label;     // nullptr: a separator
    const char* action;    // the detailed action the item triggers
    const char* shortcut;  // in GTK's notation; "" for none
    Keys keys = Keys::Shown;
};

// A separator keeps its menu's name so the grouping loop in makeMenuBar puts it in the right menu.
constexpr MenuRow separator(std::string_view menu) { return {menu, nullptr, nullptr, ""}; }

// Left to right, top to bottom. An underscore marks the letter that picks
// the menu or the item with Alt (on the menu bar) or alone (in an open menu).
constexpr std::array menuBar{
    MenuRow{"_Marzipod", "_About Marzipod", "app.about", ""},
    separator("_Marzipod"),
    MenuRow{"_Marzipod", "_Quit Marzipod", "app.menu::quit", "<Primary>q", Keys::Bound},
    MenuRow{"_File", "_New Game", "app.menu::new", "<Primary>n"},
    MenuRow{"_File", "_Open…", "app.menu::open", "<Primary>o"},
    MenuRow{"_File", "Sample _Games…", "app.menu::example", ""},
    separator("_File"),
    MenuRow{"_File", "_Save", "app.menu::save", "<Primary>s"},
    MenuRow{"_File", "Save _As…", "app.menu::saveAs", "<Primary><Shift>s"},
    separator("_File"),
    MenuRow{"_File", "Share as a _Web Page…", "app.menu::export", "<Primary>e"},
    separator("_File"),
    MenuRow{"_File", "_Close Window", "win.close", "<Primary>w", Keys::Bound},
    MenuRow{"_Edit", "_Undo", "win.undo", "<Primary>z"},
    MenuRow{"_Edit", "_Redo", "win.redo", "<Primary><Shift>z"},
    separator("_Edit"),
    MenuRow{"_Edit", "Cu_t", "win.cut", "<Primary>x"},
    MenuRow{"_Edit", "_Copy", "win.copy", "<Primary>c"},
    MenuRow{"_Edit", "_Paste", "win.paste", "<Primary>v"},
    MenuRow{"_Edit", "Select _All", "win.select-all", "<Primary>a"},
    MenuRow{"_View", "_Game", "app.menu::storyboard", "<Primary>1"},
    MenuRow{"_View", "_Level", "app.menu::frame", "<Primary>2"},
    MenuRow{"_View", "_Events", "app.menu::events", "<Primary>3"},
    separator("_View"),
    MenuRow{"_View", "Zoom _In", "app.menu::zoomIn", "<Primary>equal"},
    MenuRow{"_View", "Zoom _Out", "app.menu::zoomOut", "<Primary>minus"},
    MenuRow{"_View", "Show _Whole Level", "app.menu::zoomFit", "<Primary>0"},
    separator("_View"),
    MenuRow{"_View", "_Simple Mode", "app.menu::modeSimple", ""},
    MenuRow{"_View", "_Advanced Mode", "app.menu::modeAdvanced", ""},
    MenuRow{"_View", "E_xpert Mode", "app.menu::modeExpert", ""},
    separator("_View"),
    MenuRow{"_View", "_Full Screen", "win.fullscreen", "F11", Keys::Bound},
    MenuRow{"_Play", "Play _Level", "app.menu::runFrame", "<Primary>r"},
    MenuRow{"_Play", "Play _Game", "app.menu::runGame", "<Primary><Shift>r"},
    MenuRow{"_Play", "_Stop (Esc)", "app.menu::stop", ""},
    MenuRow{"_Window", "_Minimize", "win.minimize", ""},
    MenuRow{"_Help", "_How Marzipod Works", "app.menu::howItWorks", "<Primary>slash", Keys::Bound},
    MenuRow{"_Help", "Zozerovove _Tutorial", "app.menu::learn", ""},
};

// The parameter is the text after "::" in the detailed name, so "app.menu::saveAs" arrives as
// "saveAs" and goes to the page unchanged; with no window left the choice is dropped.
void chooseMenuItem(GSimpleAction*, GVariant* id, gpointer data) {
    auto& program = *static_cast<Program*>(data);
    if (program.window) sendPageEvent(program.window->view, "menu", g_variant_get_string(id, nullptr));
}

void showAbout(GSimpleAction*, GVariant*, gpointer data) {
    auto& program = *static_cast<Program*>(data);
    // The mark inside the program, so the box has its logo before any install.
    GdkPixbuf* logo = gdk_pixbuf_new_from_resource_at_scale("/org/marzipod/editor/marzipod_mark.svg", 96, 96, TRUE, nullptr);
    gtk_show_about_dialog(program.window ? program.window->window : nullptr,
                          "program-name", "Marzipod",
                          "version", programVersion,
                          "comments", "The game maker for beginners",
                          "logo", logo,
                          nullptr);
    // The dialog holds its own reference to the logo, so this one is released.
    if (logo) g_object_unref(logo);
}

// Serves all six editing actions made in makeMenuBar; any name other than the first five maps to
// select-all, so "select-all" needs no test of its own.
void runEditingCommand(GSimpleAction* action, GVariant*, gpointer data) {
    // The action's name is WebKit's name for the command: "undo", "cut", …
    std::string_view name = g_action_get_name(G_ACTION(action));
    const char* command = name == "undo" ? WEBKIT_EDITING_COMMAND_UNDO
                        : name == "redo" ? WEBKIT_EDITING_COMMAND_REDO
                        : name == "cut" ? WEBKIT_EDITING_COMMAND_CUT
                        : name == "copy" ? WEBKIT_EDITING_COMMAND_COPY
                        : name == "paste" ? WEBKIT_EDITING_COMMAND_PASTE
                                          : WEBKIT_EDITING_COMMAND_SELECT_ALL;
    webkit_web_view_execute_editing_command(static_cast<EditorWindow*>(data)->view, command);
}

void closeWindow(GSimpleAction*, GVariant*, gpointer data) { gtk_window_close(static_cast<EditorWindow*>(data)->window); }

void minimizeWindow(GSimpleAction*, GVariant*, gpointer data) { gtk_window_iconify(static_cast<EditorWindow*>(data)->window); }

void toggleFullScreen(GSimpleAction*, GVariant*, gpointer data) {
    GtkWindow* window = static_cast<EditorWindow*>(data)->window;
    // Before the window is realized there is no GdkWindow to ask, so that press goes full screen.
    GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(window));
    if (shown && (gdk_window_get_state(shown) & GDK_WINDOW_STATE_FULLSCREEN)) gtk_window_unfullscreen(window);
    else gtk_window_fullscreen(window);
}

// Without a compositor, WebKit does not repaint what a closed menu had
// covered until something in the page changes: ask it to, at once.
void repaintPage(GtkWidget*, gpointer data) {
    if (WebKitWebView* view = static_cast<EditorWindow*>(data)->view) gtk_widget_queue_draw(GTK_WIDGET(view));
}

// Separator rows get a plain separator item; the others get a mnemonic label bound to the row's
// detailed action.
GtkWidget* menuItem(const MenuRow& row) {
    if (!row.label) return gtk_separator_menu_item_new();
    GtkWidget* item = gtk_menu_item_new_with_mnemonic(row.label);
    gtk_actionable_set_detailed_action_name(GTK_ACTIONABLE(item), row.action);
    guint key = 0;
    GdkModifierType modifiers = GdkModifierType(0);
    // An empty shortcut leaves key 0, which the label shows as no shortcut; "<Primary><Shift>s"
    // parses to key s with Control and Shift, Primary meaning Control here.
    if (*row.shortcut) gtk_accelerator_parse(row.shortcut, &key, &modifiers);
    // Only the label changes: no accelerator is installed here, so Shown keys still reach the
    // page.
    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(item))), key, modifiers);
    return item;
}

}  // namespace

// The Program must outlive these actions, since each callback receives a pointer to it.
void addApplicationActions(Program& program) {
    const GActionEntry entries[] = {
        {"menu", chooseMenuItem, "s", nullptr, nullptr, {}},
        {"about", showAbout, nullptr, nullptr, nullptr, {}},
    };
    g_action_map_add_action_entries(G_ACTION_MAP(program.application), entries, G_N_ELEMENTS(entries), &program);
    for (const MenuRow& row : menuBar) {
        // Bound rows take the key at application level before the page sees it: <Primary>q fires
        // app.menu::quit, which chooseMenuItem sends to the page as "quit".
        if (row.keys != Keys::Bound) continue;
        // GTK expects a null-terminated list of accelerators.
        const char* keys[] = {row.shortcut, nullptr};
        gtk_application_set_accels_for_action(program.application, row.action, keys);
    }
}

GtkWidget* makeMenuBar(Program&, EditorWindow& window) {
    const GActionEntry entries[] = {
        {"close", closeWindow, nullptr, nullptr, nullptr, {}},
        {"minimize", minimizeWindow, nullptr, nullptr, nullptr, {}},
        {"fullscreen", toggleFullScreen, nullptr, nullptr, nullptr, {}},
        {"undo", runEditingCommand, nullptr, nullptr, nullptr, {}},
        {"redo", runEditingCommand, nullptr, nullptr, nullptr, {}},
        {"cut", runEditingCommand, nullptr, nullptr, nullptr, {}},
        {"copy", runEditingCommand, nullptr, nullptr, nullptr, {}},
        {"paste", runEditingCommand, nullptr, nullptr, nullptr, {}},
        {"select-all", runEditingCommand, nullptr, nullptr, nullptr, {}},
    };
    // The window's action map keeps a pointer to window, which must stay at its address while the
    // window lives.
    g_action_map_add_action_entries(G_ACTION_MAP(window.window), entries, G_N_ELEMENTS(entries), &window);

    GtkWidget* bar = gtk_menu_bar_new();
    GtkWidget* menu = nullptr;
    std::string_view menuName;
    for (const MenuRow& row : menuBar) {
        // A new submenu starts whenever the menu name changes, so one menu's rows must be
        // contiguous in menuBar or its title would appear twice.
        if (!menu || row.menu != menuName) {
            menuName = row.menu;
            menu = gtk_menu_new();
            g_signal_connect(menu, "hide", G_CALLBACK(repaintPage), &window);
            // Copied into a std::string because a string_view need not end in a NUL.
            GtkWidget* title = gtk_menu_item_new_with_mnemonic(std::string(menuName).c_str());
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), menu);
            gtk_menu_shell_append(GTK_MENU_SHELL(bar), title);
        }
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), menuItem(row));
    }
    gtk_widget_show_all(bar);
    return bar;
}

}  // namespace marzipod::host
