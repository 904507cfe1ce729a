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

bool leftOut(std::span<const PairWalk> walks, const RuntimeInstance& a, const RuntimeInstance& b) {
    const PairKey key = pairKey(a, b);
    for (const PairWalk& walk : walks) {
        // Handed out by the walk (the usual answer) settles it without the id lists.
        if (!walk.allAsked && walk.candidates.contains(key)) continue;
        const bool covered = (listed(walk.as, a.id) && listed(walk.bs, b.id)) ||
                             (listed(walk.as, b.id) && listed(walk.bs, a.id));
        if (covered) return true;
    }
    return false;
}

std::optional<std::uint8_t> CollisionTracker::twinAnswer(std::size_t pair) const {
    const auto [i, j] = places[pair];
    if (!oneList || j >= i) return std::nullopt;
    // (b, a) came among the pairs of b's place, which were all asked before this one.
    for (std::uint32_t twin = firstPairOf[j]; twin < firstPairOf[j + 1]; ++twin)
        if (places[twin].second == i) return answers[twin];
    return std::nullopt;
}

std::uint8_t CollisionTracker::test(RuntimeInstance& a, RuntimeInstance& b) {
    // The open walk's pairs asked in the order handed out need no set of their own.
    const bool handedOutNext = walkOpen && nextAsked < handedOut.size() && handedOut[nextAsked].first == &a &&
                               handedOut[nextAsked].second == &b;
    if (handedOutNext) {
        const std::size_t pair = nextAsked++;
        // The twin's answer is the pair's marks: nothing changes them once tested.
        if (auto twin = twinAnswer(pair)) return answers[pair] = *twin;
    }
    std::uint8_t& marks = pairs.marks(pairKey(a, b));  // no other pair is added before it is set
    if (!(marks & tested)) {
        if (!handedOutNext) closeWalk();
        // A pair an earlier walk left out was, in effect, asked then and found apart;
        // the open walk handed this one out, so only the walks before it count.
        std::span<const PairWalk> earlier(walks.data(), walks.size() - (handedOutNext ? 1 : 0));
        const bool touches = !leftOut(earlier, a, b) && scene.touching(a, b);
        marks |= touches ? tested | touchingNow : tested;
    }
    if (handedOutNext) answers[nextAsked - 1] = marks;
    return marks;
}

bool CollisionTracker::touching(RuntimeInstance& a, RuntimeInstance& b) { return test(a, b) & touchingNow; }

bool CollisionTracker::newCollision(RuntimeInstance& a, RuntimeInstance& b) {
    const std::uint8_t marks = test(a, b);
    if (!(marks & touchingNow) || (marks & touchingBefore)) return false;
    const Rect boxA = scene.bounds(a), boxB = scene.bounds(b);
    a.lastCollision = collisionNormal(boxA, scene.prevBounds(a), boxB);
    b.lastCollision = collisionNormal(boxB, scene.prevBounds(b), boxA);
    return true;
}

bool CollisionTracker::newBackdropCollision(RuntimeInstance& inst, std::optional<CollisionNormal> normal) {
    if (!normal) return false;
    std::uint8_t& marks = pairs.marks(backdropKey(inst));
    marks |= touchingNow;
    if (marks & touchingBefore) return false;
    inst.lastCollision = normal;
    return true;
}

void CollisionTracker::endTick() {
    spare.clear();
    pairs.forEach([&](const PairKey& key, std::uint8_t marks) {
        if (marks & touchingNow) spare.marks(key) = touchingBefore;
    });
    std::swap(pairs, spare);
    walks.clear();
    walkOpen = false;
    handedOut.clear();
    nextAsked = 0;
}

std::size_t CollisionTracker::touchingBeforeCount() const {
    std::size_t count = 0;
    pairs.forEach([&](const PairKey&, std::uint8_t marks) { count += (marks & touchingBefore) != 0; });
    return count;
}

void CollisionTracker::closeWalk() {
    if (!walkOpen) return;
    walkOpen = false;
    PairWalk& open = walks.back();
    if (nextAsked == handedOut.size()) {
        open.allAsked = true;
        return;
    }
    open.candidates.reserve(handedOut.size());
    for (const auto& [a, b] : handedOut) open.candidates.insert(pairKey(*a, *b));
}

const std::vector<InstancePair>& CollisionTracker::candidatePairs(const std::vector<RuntimeInstance*>& as,
                                                                 const std::vector<RuntimeInstance*>& bs) {
    closeWalk();
    overlappingPairs(grid, scene, as, bs, handedOut, places);
    walks.push_back(PairWalk{sortedIds(as), sortedIds(bs), false, {}});
    walkOpen = true;
    auto distinct = [](const std::vector<std::int64_t>& ids) {
        return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
    };
    listsDistinct = distinct(walks.back().as) && distinct(walks.back().bs);
    nextAsked = 0;
    answers.assign(handedOut.size(), 0);
    oneList = &as == &bs || as == bs;
    if (oneList) {
        // Pairs come grouped by their place in `as`, in order.
        firstPairOf.assign(as.size() + 1, 0);
        for (const auto& [i, j] : places) ++firstPairOf[i + 1];
        for (std::size_t i = 1; i < firstPairOf.size(); ++i) firstPairOf[i] += firstPairOf[i - 1];
    }
    return handedOut;
}

}  // namespace marzipod
