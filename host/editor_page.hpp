#pragma once
// The editor page inside the program: compiled in as a resource, served to
// WebKit from memory under its own address, and marked so that the page
// knows it runs in the desktop window. Nothing else is ever loaded.

#include <webkit2/webkit2.h>

namespace marzipod::host {

// The page's one address; its scheme serves nothing else.
inline constexpr const char* editorPageAddress = "marzipod://editor/index.html";

// The web context: the page's scheme, the user's storage for the page
// (local storage outlives the program: the automatic copy, the chosen
// mode) and no downloads.
WebKitWebContext* makeWebContext();

// The script that runs before the page's own, in the page only: the marker
// by which the page picks its desktop adapter.
WebKitUserScript* desktopMarker();

// True while the view shows the editor page: only the page may call the host.
bool showsEditorPage(WebKitWebView* view);

// Whether the view may go to an address: the editor page only. Web links
// the user follows open in the default browser instead.
gboolean decideNavigation(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer);

}  // namespace marzipod::host
