#pragma once
// Events from the host to the page: a menu choice, documents handed over,
// the request to close the window. The page's desktop adapter puts one
// function on its window, window.__marzipodHostEvent(name, payload), which
// the host calls; before the page has started there is none, and the event
// is dropped (documents wait in OpenedFiles until the page takes them).

#include <webkit2/webkit2.h>

#include <functional>
#include <optional>
#include <string>

namespace marzipod::host {

// "menu" with the item's id, or "open-file" with none. A failure to deliver is ignored.
void sendPageEvent(WebKitWebView* view, const char* name, std::optional<std::string> payload = std::nullopt);

// Asks the page's quit guard whether the window may close, and calls
// `answer` with its reply. A page that has no guard, or fails, lets it close.
void askPageToClose(WebKitWebView* view, std::function<void(bool)> answer);

}  // namespace marzipod::host
