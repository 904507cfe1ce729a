#pragma once
// What the on-screen object families (counters, bars, texts, text boxes,
// clocks, spawners, buttons, questions, high-score tables) share.

#include <initializer_list>
#include <vector>

#include "events/catalogue/catalogue.hpp"
#include "events/catalogue/catalogue_rows.hpp"

namespace marzipod::catalogue {

// The family's rows put in the object column and offered for `kind`, but
// for the rows that name their own kinds.
CatalogueFamily offeredFor(ObjectKind kind, CatalogueFamily family);
// The object kinds a row is offered for in the object column.
std::vector<ObjectKind> onlyFor(std::initializer_list<ObjectKind> kinds);

// Every picked instance of the row object gets `paused` (a stopped clock or
// spawner, a greyed-out button) or `value` set.
void setPaused(EventContext& context, const ObjectId& object, bool paused);
void setValue(EventContext& context, const ObjectId& object, double value);

// Narrows the picked instances to those of `kind` whose one-tick signal
// (clicked, answered, Enter, run out) is set this tick.
bool signalled(EventContext& context, const ObjectId& object, const Condition& condition, ObjectKind kind);

}  // namespace marzipod::catalogue
