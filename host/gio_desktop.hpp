#pragma once
// The desktop as the program meets it: the clock, the user's default
// programs through GIO, the file manager through its D-Bus interface, and
// the application's main loop; questions go to the window.

#include <gio/gio.h>

#include <functional>
#include <string>

#include "host/host_places.hpp"

namespace marzipod::host {

class GioDesktop final : public Desktop {
public:
    // `ask` puts a question to the user in the window: GIO has no dialogs.
    using Ask = std::function<bool(const std::string& question)>;
    GioDesktop(GApplication* application, Ask ask) : application_(application), ask_(std::move(ask)) {}

    std::int64_t now() override;
    void openAddress(const std::string& address) override;
    // The freedesktop file manager interface selects the file in its
    // folder; where no file manager offers it, the folder opens instead.
    void showFile(const std::string& path) override;
    void quit() override;
    bool confirm(const std::string& question) override { return ask_(question); }

private:
    GApplication* application_;
    Ask ask_;
};

}  // namespace marzipod::host
