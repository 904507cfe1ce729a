#include "onscreen_rows.hpp"

namespace marzipod::catalogue {

namespace {

template <typename Def>
void offerFor(ObjectKind kind, std::vector<Def>& rows) {
    for (Def& row : rows) {
        row.column = "object";
        if (!row.appliesTo) row.appliesTo = std::vector<ObjectKind>{kind};
    }
}

}  // namespace

CatalogueFamily offeredFor(ObjectKind kind, CatalogueFamily family) {
    offerFor(kind, family.conditions);
    offerFor(kind, family.actions);
    return family;
}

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
