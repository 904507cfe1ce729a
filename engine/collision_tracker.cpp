#include "collision_tracker.hpp"

#include <algorithm>

#include "collision.hpp"
#include "scene.hpp"

namespace marzipod {

PairKey pairKey(const RuntimeInstance& a, const RuntimeInstance& b) {
    return {std::min(a.id, b.id), std::max(a.id, b.id)};
}

PairKey backdropKey(const RuntimeInstance& inst) { return {inst.id, 0}; }

bool CollisionTracker::touching(RuntimeInstance& a, RuntimeInstance& b) {
    const PairKey key = pairKey(a, b);
    auto [it, added] = memo.try_emplace(key, false);
    if (added) it->second = scene.touching(a, b);
    if (it->second) cur.insert(key);
    return it->second;
}

bool CollisionTracker::newCollision(RuntimeInstance& a, RuntimeInstance& b) {
    if (!touching(a, b) || prev.count(pairKey(a, b))) return false;
    const Rect boxA = scene.bounds(a), boxB = scene.bounds(b);
    a.lastCollision = collisionNormal(boxA, scene.prevBounds(a), boxB);
    b.lastCollision = collisionNormal(boxB, scene.prevBounds(b), boxA);
    return true;
}

bool CollisionTracker::newBackdropCollision(RuntimeInstance& inst, std::optional<CollisionNormal> normal) {
    if (!normal) return false;
    const PairKey key = backdropKey(inst);
    cur.insert(key);
    if (prev.count(key)) return false;
    inst.lastCollision = normal;
    return true;
}

void CollisionTracker::endTick() {
    prev = std::move(cur);
    cur.clear();
    memo.clear();
}

std::vector<InstancePair> CollisionTracker::candidatePairs(const std::vector<RuntimeInstance*>& as,
                                                          const std::vector<RuntimeInstance*>& bs) {
    return overlappingPairs(grid, scene, as, bs);
}

}  // namespace marzipod
