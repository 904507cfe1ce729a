/*
 * Puts library/ and safety-copy.json under the marzipod folder of GLib's user data folder, and
 * uses GLib's temporary folder.
 */
#include "host/host_places.hpp"

#include <glib.h>

namespace marzipod::host {

HostPlaces userPlaces() {
    std::filesystem::path data = std::filesystem::path(g_get_user_data_dir()) / "marzipod";
    return {data / "library", std::filesystem::path(g_get_tmp_dir()), data / "safety-copy.json"};
}

}  // namespace marzipod::host
