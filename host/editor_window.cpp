/*
 * Builds the editor window: a GTK application window with a menu bar above an overlay of the web
 * view and a starting mark. The window is painted in the page's background colour and repainted
 * when GTK's dark preference changes. The signal handlers share one EditorWindow. A title change
 * hides the mark and is copied to the window. A crashed page is reloaded at most once in ten
 * seconds. A close first asks the page, unless the page has stopped answering. On destroy the
 * handlers clear the window's widget pointers and the Program's pointer to it but keep the
 * EditorWindow object.
 */
#include "host/editor_window.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/call_channel.hpp"
#include "host/desktop_colour_scheme.hpp"
#include "host/editor_page.hpp"
#include "host/menu_bar.hpp"
#include "host/native_dialogs.hpp"
#include "host/page_events.hpp"
#include "host/program.hpp"

namespace marzipod::host {

namespace {

// What the page's context menu keeps: editing text. Going back, reloading
// or opening links would take the editor away from its window.
constexpr std::array keptInContextMenu{
    WEBKIT_CONTEXT_MENU_ACTION_CUT, WEBKIT_CONTEXT_MENU_ACTION_COPY, WEBKIT_CONTEXT_MENU_ACTION_PASTE,
    WEBKIT_CONTEXT_MENU_ACTION_DELETE, WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL, WEBKIT_CONTEXT_MENU_ACTION_INPUT_METHODS,
    WEBKIT_CONTEXT_MENU_ACTION_UNICODE, WEBKIT_CONTEXT_MENU_ACTION_SPELLING_GUESS,
    WEBKIT_CONTEXT_MENU_ACTION_IGNORE_SPELLING, WEBKIT_CONTEXT_MENU_ACTION_LEARN_SPELLING,
    WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT, WEBKIT_CONTEXT_MENU_ACTION_INSERT_EMOJI,
};

// A page whose process keeps stopping is not reloaded more often than this.
constexpr gint64 reloadInterval = 10 * G_USEC_PER_SEC;

// Items are collected first and removed after the walk, so the list is not changed while it is
// being walked. Returning TRUE when nothing is left stops WebKit from showing an empty menu.
gboolean trimContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*, gpointer) {
    std::vector<WebKitContextMenuItem*> dropped;
    for (GList* item = webkit_context_menu_get_items(menu); item; item = item->next) {
        auto* entry = static_cast<WebKitContextMenuItem*>(item->data);
        WebKitContextMenuAction action = webkit_context_menu_item_get_stock_action(entry);
        bool kept = false;
        for (WebKitContextMenuAction keep : keptInContextMenu) kept = kept || action == keep;
        if (!kept) dropped.push_back(entry);
    }
    for (WebKitContextMenuItem* entry : dropped) webkit_context_menu_remove(menu, entry);
    return webkit_context_menu_get_n_items(menu) == 0;
}

// The page's colour behind everything (its --bg in assets/editor.css, light
// and dark), so the window is never white or black while the page starts.
constexpr const char* lightBackground = "#f4f3f8";
constexpr const char* darkBackground = "#17161f";
// The page's own title, before the editor gives it the game's.
constexpr std::string_view loadingTitle = "Marzipod";

// WebKit follows GTK's theme for the page's prefers-color-scheme, and the
// window's own colour follows it too, when the desktop's preference changes.
void paintPageColour(EditorWindow& window) {
    // gtkPrefersDark also counts a theme named as a dark one, not only GTK's dark setting.
    const char* colour = gtkPrefersDark() ? darkBackground : lightBackground;
    GdkRGBA background;
    gdk_rgba_parse(&background, colour);
    webkit_web_view_set_background_color(window.view, &background);
    // The CSS provider is made once and reloaded on each change, so the rules replace each other
    // instead of piling up.
    if (!window.pageColour) {
        window.pageColour = gtk_css_provider_new();
        gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window.window)),
                                       GTK_STYLE_PROVIDER(window.pageColour), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    std::string rule = std::string("window { background-color: ") + colour + "; }";
    gtk_css_provider_load_from_data(window.pageColour, rule.c_str(), -1, nullptr);
}

