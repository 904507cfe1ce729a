#pragma once
// Teach me: while a game plays in the editor, notices two kinds of sprite
// starting to touch when no collision event of the level is about them, so
// the editor can ask the maker what should happen.

#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "broad_phase.hpp"
#include "model/project.hpp"

namespace marzipod {

struct Scene;

using TypePairKeys = std::unordered_set<std::string>;

// "{a}|{b}", the two object-type ids in ascending text order.
std::string typePairKey(const std::string& typeA, const std::string& typeB);
// The type pairs that the collision and overlap conditions of these rows
// cover (groups at any depth, disabled events and negated conditions
// included; a group type stands for each of its members).
TypePairKeys handledPairs(const Project& project, const std::vector<EventRow>& rows);

// Ticks without a touch of the focus kinds before another pair is reported.
inline constexpr int quietTicksBeforeOthers = 180;

struct TouchWatcher {
    // The kinds asked about first (the player's): a pair with one of them in
    // it is reported at once; any other pair waits until nothing about them
    // has come up for quietTicksBeforeOthers. Empty: every pair at once.
    std::unordered_set<std::string> focus;
    TypePairKeys handled;   // covered by some event of the level
    TypePairKeys touching;  // found touching at the previous check
    TypePairKeys asked;     // already reported, or ignored
    std::vector<std::pair<std::string, std::string>> waiting;  // other pairs, in the order found
    int quietTicks = 0;
    BroadPhase grid;

    void setHandled(TypePairKeys keys);
    void ignore(const std::string& typeA, const std::string& typeB);
    // Once a tick after the event pass: the first pair of sprite types that
    // started touching and nobody handles (focus first), at most one a tick
    // and each pair once in the watcher's life.
    std::optional<std::pair<std::string, std::string>> check(Scene& scene);
};

}  // namespace marzipod
