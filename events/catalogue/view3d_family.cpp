// The game-wide row of the "view3d." family: doors of 3D levels. The rows
// about sprites seen in 3D belong with the sprite families.

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"

namespace marzipod {

using namespace catalogue;

CatalogueFamily view3dFamily() {
    CatalogueFamily family;
    family.conditions = {
        // The just-opened mark lasts until the next door update; a level
        // without doors has none.
        {.id = "view3d.doorOpened",
         .order = 560,
         .name = "A door starts to open (3D)",
         .help = "True once, the moment any door in a 3D level starts to open.",
         .column = "system",
         .menu = "3D",
         .triggered = true,
         .describe = [](auto&, auto&) -> std::string { return "A door starts to open"; },
         .evaluate =
             [](EventContext& context, auto&, auto&, auto&) {
                 for (const auto& [cell, door] : context.scene.doors)
                     if (door.justOpened) return true;
                 return false;
             }},
    };
    return family;
}

}  // namespace marzipod
