/*
 * Builds the Teach me panel for a touch between two object types and turns the ticked answers into
 * one collision event. teachQuestion orders the pair so a player-steered type comes first, and
 * teachHeading and teachOffers fill the two types' names into the panel's texts. taughtEvent
 * builds the event from the teachAnswers table, and teachEvent appends it to the touched level as
 * one undo step. playerFamily collects the types the player steers, plus those they shoot or that
 * are created at a position relative to them.
 */
#include "teach_me.hpp"

#include <algorithm>

#include "editor/core/edits/edit_operations.hpp"
#include "events/flat_event.hpp"
#include "model/model_queries.hpp"
#include "model/ids.hpp"

namespace marzipod {

// The order matters twice: offers are listed in this order, and taughtEvent adds the ticked
// actions in this order whatever order the keys come in. A value of 0 adds no `value` parameter,
// so no answer here can carry a literal 0.
const std::vector<TeachAnswer> teachAnswers = {
    {"destroyB", "{b} disappears", "active.destroy", 'b', 0},
    {"score", "Add 10 to the score", "player.addScore", 0, 10},
    {"life", "Take away a life", "player.subLives", 0, 1},
    {"stopA", "{a} stops", "active.stop", 'a', 0},
    {"bounceA", "{a} bounces off", "active.bounce", 'a', 0},
    {"destroyA", "{a} disappears", "active.destroy", 'a', 0},
    {"next", "Go to the next level", "storyboard.nextFrame", 0, 0},
};

// A type id with no matching type in the game counts as not controlled.
bool playerControlled(const Project& game, const std::string& typeId) {
    const ObjectType* type = game.objectTypes.find(typeId);
    return type && steeredByPlayer(*type);
}

std::unordered_set<std::string> playerFamily(const Project& game) {
    std::unordered_set<std::string> family;
    // The steered types seed the family before the event scan, so their shots can be recognised.
    for (const auto& [typeId, type] : game.objectTypes)
        if (playerControlled(game, typeId)) family.insert(typeId);
    // What they shoot, or what is made where they are ("Create Laser 24 px above Ship").
    auto madeBy = [&](const Action& action) {
        // A shot counts only when its shooter, the action's `object` field, is already in the
        // family. The family grows during the scan, so a type added by one action can make a later
        // action count, but not an earlier one.
        bool shot = (action.def == "active.shoot" || action.def == "active.shootAt") && action.object &&
                    family.count(*action.object);
        // For create.object the result is replaced by this test: the `pos` parameter must be a
        // position relative to a family type.
        if (action.def == "create.object")
            if (const ParamValue* at = action.params.find("pos"))
                if (const auto* place = std::get_if<PositionParam>(at))
                    shot = place->relativeTo && family.count(*place->relativeTo);
        return shot;
    };
    for (const Frame& frame : game.frames)
        for (const FlatEvent& flat : flattenEvents(frame.events).events)
            for (const Action& action : flat.event->actions) {
                if (!madeBy(action)) continue;
                // The made type is taken from the `object` parameter, because the action's own
                // `object` field names the shooter.
                if (const ParamValue* made = action.params.find("object"))
                    if (const auto* ref = std::get_if<ObjectRefParam>(made)) family.insert(ref->typeId);
            }
    return family;
}

TeachQuestion teachQuestion(const Project& game, const std::string& a, const std::string& b, std::string frameId) {
    // The question reads as the player's object doing the touching.
    if (playerControlled(game, b) && !playerControlled(game, a)) return {b, a, std::move(frameId)};
    return {a, b, std::move(frameId)};
}

namespace {

std::string nameOf(const Project& game, const std::string& typeId) {
    const ObjectType* type = game.objectTypes.find(typeId);
    return type ? type->name : "?";
}

// Only the first occurrence of each mark is replaced, {a} before {b}.
std::string filled(std::string_view pattern, const std::string& a, const std::string& b) {
    std::string out(pattern);
    for (auto [mark, name] : {std::pair<std::string_view, const std::string&>{"{a}", a}, {"{b}", b}})
        if (auto at = out.find(mark); at != std::string::npos) out.replace(at, mark.size(), name);
    return out;
}

}  // namespace

std::string teachHeading(const Project& game, const TeachQuestion& question) {
    return "\xF0\x9F\x8E\x93 " + nameOf(game, question.a) + " touched " + nameOf(game, question.b) + "!";
}

std::vector<TeachOffer> teachOffers(const Project& game, const TeachQuestion& question) {
    const std::string a = nameOf(game, question.a), b = nameOf(game, question.b);
    std::vector<TeachOffer> offers;
    for (const TeachAnswer& answer : teachAnswers) offers.push_back({std::string(answer.key), filled(answer.label, a, b)});
    return offers;
}

// The loop runs over the table, not over the keys. A key ticked twice therefore adds one action,
// and a key not in the table matches no row.
std::optional<EventRow> taughtEvent(const TeachQuestion& question, const std::vector<std::string>& keys) {
    Event event;
    for (const TeachAnswer& answer : teachAnswers) {
        if (std::find(keys.begin(), keys.end(), answer.key) == keys.end()) continue;
        OrderedMap<ParamValue> params;
        // The number is wrapped as an expression parameter, so Add 10 to the score stores `value`
        // = 10.
        if (answer.value != 0) params.set("value", ExprParam{makeExpression(NumberExpr{answer.value})});
        std::optional<std::string> object;
        if (answer.object == 'a') object = question.a;
        if (answer.object == 'b') object = question.b;
        event.actions.push_back(newAction(std::string(answer.action), object, params));
    }
    if (event.actions.empty()) return std::nullopt;
    OrderedMap<ParamValue> other;
    other.set("other", ObjectRefParam{question.b});
    // The single condition is "a collides with b": a is the condition's object and b is its
    // `other` parameter.
    event.conditions.push_back(newCondition("active.collidesWith", question.a, other));
    // Each call makes a fresh event id, so teaching the same answers twice adds two distinct rows.
    return EventRow{makeId("ev"), std::move(event)};
}

std::optional<EventRow> teachEvent(DocumentStore& store, const TeachQuestion& question,
                                   const std::vector<std::string>& keys) {
    std::optional<EventRow> row = taughtEvent(question, keys);
    if (!row) return std::nullopt;
    // The append runs inside applyEdit under teachLabel, so a single undo removes the whole event.
    // When nothing known is ticked, the early return leaves the document and its undo history
    // untouched.
    applyEdit(store, std::string(teachLabel),
              [&](Project& game) { frameById(game, question.frameId).events.push_back(*row); });
    return row;
}

}  // namespace marzipod
