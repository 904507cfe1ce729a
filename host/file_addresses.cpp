#include "host/file_addresses.hpp"

#include <glib.h>

#include "model/valid_utf8.hpp"

namespace marzipod::host {

std::optional<std::string> localPathOf(std::string_view address) {
    std::string text(address);
    gchar* host = nullptr;
    // GLib refuses what no file can be: other schemes, relative addresses,
    // escaped slashes and NULs.
    gchar* path = g_filename_from_uri(text.c_str(), &host, nullptr);
    std::optional<std::string> local;
    bool onThisMachine = host == nullptr || g_ascii_strcasecmp(host, "localhost") == 0;
    if (path && onThisMachine) local = validUtf8(path);
    g_free(path);
    g_free(host);
    return local;
}

std::string fileAddressOf(const std::string& path) {
    gchar* address = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string text = address ? address : "";
    g_free(address);
    return text;
}

}  // namespace marzipod::host
