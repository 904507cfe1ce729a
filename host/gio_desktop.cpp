/*
 * Carries out the Desktop calls with GLib and GIO: the clock from GLib's real time, addresses
 * through the user's default handler, files shown by the session bus's file manager with the
 * parent folder as fallback, and quitting through the GApplication. Failures from GIO become a
 * HostError carrying GIO's message.
 */
#include "host/gio_desktop.hpp"

#include <filesystem>
#include <memory>

#include "host/file_addresses.hpp"
#include "host/host_error.hpp"

namespace marzipod::host {

namespace {

struct ErrorDeleter {
    void operator()(GError* error) const { g_error_free(error); }
};
using OwnedError = std::unique_ptr<GError, ErrorDeleter>;

// How long the file manager may take to answer before the folder opens instead.
constexpr int fileManagerTimeoutMs = 5000;

// True only when the file manager answered ShowItems within the timeout; a missing bus, no such
// service or any call error gives false, so showFile can fall back to opening the folder.
bool askFileManager(const std::string& address) {
    GError* failure = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &failure);
    OwnedError busError(failure);
    if (!bus) return false;
    const gchar* items[] = {address.c_str(), nullptr};
    GVariant* answer = g_dbus_connection_call_sync(
        bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(^ass)", items, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, fileManagerTimeoutMs,
        nullptr, &failure);
    OwnedError callError(failure);
    g_object_unref(bus);
    if (!answer) return false;
    g_variant_unref(answer);
    return true;
}

}  // namespace

// GLib counts microseconds; dividing by 1000 gives milliseconds, so 2,500,000 becomes 2500.
std::int64_t GioDesktop::now() { return g_get_real_time() / 1000; }

void GioDesktop::openAddress(const std::string& address) {
    GError* failure = nullptr;
    if (!g_app_info_launch_default_for_uri(address.c_str(), nullptr, &failure)) {
        OwnedError error(failure);
        throw HostError(error->message);
    }
}

void GioDesktop::showFile(const std::string& path) {
    if (askFileManager(fileAddressOf(path))) return;
    openAddress(fileAddressOf(std::filesystem::path(path).parent_path().string()));
}

void GioDesktop::quit() { g_application_quit(application_); }

}  // namespace marzipod::host
