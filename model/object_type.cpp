/*
 * Tells which object kinds are drawn in screen coordinates, so scrolling leaves them in place; any
 * kind outside the listed ones answers false.
 */
#include "object_type.hpp"

namespace marzipod {

bool isOnScreenKind(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Counter:
        case ObjectKind::Score:
        case ObjectKind::Lives:
        case ObjectKind::String:
        case ObjectKind::TimerDisplay:
        case ObjectKind::Bar:
        case ObjectKind::Button:
        case ObjectKind::TextInput:
        case ObjectKind::Hiscores:
        case ObjectKind::Quiz:
            return true;
        default:
            return false;
    }
}

}  // namespace marzipod
