// The "hiscores." rows: the game's one high-score table (`globals.hiscores`,
// best first), kept in the storage under "marzipod-game:{name}:hiscores" and
// written back after every change. The table object only says how many rows
// count; these rows work once per action, not per picked instance.

#include "engine/hiscore_table.hpp"
#include "events/catalogue/families.hpp"
#include "events/catalogue/onscreen_rows.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// The rows of the table the row names; none when it names no high-score table.
std::optional<std::int64_t> tableRows(const EventContext& context, const ObjectId& object) {
    if (!object) return std::nullopt;
    const ObjectType* type = context.project.objectTypes.find(*object);
    const HiscoresType* table = type ? fieldsOf<HiscoresType>(*type) : nullptr;
    if (!table) return std::nullopt;
    return table->count;
}

bool goodEnough(const EventContext& context, const ObjectId& object) {
    const auto rows = tableRows(context, object);
    return rows && hiscoreQualifies(context.globals.hiscores, *rows, context.globals.score);
}

void writeTable(EventContext& context) {
    context.storage.set(hiscoresKey(context.project.name), hiscoresText(context.globals.hiscores));
}

void addScore(EventContext& context, const ObjectId& object, const Params& params) {
    if (!goodEnough(context, object)) return;
    addHiscore(context.globals.hiscores, *tableRows(context, object), evalText(params, "name", context),
               context.globals.score);
    writeTable(context);
}

}  // namespace

CatalogueFamily hiscoresFamily() {
    CatalogueFamily family;
    family.conditions = {
        {.id = "hiscores.isHigh",
         .order = 750,
         .name = "The score is good enough for the table",
         .help = "True when the score is big enough to get into the high-score table.",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto& d) -> std::string { return "The score is good enough for " + d.self; },
         .evaluate = [](EventContext& c, auto& o, auto&, auto&) { return goodEnough(c, o); }},
    };
    family.actions = {
        {.id = "hiscores.add",
         .order = 1010,
         .name = "Add the score to the table",
         .help = "Puts the score into the high-score table with a name. Use Text(\"Name box\") to use what the player "
                 "typed.",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"name", text("Name", "Player")}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Add the score to " + d.self + " as " + exprText(p, "name", d);
         },
         .execute = [](EventContext& c, auto& o, auto& p, auto&) { addScore(c, o, p); }},
        {.id = "hiscores.clear",
         .order = 1020,
         .name = "Wipe the table",
         .help = "Empties the high-score table.",
         .describe = [](auto&, auto& d) -> std::string { return "Wipe " + d.self; },
         .execute =
             [](EventContext& c, auto&, auto&, auto&) {
                 // The game has one table, whichever table object the row names.
                 c.globals.hiscores.clear();
                 writeTable(c);
             }},
    };
    return offeredFor(ObjectKind::Hiscores, std::move(family));
}

}  // namespace marzipod
