// The "save." rows: one saved game per game and computer, in the player's
// storage under "marzipod-game:{name}:save", as the JSON text of
// {level, score, lives, values}. Player 2's score and lives are not saved.

#include <cmath>
#include <optional>

#include <rapidjson/document.h>

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"
#include "model/json_out.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

struct SavedGame {
    double level = 0;
    std::optional<double> score, lives;
    std::vector<std::optional<double>> values;  // as stored; only numbers are used
};

std::optional<double> numberMember(const rapidjson::Value& object, const char* name) {
    auto found = object.FindMember(name);
    if (found == object.MemberEnd() || !found->value.IsNumber()) return std::nullopt;
    return found->value.GetDouble();
}

// Text that does not parse, or whose `level` is not a number, is no saved game.
std::optional<SavedGame> readSavedGame(EventContext& context) {
    const std::optional<std::string> text = context.storage.get(saveKey(context.project.name));
    if (!text) return std::nullopt;
    rapidjson::Document document;
    document.Parse(text->data(), text->size());
    if (document.HasParseError() || !document.IsObject()) return std::nullopt;
    const rapidjson::Value& object = document;
    const std::optional<double> level = numberMember(object, "level");
    if (!level) return std::nullopt;
    SavedGame saved{*level, numberMember(object, "score"), numberMember(object, "lives"), {}};
    if (auto values = object.FindMember("values"); values != object.MemberEnd() && values->value.IsArray())
        for (const auto& value : values->value.GetArray())
            saved.values.push_back(value.IsNumber() ? std::optional<double>(value.GetDouble()) : std::nullopt);
    return saved;
}

void save(EventContext& context) {
    JsonOut out(false);
    out.beginObject();
    out.member("level", static_cast<double>(context.scene.frameIndex));
    out.member("score", context.globals.score);
    out.member("lives", context.globals.lives);
    out.key("values");
    out.beginArray();
    for (double value : context.globals.values) {
        out.element();
        out.number(value);
    }
    out.endArray();
    out.endObject();
    context.storage.set(saveKey(context.project.name), out.take());
}

// A record written elsewhere may lack score, lives or values: whatever it
// lacks stays as it is now.
void load(EventContext& context) {
    const std::optional<SavedGame> saved = readSavedGame(context);
    if (!saved) return;
    if (saved->score) context.globals.score = *saved->score;
    if (saved->lives) context.globals.lives = *saved->lives;
    for (std::size_t i = 0; i < saved->values.size() && i < context.globals.values.size(); ++i)
        if (saved->values[i]) context.globals.values[i] = *saved->values[i];
    // The player keeps the index within the game's levels; here it only has
    // to become a whole number that fits.
    const double level = within(std::floor(saved->level), -1e15, 1e15);
    context.pending = IndexTransition{static_cast<std::int64_t>(level)};
}

}  // namespace

CatalogueFamily saveFamily() {
    CatalogueFamily family;
    family.conditions = {
        {.id = "save.exists",
         .order = 700,
         .name = "There is a saved game",
         .help = "True if this game has been saved before on this computer. Use it to show a \"Carry on\" button.",
         .column = "storyboard",
         .menu = "Saving",
         .describe = [](auto&, auto&) -> std::string { return "There is a saved game"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) { return readSavedGame(context).has_value(); }},
    };
    family.actions = {
        {.id = "save.save",
         .order = 920,
         .name = "Save the game",
         .help = "Remembers the level, score, lives and global values on this computer, so the player can carry on "
                 "another day.",
         .column = "storyboard",
         .menu = "Saving",
         .describe = [](auto&, auto&) -> std::string { return "Save the game (level, score, lives and global values)"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { save(context); }},
        {.id = "save.load",
         .order = 930,
         .name = "Carry on from the saved game",
         .help = "Goes back to the saved level with the saved score, lives and global values.",
         .column = "storyboard",
         .menu = "Saving",
         .describe = [](auto&, auto&) -> std::string { return "Carry on from the saved game"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { load(context); }},
        {.id = "save.forget",
         .order = 940,
         .name = "Forget the saved game",
         .help = "Wipes the saved game, for a fresh start.",
         .column = "storyboard",
         .menu = "Saving",
         .describe = [](auto&, auto&) -> std::string { return "Forget the saved game"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.storage.remove(saveKey(context.project.name)); }},
    };
    return family;
}

}  // namespace marzipod
