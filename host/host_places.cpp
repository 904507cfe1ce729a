#include "host/host_places.hpp"

#include <glib.h>

namespace marzipod::host {

HostPlaces userPlaces() {
    return {
        std::filesystem::path(g_get_user_data_dir()) / "marzipod" / "library",
        std::filesystem::path(g_get_tmp_dir()),
    };
}

}  // namespace marzipod::host
