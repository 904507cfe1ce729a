#pragma once
// Which pairs of objects touch in this tick and in the last one, so that a
// collision is reported once, in the tick the pair starts touching. One
// tracker per level; every collision condition asks it, and the player ends
// its tick after the event pass.

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "broad_phase.hpp"
#include "runtime_instance.hpp"

namespace marzipod {

struct Scene;

// A pair of instances by id, smaller first; an object and the backgrounds
// use the second id 0, which no instance has.
struct PairKey {
    std::int64_t low = 0, high = 0;
    bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
    std::size_t operator()(const PairKey& key) const {
        return std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(key.low) * 0x9E3779B97F4A7C15ull ^
                                          static_cast<std::uint64_t>(key.high));
    }
};
PairKey pairKey(const RuntimeInstance& a, const RuntimeInstance& b);
PairKey backdropKey(const RuntimeInstance& inst);

// One pair walk of this tick: who was on each side (ids, sorted), and the
// pairs it handed out because their boxes overlapped.
struct PairWalk {
    std::vector<std::int64_t> as, bs;
    std::unordered_set<PairKey, PairKeyHash> candidates;
};
// Whether an earlier walk of this tick left the pair out (its boxes were apart then).
bool leftOut(const std::vector<PairWalk>& walks, const RuntimeInstance& a, const RuntimeInstance& b);

struct CollisionTracker {
    explicit CollisionTracker(Scene& scene) : scene(scene) {}

    Scene& scene;
    std::unordered_set<PairKey, PairKeyHash> prev;  // found touching in the previous tick
    std::unordered_set<PairKey, PairKeyHash> cur;   // found touching so far in this tick
    std::unordered_map<PairKey, bool, PairKeyHash> memo;  // each pair tested at most once a tick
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