void schemeChanged(GtkSettings*, GParamSpec*, gpointer data) {
    auto* window = static_cast<EditorWindow*>(data);
    // Does nothing once windowGone has cleared the window.
    if (window->window) paintPageColour(*window);
}

// The mark in the middle of the page's colour, from the first frame until
// the editor has started (it names the game in the title), however long
// the web process takes to start on a busy machine.
GtkWidget* makeStartingMark() {
    // Scaled to 96 by 96 with its proportions kept; if the resource cannot load, an empty image
    // takes its place so the overlay still has a child.
    GdkPixbuf* mark = gdk_pixbuf_new_from_resource_at_scale("/org/marzipod/editor/marzipod_mark.svg", 96, 96, TRUE, nullptr);
    GtkWidget* image = mark ? gtk_image_new_from_pixbuf(mark) : gtk_image_new();
    if (mark) g_object_unref(mark);
    gtk_widget_set_halign(image, GTK_ALIGN_CENTER);
    gtk_widget_set_valign(image, GTK_ALIGN_CENTER);
    return image;
}

// Safe to call repeatedly: after the first call the pointer is null.
void hideStartingMark(EditorWindow& window) {
    if (!window.startingMark) return;
    gtk_widget_destroy(window.startingMark);
    window.startingMark = nullptr;
}

void mirrorTitle(WebKitWebView* view, GParamSpec*, gpointer data) {
    auto* window = static_cast<EditorWindow*>(data);
    const char* title = webkit_web_view_get_title(view);
    // The mark goes only at a non-empty title other than "Marzipod": "Pong" hides it, "Marzipod"
    // leaves it showing. An empty or missing title shows windowTitle.
    if (title && *title && title != loadingTitle) hideStartingMark(*window);
    if (window->window) gtk_window_set_title(window->window, title && *title ? title : windowTitle);
}

// Hides the mark so it does not cover WebKit's error page; returning FALSE keeps WebKit's default
// handling.
gboolean pageFailed(WebKitWebView*, WebKitLoadEvent, char*, GError*, gpointer data) {
    hideStartingMark(*static_cast<EditorWindow*>(data));
    return FALSE;
}

void reloadAfterCrash(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
    auto* window = static_cast<EditorWindow*>(data);
    // A process ended on purpose through WebKit's API is not treated as a crash.
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    // The automatic copy in the page's storage brings the work back.
    gint64 now = g_get_monotonic_time();
    // lastReload is 0 until the first reload, so the first crash always reloads. A crash within 10
    // seconds of the last reload is left without any reload, now or later.
    if (window->lastReload && now - window->lastReload < reloadInterval) return;
    window->lastReload = now;
    webkit_web_view_load_uri(view, editorPageAddress);
}

gboolean closeRequested(GtkWidget*, GdkEvent*, gpointer data) {
    auto* window = static_cast<EditorWindow*>(data);
    // Once the page has agreed, returning FALSE lets GTK destroy the window.
    if (window->closeAgreed) return FALSE;
    // A question is already pending, so further close requests are swallowed until it is answered.
    if (window->closeAsked) return TRUE;
    // A page that no longer answers cannot guard anything.
    if (!webkit_web_view_get_is_web_process_responsive(window->view)) return FALSE;
    window->closeAsked = true;
    // The answer may come after the window is gone; window->window is then null and nothing is
    // closed. The EditorWindow itself is never deleted in windowGone, so the captured pointer
    // stays valid.
    askPageToClose(window->view, [window](bool agreed) {
        window->closeAsked = false;
        if (!agreed || !window->window) return;
        window->closeAgreed = true;
        gtk_window_close(window->window);
    });
    return TRUE;
}

// A close asked by the page itself needs no question.
void closeForPage(WebKitWebView*, gpointer data) {
    auto* window = static_cast<EditorWindow*>(data);
    window->closeAgreed = true;
    if (window->window) gtk_window_close(window->window);
}

