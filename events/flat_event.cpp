/*
 * Flattens a level's event rows depth first. Each event gets the next number and a copy of the
 * stack of group ids it sits in, each group records its starting switch, and comments are skipped.
 */
#include "flat_event.hpp"

namespace marzipod {
namespace {

void walk(const EventRow& row, std::vector<std::string>& enclosing, FlatEvents& flat) {
    switch (row.kind()) {
        case EventRowKind::Event:
            // Numbers start at 1 because the count is read before the push, and each event gets
            // its own copy of the enclosing stack.
            flat.events.push_back({&std::get<Event>(row.body), flat.events.size() + 1, enclosing});
            return;
        case EventRowKind::Group: {
            const auto& group = std::get<EventGroup>(row.body);
            flat.groups.set(row.id, group.activeAtStart);
            enclosing.push_back(row.id);
            for (const EventRow& inner : group.rows) walk(inner, enclosing, flat);
            enclosing.pop_back();
            return;
        }
        case EventRowKind::Comment: return;
    }
}

}  // namespace

FlatEvents flattenEvents(const std::vector<const EventRow*>& rows) {
    FlatEvents flat;
    std::vector<std::string> enclosing;
    for (const EventRow* row : rows)
        if (row) walk(*row, enclosing, flat);
    return flat;
}

FlatEvents flattenEvents(const std::vector<EventRow>& rows) {
    std::vector<const EventRow*> pointers;
    pointers.reserve(rows.size());
    for (const EventRow& row : rows) pointers.push_back(&row);
    return flattenEvents(pointers);
}

}  // namespace marzipod
