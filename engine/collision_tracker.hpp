#pragma once
// Which pairs of objects touch in this tick and in the last one, so that a
// collision is reported once, in the tick the pair starts touching. One
// tracker per level; every collision condition asks it, and the player ends
// its tick after the event pass.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "broad_phase.hpp"
#include "image_store.hpp"
#include "pair_index.hpp"
#include "pair_set.hpp"
#include "runtime_instance.hpp"

namespace marzipod {

struct Scene;

PairKey pairKey(const RuntimeInstance& a, const RuntimeInstance& b);
PairKey backdropKey(const RuntimeInstance& inst);

// One pair walk of this tick: who was on each side (ids, sorted), and the
// pairs it handed out because their boxes overlapped. A walk whose pairs were
// all asked about, in the order handed out, before the next walk keeps no
// pairs: each of them was tested then, so a pair it covers that comes up
// untested later is one it left out.
struct PairWalk {
    std::vector<std::int64_t> as, bs;  // bs is empty when both sides were one list
    bool oneList = false;
    const std::vector<std::int64_t>& others() const { return oneList ? as : bs; }
    bool allAsked = false;
    PairSet candidates;  // only when not allAsked
};
// Whether one of these walks of this tick left the pair out (its boxes were apart then).
bool leftOut(std::span<const PairWalk> walks, const RuntimeInstance& a, const RuntimeInstance& b);

// What a pair condition asks of each pair.
enum class PairQuestion { Touching, NewCollision };

struct CollisionTracker {
    explicit CollisionTracker(Scene& scene) : scene(scene) {}

    Scene& scene;
    // What is known of a pair:
    static constexpr std::uint8_t tested = 1;         // tested in this tick (at most once)
    static constexpr std::uint8_t touchingNow = 2;    // found touching in this tick
    static constexpr std::uint8_t touchingBefore = 4;  // found touching in the previous tick (told when touching now)
    // The pairs found touching in the previous tick (backgrounds too).
    PairIndex before;
    // The pairs asked about in this tick, with the marks `tested` and
    // `touchingNow`, except those the open walk keeps in its own answers.
    PairSet pairs;
    std::vector<PairKey> touchedNow;  // the next tick's `before` as it is gathered, kept for its storage
    BroadPhase grid;              // for the pair walks
    std::vector<PairWalk> walks;  // this tick's walks; the last may still be open

    // Tests
    bool touching(RuntimeInstance& a, RuntimeInstance& b);
    // Touching now and not found touching in the previous tick; sets both
    // objects' `lastCollision` to the side they were hit from.
    bool newCollision(RuntimeInstance& a, RuntimeInstance& b);
    // `normal` is none when the object touches no background.
    bool newBackdropCollision(RuntimeInstance& inst, std::optional<CollisionNormal> normal);
    // End of the tick: this tick's touches become the previous ones.
    void endTick();
    // Pairs found touching in the previous tick.
    std::size_t touchingBeforeCount() const;

    // The pairs a pair condition has to test, in the order of a walk over
    // every a and every b (b not a): pairs whose boxes do not overlap are
    // left out, as no test can pass for them. The caller tests every pair
    // handed out; those left out count as tested and found apart for the
    // rest of the tick, as if each had been asked. The list is the tracker's
    // and holds until the next walk.
    const std::vector<InstancePair>& candidatePairs(const std::vector<RuntimeInstance*>& as,
                                                    const std::vector<RuntimeInstance*>& bs);
    // The same for one list against itself. When the list names each object
    // once, each pair comes once, as (earlier place, later place), in the
    // order of a walk over every a and every later b: the pair (b, a) of the
    // walk over every b would only repeat its answer. Otherwise it is
    // `candidatePairs(list, list)`; `candidatesOncePerPair` tells which.
    const std::vector<InstancePair>& candidatePairsWithin(const std::vector<RuntimeInstance*>& list);
    bool candidatesOncePerPair() const { return oncePerPair; }
    // Beside the last walk's pairs: where each pair's objects stand in its
    // lists, and whether each list named every object at most once (then a
    // place stands for one object).
    const std::vector<ListPlaces>& candidatePlaces() const { return places; }
    bool candidateListsDistinct() const { return listsDistinct; }
    // Asks `question` of every pair of the last walk, in the order handed
    // out, right after the walk and with nothing else happening in between:
    // the boxes the walk began with serve without looking at each pair's
    // objects again. `passed` gets 1 for each pair that passes, else 0.
    void askCandidates(PairQuestion question, std::vector<std::uint8_t>& passed);

private:
    bool walkOpen = false;                // the last walk may still be asked about in order
    std::vector<InstancePair> handedOut;  // its pairs
    std::vector<ListPlaces> places;       // where each pair's objects stand in the lists
    std::vector<std::uint8_t> answers;    // each pair's marks once asked
    std::size_t nextAsked = 0;            // the first of them not yet asked about in order
    // No pair comes twice in the walk (but as its twin), so the answers of the
    // pairs asked in order need no entry in `pairs` while the walk is open.
    bool ownAnswers = false;
    // The grid slot of each place in the lists, when the grid walked: the
    // boxes of the walk's objects as they were when it began.
    std::vector<std::uint32_t> slotsA, slotsB;
    // When both lists are one, (a, b) and (b, a) both come: the second takes
    // the first's answer, found through the pairs of each list place.
    bool oneList = false;
    bool listsDistinct = false;
    bool oncePerPair = false;  // the walk was of one list's pairs, each once
    std::vector<std::uint32_t> firstPairOf;  // list place -> its first pair; one more at the end
    std::optional<std::uint8_t> twinAnswer(std::size_t pair) const;
    std::uint8_t test(RuntimeInstance& a, RuntimeInstance& b);  // the pair's marks, tested
    // The grid slots of the last pair the open walk answered from its boxes.
    std::uint32_t boxSlotA = 0, boxSlotB = 0;
    bool boxesAnswered = false;
    bool walkBoxesHold = false;  // while askCandidates runs: nothing has moved since the walk
    ImageMemo walkImages;  // while askCandidates runs, the image store does not change either
    bool useWalkBoxes(std::size_t pair, const RuntimeInstance& a, const RuntimeInstance& b);
    bool touchingInWalk(std::size_t pair, RuntimeInstance& a, RuntimeInstance& b);
    // Keeps the open walk's pairs unless all were asked, and its own answers in `pairs`.
    void closeWalk();
    // Starts asking about the pairs just handed out, walked over lists with these ids (sorted).
    void openWalk(std::vector<std::int64_t> idsA, std::vector<std::int64_t> idsB, bool sameList, bool eachOnce);
    // The grid slots of the open walk's places in `as`.
    const std::vector<std::uint32_t>& slotsOfA() const { return oncePerPair ? slotsB : slotsA; }
};

}  // namespace marzipod
