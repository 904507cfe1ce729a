#pragma once
// The desktop as the program meets it: the clock, the user's default
// programs through GIO, the file manager through its D-Bus interface, and
// the application's main loop.

#include <gio/gio.h>

#include "host/host_places.hpp"

namespace marzipod::host {

class GioDesktop final : public Desktop {
public:
    explicit GioDesktop(GApplication* application) : application_(application) {}

    std::int64_t now() override;
    void openAddress(const std::string& address) override;
    // The freedesktop file manager interface selects the file in its
    // folder; where no file manager offers it, the folder opens instead.
    void showFile(const std::string& path) override;
    void quit() override;

private:
    GApplication* application_;
};

}  // namespace marzipod::host
