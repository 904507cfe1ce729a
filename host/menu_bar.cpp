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

constexpr MenuRow separator(std::string_view menu) { return {menu, nullptr, nullptr, ""}; }

// Left to right, top to bottom.
constexpr std::array menuBar{
    MenuRow{"Marzipod", "About Marzipod", "app.about", ""},
    separator("Marzipod"),
    MenuRow{"Marzipod", "Quit Marzipod", "app.menu::quit", "<Primary>q", Keys::Bound},
    MenuRow{"File", "New Game", "app.menu::new", "<Primary>n"},
    MenuRow{"File", "Open…", "app.menu::open", "<Primary>o"},
    MenuRow{"File", "Sample Games…", "app.menu::example", ""},
    separator("File"),
    MenuRow{"File", "Save", "app.menu::save", "<Primary>s"},
    MenuRow{"File", "Save As…", "app.menu::saveAs", "<Primary><Shift>s"},
    separator("File"),
    MenuRow{"File", "Share as a Web Page…", "app.menu::export", "<Primary>e"},
    separator("File"),
    MenuRow{"File", "Close Window", "win.close", "<Primary>w", Keys::Bound},
    MenuRow{"Edit", "Undo", "win.undo", "<Primary>z"},
    MenuRow{"Edit", "Redo", "win.redo", "<Primary><Shift>z"},
    separator("Edit"),
    MenuRow{"Edit", "Cut", "win.cut", "<Primary>x"},
    MenuRow{"Edit", "Copy", "win.copy", "<Primary>c"},
    MenuRow{"Edit", "Paste", "win.paste", "<Primary>v"},
    MenuRow{"Edit", "Select All", "win.select-all", "<Primary>a"},
    MenuRow{"View", "Game", "app.menu::storyboard", "<Primary>1"},
    MenuRow{"View", "Level", "app.menu::frame", "<Primary>2"},
    MenuRow{"View", "Events", "app.menu::events", "<Primary>3"},
    separator("View"),
    MenuRow{"View", "Zoom In", "app.menu::zoomIn", "<Primary>equal"},
    MenuRow{"View", "Zoom Out", "app.menu::zoomOut", "<Primary>minus"},
    MenuRow{"View", "Show Whole Level", "app.menu::zoomFit", "<Primary>0"},
    separator("View"),
    MenuRow{"View", "Simple Mode", "app.menu::modeSimple", ""},
    MenuRow{"View", "Advanced Mode", "app.menu::modeAdvanced", ""},
    MenuRow{"View", "Expert Mode", "app.menu::modeExpert", ""},
    separator("View"),
    MenuRow{"View", "Full Screen", "win.fullscreen", "F11", Keys::Bound},
    MenuRow{"Play", "Play Level", "app.menu::runFrame", "<Primary>r"},
    MenuRow{"Play", "Play Game", "app.menu::runGame", "<Primary><Shift>r"},
    MenuRow{"Play", "Stop (Esc)", "app.menu::stop", ""},
    MenuRow{"Window", "Minimize", "win.minimize", ""},
    MenuRow{"Help", "How Marzipod Works", "app.menu::howItWorks", "<Primary>slash", Keys::Bound},
    MenuRow{"Help", "Zozerovove Tutorial", "app.menu::learn", ""},
};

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
                          "version", "0.5.0",
                          "comments", "The game maker for beginners",
                          "logo", logo,
                          nullptr);
    if (logo) g_object_unref(logo);
}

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
    GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(window));
    if (shown && (gdk_window_get_state(shown) & GDK_WINDOW_STATE_FULLSCREEN)) gtk_window_unfullscreen(window);
    else gtk_window_fullscreen(window);
}

GtkWidget* menuItem(const MenuRow& row) {
    if (!row.label) return gtk_separator_menu_item_new();
    GtkWidget* item = gtk_menu_item_new_with_label(row.label);
    gtk_actionable_set_detailed_action_name(GTK_ACTIONABLE(item), row.action);
    guint key = 0;
    GdkModifierType modifiers = GdkModifierType(0);
    if (*row.shortcut) gtk_accelerator_parse(row.shortcut, &key, &modifiers);
    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(item))), key, modifiers);
    return item;
}

}  // namespace

void addApplicationActions(Program& program) {
    const GActionEntry entries[] = {
        {"menu", chooseMenuItem, "s", nullptr, nullptr, {}},
        {"about", showAbout, nullptr, nullptr, nullptr, {}},
    };
    g_action_map_add_action_entries(G_ACTION_MAP(program.application), entries, G_N_ELEMENTS(entries), &program);
    for (const MenuRow& row : menuBar) {
        if (row.keys != Keys::Bound) continue;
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
    g_action_map_add_action_entries(G_ACTION_MAP(window.window), entries, G_N_ELEMENTS(entries), &window);

    GtkWidget* bar = gtk_menu_bar_new();
    GtkWidget* menu = nullptr;
    std::string_view menuName;
    for (const MenuRow& row : menuBar) {
        if (!menu || row.menu != menuName) {
            menuName = row.menu;
            menu = gtk_menu_new();
            GtkWidget* title = gtk_menu_item_new_with_label(std::string(menuName).c_str());
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), menu);
            gtk_menu_shell_append(GTK_MENU_SHELL(bar), title);
        }
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), menuItem(row));
    }
    gtk_widget_show_all(bar);
    return bar;
}

}  // namespace marzipod::host
