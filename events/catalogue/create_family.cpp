// The "create." row: making new objects, where a position relative to an
// object makes one copy at each picked instance of it.

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"
#include "events/selection.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

void create(EventContext& context, const Params& params) {
    const ObjectId type = objectRefOf(params, "object");
    if (!type || !context.project.objectTypes.contains(*type)) return;
    Selection& selection = selectionOf(context);
    const ParamValue* where = paramOf(params, "pos");
    const auto* position = where ? std::get_if<PositionParam>(where) : nullptr;

    // One anchor (none) unless the position is relative: then one per picked
    // instance of the reference type, walked on a copy.
    Selection::WalkBuffer anchors(selection);
    if (position && position->relativeTo) {
        const PickedList picked = selection.get(*position->relativeTo);
        anchors.items.assign(picked.begin(), picked.end());
    } else {
        anchors.items.push_back(nullptr);
    }
    Selection::WalkBuffer made(selection);
    const std::size_t count = anchors.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point point = resolvePosition(context, where, PickContext{i, count, anchors.items[i]});
        // A group is refused here with its own message, which the runner reports.
        made.items.push_back(&context.scene.create(*type, point.x, point.y));
    }
    // The event's later actions on this type work on the new copies alone.
    selection.select(*type, PickedList(made.items.data(), made.items.size()));
}

}  // namespace

CatalogueFamily createFamily() {
    CatalogueFamily family;
    family.actions = {
        {.id = "create.object",
         .order = 170,
         .name = "Create an object",
         .help = "Makes a new copy of an object at a place you choose. Later actions in the same event work on the new "
                 "copy.",
         .column = "create",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"object", madeObject("Object to create")}, {"pos", position("Where")}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Create " + objectText(p, "object", d) + " at " + positionText(p, "pos", d);
         },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { create(context, p); }},
    };
    return family;
}

}  // namespace marzipod
