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

// Whether a sorted list of ids names each object once.
bool namesEachOnce(const std::vector<std::int64_t>& ids) {
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

bool disjoint(const std::vector<std::int64_t>& as, const std::vector<std::int64_t>& bs) {
    for (auto a = as.begin(), b = bs.begin(); a != as.end() && b != bs.end();) {
        if (*a == *b) return false;
        if (*a < *b) ++a;
        else ++b;
    }
    return true;
}

}  // namespace

bool leftOut(std::span<const PairWalk> walks, const RuntimeInstance& a, const RuntimeInstance& b) {
    const PairKey key = pairKey(a, b);
    for (const PairWalk& walk : walks) {
        // Handed out by the walk (the usual answer) settles it without the id lists.
        if (!walk.allAsked && walk.candidates.contains(key)) continue;
        const bool covered = (listed(walk.as, a.id) && listed(walk.others(), b.id)) ||
                             (listed(walk.as, b.id) && listed(walk.others(), a.id));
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

bool CollisionTracker::useWalkBoxes(std::size_t pair, const RuntimeInstance& a, const RuntimeInstance& b) {
    if (slotsB.empty()) return false;
    boxSlotA = slotsOfA()[places[pair].first];
    boxSlotB = slotsB[places[pair].second];
    // The boxes the grid worked out when the walk began serve while their objects stay as they were.
    boxesAnswered =
        walkBoxesHold || (boxStillHolds(grid.entries[boxSlotA], a) && boxStillHolds(grid.entries[boxSlotB], b));
    return boxesAnswered;
}

bool CollisionTracker::touchingInWalk(std::size_t pair, RuntimeInstance& a, RuntimeInstance& b) {
    if (!useWalkBoxes(pair, a, b)) return scene.touching(a, b);
    return scene.touching(a, grid.boxes[boxSlotA], grid.looks[boxSlotA].picture, b, grid.boxes[boxSlotB],
                          grid.looks[boxSlotB].picture, walkBoxesHold ? &walkImages : nullptr);
}

std::uint8_t CollisionTracker::test(RuntimeInstance& a, RuntimeInstance& b) {
    // The open walk's pairs asked in the order handed out need no set of their own.
    const bool handedOutNext = walkOpen && nextAsked < handedOut.size() && handedOut[nextAsked].first == &a &&
                               handedOut[nextAsked].second == &b;
    boxesAnswered = false;
    // Anything else is looked up in `pairs`, which then holds every answer given.
    if (!handedOutNext) closeWalk();
    const PairKey key = pairKey(a, b);
    // Whether it touched before only counts when it touches now.
    auto withBefore = [&](std::uint8_t marks) -> std::uint8_t {
        return (marks & touchingNow) && before.contains(key) ? marks | touchingBefore : marks;
    };
    if (handedOutNext) {
        const std::size_t pair = nextAsked++;
        // The twin's answer is the pair's marks: nothing changes them once tested.
        if (auto twin = twinAnswer(pair)) {
            if (*twin & touchingNow) useWalkBoxes(pair, a, b);  // for the sides of a new collision
            return answers[pair] = *twin;
        }
        std::uint8_t marks = ownAnswers ? pairs.marksOf(key) : pairs.marks(key);
        if (!(marks & tested)) {
            // The open walk handed this pair out, so only the walks before it can have left it out.
            std::span<const PairWalk> earlier(walks.data(), walks.size() - 1);
            const bool touches = !leftOut(earlier, a, b) && touchingInWalk(pair, a, b);
            marks |= touches ? tested | touchingNow : tested;
            if (!ownAnswers) pairs.marks(key) = marks;
        }
        return answers[pair] = withBefore(marks);
    }
    std::uint8_t& marks = pairs.marks(key);  // no other pair is added before it is set
    if (!(marks & tested)) {
        // A pair an earlier walk left out was, in effect, asked then and found apart.
        const bool touches = !leftOut(walks, a, b) && scene.touching(a, b);
        marks |= touches ? tested | touchingNow : tested;
    }
    return withBefore(marks);
}

bool CollisionTracker::touching(RuntimeInstance& a, RuntimeInstance& b) { return test(a, b) & touchingNow; }

bool CollisionTracker::newCollision(RuntimeInstance& a, RuntimeInstance& b) {
    const std::uint8_t marks = test(a, b);
    if (!(marks & touchingNow) || (marks & touchingBefore)) return false;
    if (boxesAnswered) {
        // The pair was just tested with the boxes of the walk, which still hold.
        const Rect &boxA = grid.boxes[boxSlotA], &boxB = grid.boxes[boxSlotB];
        a.lastCollision = collisionNormal(boxA, boxBefore(grid, boxSlotA, scene, a), boxB);
        b.lastCollision = collisionNormal(boxB, boxBefore(grid, boxSlotB, scene, b), boxA);
        return true;
    }
    const Rect boxA = scene.bounds(a), boxB = scene.bounds(b);
    a.lastCollision = collisionNormal(boxA, scene.prevBounds(a), boxB);
    b.lastCollision = collisionNormal(boxB, scene.prevBounds(b), boxA);
    return true;
}

bool CollisionTracker::newBackdropCollision(RuntimeInstance& inst, std::optional<CollisionNormal> normal) {
    if (!normal) return false;
    pairs.marks(backdropKey(inst)) |= touchingNow;
    if (before.contains(backdropKey(inst))) return false;
    inst.lastCollision = normal;
    return true;
}

void CollisionTracker::endTick() {
    touchedNow.clear();
    pairs.forEach([&](const PairKey& key, std::uint8_t marks) {
        if (marks & touchingNow) touchedNow.push_back(key);
    });
    if (walkOpen && ownAnswers)
        for (std::size_t pair = 0; pair < nextAsked; ++pair) {
            // A twin's pair came first, so they go in nearly in order.
            const bool twin = oneList && places[pair].second < places[pair].first;
            if ((answers[pair] & touchingNow) && !twin)
                touchedNow.push_back(pairKey(*handedOut[pair].first, *handedOut[pair].second));
        }
    before.assign(touchedNow);
    pairs.clear();
    walks.clear();
    walkOpen = false;
    handedOut.clear();
    nextAsked = 0;
}

void CollisionTracker::askCandidates(PairQuestion question, std::vector<std::uint8_t>& passed) {
    passed.resize(handedOut.size());
    walkBoxesHold = true;
    walkImages = {};
    for (std::size_t k = 0; k < handedOut.size(); ++k) {
        RuntimeInstance &a = *handedOut[k].first, &b = *handedOut[k].second;
        passed[k] = question == PairQuestion::NewCollision ? newCollision(a, b) : touching(a, b);
    }
    walkBoxesHold = false;
}

std::size_t CollisionTracker::touchingBeforeCount() const { return before.size(); }

void CollisionTracker::closeWalk() {
    if (!walkOpen) return;
    walkOpen = false;
    if (ownAnswers)
        for (std::size_t pair = 0; pair < nextAsked; ++pair)
            pairs.marks(pairKey(*handedOut[pair].first, *handedOut[pair].second)) =
                answers[pair] & (tested | touchingNow);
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
    const bool sameList = &as == &bs || as == bs;
    openWalk(sortedIds(as), sameList ? std::vector<std::int64_t>{} : sortedIds(bs), sameList, false);
    return handedOut;
}

const std::vector<InstancePair>& CollisionTracker::candidatePairsWithin(const std::vector<RuntimeInstance*>& list) {
    std::vector<std::int64_t> ids = sortedIds(list);
    if (!namesEachOnce(ids)) return candidatePairs(list, list);
    closeWalk();
    overlappingPairsWithin(grid, scene, list, handedOut, places);
    openWalk(std::move(ids), {}, true, true);
    return handedOut;
}

void CollisionTracker::openWalk(std::vector<std::int64_t> idsA, std::vector<std::int64_t> idsB, bool sameList,
                                bool eachOnce) {
    walks.push_back(PairWalk{std::move(idsA), std::move(idsB), sameList, false, {}});
    const PairWalk& walk = walks.back();
    walkOpen = true;
    // A walk of each pair once was only opened for a list naming each object once.
    listsDistinct = eachOnce || (namesEachOnce(walk.as) && (sameList || namesEachOnce(walk.bs)));
    oncePerPair = eachOnce;
    // Only a walk over every a and every b of one list hands out twins.
    oneList = sameList && !eachOnce;
    nextAsked = 0;
    answers.assign(handedOut.size(), 0);
    // With an object on both sides of two lists, (a, b) and (b, a) could both come and not as twins.
    ownAnswers = listsDistinct && (sameList || disjoint(walk.as, walk.bs));
    // Taken over from the grid, which empties them before its next walk.
    slotsA.swap(grid.walkSlotsA);
    slotsB.swap(grid.walkSlotsB);
    if (oneList) {
        // Pairs come grouped by their place in `as`, in order.
        firstPairOf.assign(walk.as.size() + 1, 0);
        for (const auto& [i, j] : places) ++firstPairOf[i + 1];
        for (std::size_t i = 1; i < firstPairOf.size(); ++i) firstPairOf[i] += firstPairOf[i - 1];
    }
}

}  // namespace marzipod
