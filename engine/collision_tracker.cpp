#include "collision_tracker.hpp"

#include <algorithm>
#include <utility>

#include "collision.hpp"
#include "scene.hpp"

namespace marzipod {

PairKey pairKey(const RuntimeInstance& a, const RuntimeInstance& b) {
    return {std::min(a.id, b.id), std::max(a.id, b.id)};
}

PairKey backdropKey(const RuntimeInstance& inst) { return {inst.id, 0}; }

namespace {

bool listed(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::binary_search(ids.begin(), ids.end(), id);
}

std::vector<std::int64_t> sortedIds(const std::vector<RuntimeInstance*>& list) {
    std::vector<std::int64_t> ids;
    ids.reserve(list.size());
    for (const RuntimeInstance* inst : list) ids.push_back(inst->id);
    // Lists in stacking order are mostly in id order already.
    if (!std::is_sorted(ids.begin(), ids.end())) std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

bool leftOut(const std::vector<PairWalk>& walks, const RuntimeInstance& a, const RuntimeInstance& b) {
    const PairKey key = pairKey(a, b);
    for (const PairWalk& walk : walks) {
        // Handed out by the walk (the usual answer) settles it without the id lists.
        if (walk.candidates.contains(key)) continue;
        const bool covered = (listed(walk.as, a.id) && listed(walk.bs, b.id)) ||
                             (listed(walk.as, b.id) && listed(walk.bs, a.id));
        if (covered) return true;
    }
    return false;
}

bool CollisionTracker::touching(RuntimeInstance& a, RuntimeInstance& b) {
    const PairKey key = pairKey(a, b);
    if (!tested.insert(key)) return cur.contains(key);
    // A pair an earlier walk left out was, in effect, asked then and found apart.
    const bool touches = !leftOut(walks, a, b) && scene.touching(a, b);
    if (touches) cur.insert(key);
    return touches;
}

bool CollisionTracker::newCollision(RuntimeInstance& a, RuntimeInstance& b) {
    if (!touching(a, b) || prev.contains(pairKey(a, b))) return false;
    const Rect boxA = scene.bounds(a), boxB = scene.bounds(b);
    a.lastCollision = collisionNormal(boxA, scene.prevBounds(a), boxB);
    b.lastCollision = collisionNormal(boxB, scene.prevBounds(b), boxA);
    return true;
}

bool CollisionTracker::newBackdropCollision(RuntimeInstance& inst, std::optional<CollisionNormal> normal) {
    if (!normal) return false;
    const PairKey key = backdropKey(inst);
    cur.insert(key);
    if (prev.contains(key)) return false;
    inst.lastCollision = normal;
    return true;
}

void CollisionTracker::endTick() {
    std::swap(prev, cur);
    cur.clear();
    tested.clear();
    walks.clear();
}

std::vector<InstancePair> CollisionTracker::candidatePairs(const std::vector<RuntimeInstance*>& as,
                                                          const std::vector<RuntimeInstance*>& bs) {
    std::vector<InstancePair> pairs = overlappingPairs(grid, scene, as, bs);
    PairWalk walk{sortedIds(as), sortedIds(bs), {}};
    walk.candidates.reserve(pairs.size());
    for (const auto& [a, b] : pairs) walk.candidates.insert(pairKey(*a, *b));
    walks.push_back(std::move(walk));
    return pairs;
}

}  // namespace marzipod
