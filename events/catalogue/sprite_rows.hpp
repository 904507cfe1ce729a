#pragma once
// What the sprite families are written with beyond the shared rows: the
// parameter kinds only sprites use (directions, animations, switches, values,
// edges), their sentence pieces, and the run-time helpers several sprite rows
// share (pairs found through the collision grid, nearest copies, facing).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/collision_tracker.hpp"
#include "events/catalogue/catalogue_rows.hpp"
#include "model/direction.hpp"

namespace marzipod::catalogue {

// Who a row is offered for: sprites (groups count as sprites), or sprites
// and the on-screen kinds that have a place on the screen.
std::vector<ObjectKind> sprites();
std::vector<ObjectKind> spritesAndDisplays();

// Parameter builders with their labels and first values.
ParamSpec directions(std::string label = "Direction");  // right only
ParamSpec animation();                                  // "Animation", "stopped"
ParamSpec flag();                                       // "Switch", 0
ParamSpec altValue(std::string label = "Value");        // value A
ParamSpec playArea();                                   // "Edges", all four
ParamSpec madeSprite(std::string label);                // sprites, no groups

// Sentence pieces.
std::string edgesText(const Params& params, std::string_view name);      // "any edge", "the top or bottom edge"
std::string animationText(const Params& params, std::string_view name);  // the name, "?" when missing
std::string letterText(const Params& params, std::string_view name);     // "A" for value index 0
std::string flagText(const Params& params, std::string_view name);       // the switch number
// The ticked directions of a parameter, ascending; none when it is missing.
std::vector<Direction> tickedDirections(const Params& params, std::string_view name);
// The chosen animation's name; none when the parameter is missing.
std::optional<std::string> animationOf(const Params& params, std::string_view name);
// Value index 0..25 and switch number 0..31, whatever is stored.
std::size_t altIndexOf(const Params& params, std::string_view name);
int flagIndexOf(const Params& params, std::string_view name);

// Run time
// Pair conditions about touching: like Selection::filterPairs, but only the
// pairs whose boxes overlap are tested, found through the collision tracker's
// grid. Without a tracker every pair is tested.
bool filterTouchingPairs(EventContext& context, const std::string& typeA, const std::string& typeB, bool negated,
                         PairQuestion question);
// The live instance of a type or group nearest to (x, y), never `except`;
// the first of equals wins. None when there is none.
RuntimeInstance* nearestOf(Scene& scene, const std::string& typeId, double x, double y,
                           const RuntimeInstance* except);
// Where shots leave a sprite: its picture's action point, else its position.
Point actionPointOf(const Scene& scene, const RuntimeInstance& inst);
// Turns a sprite to `d` through its movement when it has one.
void turnTo(RuntimeInstance& inst, Direction d);

}  // namespace marzipod::catalogue
