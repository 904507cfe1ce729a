/*
 * Builders that stamp a row's shared facts onto its definition and hand it back. Every row goes to
 * the object column, and sprite conditions also turn on narrowing of the picked copies.
 */
#include "object_rows.hpp"

#include <utility>

namespace marzipod::catalogue {

namespace {

template <typename Def>
Def inObjectColumn(Def row) {
    row.column = "object";
    return row;
}

template <typename Def>
Def forSprites(Def row) {
    // A row that already names its kinds keeps them; only an empty appliesTo gets sprites.
    if (!row.appliesTo) row.appliesTo = sprites();
    return inObjectColumn(std::move(row));
}

}  // namespace

ConditionDef spriteCondition(ConditionDef row) {
    row.filters = true;
    return forSprites(std::move(row));
}

ActionDef spriteAction(ActionDef row) { return forSprites(std::move(row)); }
ConditionDef objectCondition(ConditionDef row) { return inObjectColumn(std::move(row)); }
ActionDef objectAction(ActionDef row) { return inObjectColumn(std::move(row)); }

}  // namespace marzipod::catalogue
