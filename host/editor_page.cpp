/*
 * Builds the web context that serves the editor page from compiled-in resources under the marzipod
 * scheme. The context marks that scheme secure, cancels downloads and keeps its storage under the
 * user's data and cache folders. A marker script is injected into the page's top frame only.
 * decideNavigation lets a view go to the editor address and nowhere else; user-clicked web links
 * open in the default browser instead. showsEditorPage is the check that gates host calls.
 */
#include "host/editor_page.hpp"

#include <cstring>
#include <string>

#include "host/program.hpp"

namespace marzipod::host {

namespace {

constexpr const char* pageResource = "/org/marzipod/editor/index.html";

// Only the exact editor address is served; any other marzipod request, including one for a file
// beside the page, ends with a not-found error.
void servePage(WebKitURISchemeRequest* request, gpointer) {
    if (std::strcmp(webkit_uri_scheme_request_get_uri(request), editorPageAddress) != 0) {
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Marzipod serves only its editor page");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    GError* error = nullptr;
    // A failed lookup passes GLib's own error on to WebKit, and the error is then freed.
    GBytes* page = g_resources_lookup_data(pageResource, G_RESOURCE_LOOKUP_FLAGS_NONE, &error);
    if (!page) {
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    GInputStream* stream = g_memory_input_stream_new_from_bytes(page);
    // The length comes from the resource's bytes, and the stream holds its own reference, so both
    // local references are dropped after finishing.
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(g_bytes_get_size(page)), "text/html");
    g_object_unref(stream);
    g_bytes_unref(page);
}

// Every download is cancelled as soon as it starts.
void refuseDownload(WebKitWebContext*, WebKitDownload* download, gpointer) { webkit_download_cancel(download); }

// Only http and https addresses count as web links; any other scheme is never handed to the
// browser.
bool isWebAddress(const char* address) {
    return g_str_has_prefix(address, "https://") || g_str_has_prefix(address, "http://");
}

}  // namespace

WebKitWebContext* makeWebContext() {
    // The page's local storage lives under the user's data folder, so it lasts from one run of the
    // program to the next.
    std::string data = std::string(g_get_user_data_dir()) + "/marzipod/webkit";
    std::string cache = std::string(g_get_user_cache_dir()) + "/marzipod/webkit";
    WebKitWebsiteDataManager* storage = webkit_website_data_manager_new(
        "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(storage);
    g_object_unref(storage);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    webkit_web_context_register_uri_scheme(context, "marzipod", servePage, nullptr, nullptr);
    // A secure context, as a page from a file address is in a browser.
    webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), "marzipod");
    g_signal_connect(context, "download-started", G_CALLBACK(refuseDownload), nullptr);
    return context;
}

WebKitUserScript* desktopMarker() {
    // The match pattern keeps the marker off any page outside the editor scheme.
    static const gchar* const pageOnly[] = {"marzipod://editor/*", nullptr};
    // The version is written into the script text, and Object.freeze stops page code from changing
    // the marker's fields.
    std::string marker = std::string("window.__marzipodDesktop = Object.freeze({ version: '") + programVersion + "' });";
    return webkit_user_script_new(marker.c_str(),
                                  WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
                                  pageOnly, nullptr);
}

// False before anything has loaded, when the view has no address yet.
bool showsEditorPage(WebKitWebView* view) {
    const char* address = webkit_web_view_get_uri(view);
    return address && std::strcmp(address, editorPageAddress) == 0;
}

gboolean decideNavigation(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    // Responses get WebKit's default handling; only navigation and new-window actions are decided
    // below.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // Only a plain navigation to the exact editor address is allowed; a new-window request for it
    // is refused like any other.
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && std::strcmp(address, editorPageAddress) == 0) {
        webkit_policy_decision_use(decision);
        return TRUE;
    }
    // A link the user clicked (help pages, say) belongs in the browser; the
    // window keeps the editor whatever else the page or a game tries.
    if (webkit_navigation_action_is_user_gesture(action) && isWebAddress(address))
        g_app_info_launch_default_for_uri(address, nullptr, nullptr);
    // Everything else is refused, including web addresses that came from script rather than a
    // user's click.
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

}  // namespace marzipod::host