void windowGone(GtkWidget*, gpointer data) {
    auto& program = *static_cast<Program*>(data);
    // Disconnected first, so a later theme change no longer reaches the emptied window.
    g_signal_handlers_disconnect_by_func(gtk_settings_get_default(), reinterpret_cast<gpointer>(schemeChanged),
                                         program.window);
    if (program.window->pageColour) g_object_unref(program.window->pageColour);
    program.window->pageColour = nullptr;
    // Kept, emptied: answers from the page may still arrive for it.
    program.window->window = nullptr;
    program.window->view = nullptr;
    program.window->startingMark = nullptr;
    // Program's pointer is cleared so other code sees the window is gone, while the EditorWindow
    // stays allocated.
    program.window = nullptr;
}

WebKitWebView* makeWebView(Program& program, EditorWindow& window) {
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    WebKitUserScript* marker = desktopMarker();
    webkit_user_content_manager_add_script(content, marker);
    webkit_user_script_unref(marker);
    // No developer tools, no script-opened windows and no swipe navigation; console messages reach
    // standard output only under automation.
    WebKitSettings* settings = webkit_settings_new_with_settings(
        "enable-developer-extras", FALSE,
        "javascript-can-open-windows-automatically", FALSE,
        "enable-back-forward-navigation-gestures", FALSE,
        "enable-write-console-messages-to-stdout", program.automation.on,
        nullptr);
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW,
        "web-context", program.webContext,
        "user-content-manager", content,
        "settings", settings,
        "is-controlled-by-automation", program.automation.on,
        nullptr));
    g_object_unref(settings);
    // Both the channel and the dialogs register on the content manager before this function's
    // reference to it is dropped; the view keeps it.
    connectCallChannel(program, view, content);
    // Needs window.window, which makeEditorWindow sets before it calls makeWebView.
    connectNativeDialogs(program, window.window, view, content);
    g_object_unref(content);
    g_signal_connect(view, "decide-policy", G_CALLBACK(decideNavigation), nullptr);
    g_signal_connect(view, "context-menu", G_CALLBACK(trimContextMenu), nullptr);
    g_signal_connect(view, "notify::title", G_CALLBACK(mirrorTitle), &window);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(reloadAfterCrash), &window);
    g_signal_connect(view, "load-failed", G_CALLBACK(pageFailed), &window);
    g_signal_connect(view, "close", G_CALLBACK(closeForPage), &window);
    return view;
}

}  // namespace

// The order matters: the GTK window exists before the view, whose dialogs need it, and the view
// exists before its colour is painted.
EditorWindow* makeEditorWindow(Program& program) {
    auto* window = new EditorWindow;
    window->window = GTK_WINDOW(gtk_application_window_new(program.application));
    gtk_window_set_title(window->window, windowTitle);
    gtk_window_set_default_size(window->window, windowWidth, windowHeight);
    GdkGeometry smallest{};
    smallest.min_width = smallestWidth;
    smallest.min_height = smallestHeight;
    gtk_window_set_geometry_hints(window->window, nullptr, &smallest, GDK_HINT_MIN_SIZE);
    window->view = makeWebView(program, *window);
    // Called after the view exists, because it sets the view's background as well as the window's.
    paintPageColour(*window);
    // Disconnected in windowGone with the same function and data.
    g_signal_connect(gtk_settings_get_default(), "notify::gtk-application-prefer-dark-theme", G_CALLBACK(schemeChanged),
                     window);

    GtkWidget* page = gtk_overlay_new();
    gtk_container_add(GTK_CONTAINER(page), GTK_WIDGET(window->view));
    window->startingMark = makeStartingMark();
    gtk_overlay_add_overlay(GTK_OVERLAY(page), window->startingMark);
    // Clicks pass through the mark to the view underneath.
    gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(page), window->startingMark, TRUE);

    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    // The menu bar takes its natural height and the page fills the rest.
    gtk_box_pack_start(GTK_BOX(column), makeMenuBar(program, *window), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(column), page, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(window->window), column);
    g_signal_connect(window->window, "delete-event", G_CALLBACK(closeRequested), window);
    g_signal_connect(window->window, "destroy", G_CALLBACK(windowGone), &program);

    // The page starts loading before the window is shown, and the mark covers the view until a
    // title arrives.
    webkit_web_view_load_uri(window->view, editorPageAddress);
    gtk_widget_show_all(GTK_WIDGET(window->window));
    gtk_widget_grab_focus(GTK_WIDGET(window->view));
    return window;
}

}  // namespace marzipod::host
