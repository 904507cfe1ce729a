#pragma once
// Which pairs of objects touch in this tick and in the last one, so that a
// collision is reported once, in the tick the pair starts touching. One
// tracker per level; every collision condition asks it, and the player ends
// its tick after the event pass.

#include <cstdint>
#include <optional>
#include <vector>

#include "broad_phase.hpp"
#include "pair_set.hpp"
#include "runtime_instance.hpp"

namespace marzipod {

struct Scene;

PairKey pairKey(const RuntimeInstance& a, const RuntimeInstance& b);
PairKey backdropKey(const RuntimeInstance& inst);

// One pair walk of this tick: who was on each side (ids, sorted), and the
// pairs it handed out because their boxes overlapped.
struct PairWalk {
    std::vector<std::int64_t> as, bs;
    PairSet candidates;
};
// Whether an earlier walk of this tick left the pair out (its boxes were apart then).
bool leftOut(const std::vector<PairWalk>& walks, const RuntimeInstance& a, const RuntimeInstance& b);

struct CollisionTracker {
    explicit CollisionTracker(Scene& scene) : scene(scene) {}

    Scene& scene;
    PairSet prev;    // found touching in the previous tick
    PairSet cur;     // found touching so far in this tick
    PairSet tested;  // each pair tested at most once a tick: touching when also in `cur`
    BroadPhase grid;               // for the pair walks
    std::vector<PairWalk> walks;   // this tick's walks

    // Tests
    bool touching(RuntimeInstance& a, RuntimeInstance& b);
    // Touching now and not found touching in the previous tick; sets both
    // objects' `lastCollision` to the side they were hit from.
    bool newCollision(RuntimeInstance& a, RuntimeInstance& b);
    // `normal` is none when the object touches no background.
    bool newBackdropCollision(RuntimeInstance& inst, std::optional<CollisionNormal> normal);
    // End of the tick: this tick's touches become the previous ones.
    void endTick();

    // The pairs a pair condition has to test, in the order of a walk over
    // every a and every b (b not a): pairs whose boxes do not overlap are
    // left out, as no test can pass for them. The caller tests every pair
    // handed out; those left out count as tested and found apart for the
    // rest of the tick, as if each had been asked.
    std::vector<InstancePair> candidatePairs(const std::vector<RuntimeInstance*>& as,
                                             const std::vector<RuntimeInstance*>& bs);
};

}  // namespace marzipod
