#include "onscreen_rows.hpp"

namespace marzipod::catalogue {

std::vector<ObjectKind> onlyFor(std::initializer_list<ObjectKind> kinds) { return kinds; }

void setPaused(EventContext& context, const ObjectId& object, bool paused) {
    forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext&) { inst.paused = paused; });
}

void setValue(EventContext& context, const ObjectId& object, double value) {
    forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext&) { inst.value = value; });
}

// The signal means something else for each kind (a clicked button, a clock
// at zero), so a row stored on the wrong kind of object never sees it.
bool signalled(EventContext& context, const ObjectId& object, const Condition& condition, ObjectKind kind) {
    return filterPicked(context, object, condition.negated, [&](RuntimeInstance& inst, const PickContext&) {
        return inst.ping && inst.kind() == kind;
    });
}

}  // namespace marzipod::catalogue
