#pragma once
// The page's calls to the host's commands:
//   window.webkit.messageHandlers.marzipodHost.postMessage({command, args})
// gives a promise of the command's result, or rejects with its error
// message. Only the editor page is answered; commands that wait for the
// disk or other programs run on a worker thread.

#include <webkit2/webkit2.h>

namespace marzipod::host {

struct Program;

inline constexpr const char* callChannelName = "marzipodHost";

void connectCallChannel(Program& program, WebKitWebView* view, WebKitUserContentManager* content);

}  // namespace marzipod::host
