#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/broad_phase.hpp"
#include "engine/collision.hpp"
#include "engine/collision_tracker.hpp"
#include "engine/image_store.hpp"
#include "engine/scene.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::addType;
using testing::emptyGame;
using testing::placed;
using testing::withKind;

// Sprites of three sizes (two pictures each, so a frame change changes the
// box), blocks from tiny to level-sized, and text that is not a sprite.
Project mixedGame() {
    Project project = emptyGame();
    project.assets.images.set("img-small", ImageAsset{"img-small", "s", 8, 8, shareText("")});
    project.assets.images.set("img-wide", ImageAsset{"img-wide", "w", 90, 12, shareText("")});
    project.assets.images.set("img-tall", ImageAsset{"img-tall", "t", 20, 150, shareText("")});
    project.assets.images.set("img-ball", ImageAsset{"img-ball", "b", 10, 6, shareText("")});
    const std::vector<std::pair<std::string, std::string>> pictures = {
        {"img-small", "img-wide"}, {"img-wide", "img-tall"}, {"img-tall", "img-small"}, {"img-small", "img-ball"}};
    for (std::size_t t = 0; t < pictures.size(); ++t) {
        ActiveType sprite;
        Animation stopped;
        stopped.fps = 0;
        stopped.directions.set("0", AnimationDirection{{AnimationFrame{pictures[t].first, Point{4, 4}, {}},
                                                        AnimationFrame{pictures[t].second, Point{0, 10}, {}}}});
        sprite.animations.set("stopped", stopped);
        const std::string id = "obj-s" + std::to_string(t);
        addType(project, ObjectType{id, id, true, sprite});
    }
    for (double size : {3.0, 64.0, 700.0}) {
        QuickBackdropType block;
        block.width = size;
        block.height = size / 2;
        block.obstacle = Obstacle::None;
        const std::string id = "obj-b" + std::to_string(static_cast<int>(size));
        addType(project, withKind(id, id, block));
    }
    StringType words;
    words.width = 120;
    addType(project, withKind("obj-text", "Text", words));
    return project;
}

const std::vector<std::string> typeIds = {"obj-s0", "obj-s1", "obj-s2", "obj-b3", "obj-b64", "obj-b700", "obj-text"};

// A scene of objects of every size, spread out, or a crowd of like sprites (8 x 8 or 10 x 6) packed together.
enum class Crowd { Mixed, LikeSprites };

struct RandomLevel {
    Project project = mixedGame();
    std::unique_ptr<NullImageStore> store;
    Rng rng;
    std::unique_ptr<Scene> scene;
    std::vector<std::string> types = typeIds;
    double spread = 1500;

    explicit RandomLevel(double seed, Crowd crowd = Crowd::Mixed) : rng(seed) {
        if (crowd == Crowd::LikeSprites) {
            types = {"obj-s3"};
            spread = 200;
        }
        store = std::make_unique<NullImageStore>(project);
        scene = std::make_unique<Scene>(project, project.frames.front(), 0, *store, rng);
        for (int i = 0; i < 400; ++i) make();
    }
    double coordinate() {
        // Mostly inside the spread, sometimes far out, on cell borders or
        // (as a formula may leave it) nowhere at all.
        const double roll = rng.next();
        if (roll < 0.005) return rng.next() < 0.5 ? std::numeric_limits<double>::infinity() : std::nan("");
        if (roll < 0.05) return (rng.next() - 0.5) * 1e7;
        if (roll < 0.15) return static_cast<double>(rng.integer(24)) * spread / 24;
        return rng.next() * spread - 100;
    }
    void make() {
        const std::string& type = types[static_cast<std::size_t>(rng.integer(static_cast<double>(types.size())))];
        scene->create(type, coordinate(), coordinate());
    }
    RuntimeInstance* any() {
        return scene->instances[static_cast<std::size_t>(rng.integer(static_cast<double>(scene->instances.size())))].get();
    }
    void change() {
        for (int i = 0; i < 60; ++i) {
            RuntimeInstance* inst = any();
            switch (rng.integer(6)) {
                case 0: inst->x = coordinate(); break;
                case 1: inst->y += rng.next() * 10 - 5; break;
                case 2: if (inst->anim) inst->anim->frame = 1 - std::min<std::int64_t>(inst->anim->frame, 1); break;
                case 3: scene->destroy(*inst); break;
                case 4: scene->restack(*inst, rng.next() < 0.5 ? StackSide::Front : StackSide::Back); break;
                default: make(); break;
            }
        }
        if (rng.next() < 0.5) scene->purge();
    }
    // Some instances, in a shuffled order, each once.
    std::vector<RuntimeInstance*> someInstances(double share) {
        std::vector<RuntimeInstance*> list;
        for (auto& inst : scene->instances)
            if (rng.next() < share) list.push_back(inst.get());
        for (std::size_t i = list.size(); i > 1; --i)
            std::swap(list[i - 1], list[static_cast<std::size_t>(rng.integer(static_cast<double>(i)))]);
        return list;
    }
};

// The walk the grid must answer like (boxes worked out once: they do not change during a walk).
std::vector<InstancePair> everyPair(const Scene& scene, const std::vector<RuntimeInstance*>& as,
                                    const std::vector<RuntimeInstance*>& bs, bool within) {
    std::vector<Rect> boxesA, boxesB;
    for (const RuntimeInstance* a : as) boxesA.push_back(scene.bounds(*a));
    for (const RuntimeInstance* b : bs) boxesB.push_back(scene.bounds(*b));
    std::vector<InstancePair> pairs;
    for (std::size_t i = 0; i < as.size(); ++i)
        for (std::size_t j = within ? i + 1 : 0; j < bs.size(); ++j)
            if (as[i] != bs[j] && overlap(boxesA[i], boxesB[j])) pairs.emplace_back(as[i], bs[j]);
    return pairs;
}

TEST(BroadPhase, AnswersExactlyAsTheWalkOverEveryPairOnRandomScenes) {
    for (const Crowd crowd : {Crowd::Mixed, Crowd::LikeSprites}) {
        std::size_t pairsSeen = 0;
        for (double seed : {1.0, 2.0, 3.0, 4.0}) {
            RandomLevel level(seed, crowd);
            BroadPhase grid;
            for (int round = 0; round < 8; ++round) {
                const auto as = level.someInstances(0.5);
                const auto bs = level.someInstances(0.6);
                ASSERT_GT(as.size() * bs.size(), directWalkLimit);  // the grid, not the short cut, answers
                const auto expected = everyPair(*level.scene, as, bs, false);
                const std::string where = "seed " + std::to_string(seed) + " round " + std::to_string(round);
                EXPECT_EQ(overlappingPairs(grid, *level.scene, as, bs), expected) << where;
                // Like sprites are kept by their corners, boxes of every size in every cell they reach into.
                EXPECT_EQ(grid.byCorner, crowd == Crowd::LikeSprites);
                const auto all = level.someInstances(1.0);
                EXPECT_EQ(overlappingPairsWithin(grid, *level.scene, all), everyPair(*level.scene, all, all, true))
                    << where;
                // The same list on both sides: every ordered pair.
                EXPECT_EQ(overlappingPairs(grid, *level.scene, all, all), everyPair(*level.scene, all, all, false));
                // Objects listed twice on the first side get their partners at each place.
                auto repeated = as;
                const auto third = static_cast<std::ptrdiff_t>(as.size() / 3);
                repeated.insert(repeated.end(), as.begin(), as.begin() + third);
                const auto expectedRepeated = everyPair(*level.scene, repeated, bs, false);
                EXPECT_EQ(overlappingPairs(grid, *level.scene, repeated, bs), expectedRepeated) << where;
                pairsSeen += expected.size();
                level.change();
            }
        }
        EXPECT_GT(pairsSeen, 1000u);  // the scenes are crowded enough to mean something
    }
}

TEST(BroadPhase, ListsTheGridCannotAnswerForAreWalkedInFull) {
    RandomLevel level(7);
    RandomLevel other(8);
    BroadPhase grid;
    auto as = level.someInstances(0.5);
    auto twice = level.someInstances(0.5);
    twice.push_back(twice.front());  // listed twice
    EXPECT_EQ(overlappingPairs(grid, *level.scene, as, twice), everyPair(*level.scene, as, twice, false));
    auto foreign = level.someInstances(0.5);
    foreign.push_back(other.scene->instances.front().get());  // not of this scene
    EXPECT_EQ(overlappingPairs(grid, *level.scene, as, foreign), everyPair(*level.scene, as, foreign, false));
    // And the grid is still right afterwards.
    auto bs = level.someInstances(0.5);
    EXPECT_EQ(overlappingPairs(grid, *level.scene, as, bs), everyPair(*level.scene, as, bs, false));
}

TEST(BroadPhase, QueryFindsOverlappingBoxesInStackingOrder) {
    for (const Crowd crowd : {Crowd::Mixed, Crowd::LikeSprites}) {
        RandomLevel level(11, crowd);
        BroadPhase grid;
        grid.sync(*level.scene);
        std::vector<std::uint32_t> found;
        for (const Rect& box : {Rect{0, 0, 300, 300}, Rect{640, 640, 1, 1}, Rect{-5e6, -5e6, 1e7, 1e7},
                                Rect{100, 100, 0, 50}, Rect{16, 16, 4, 4}, Rect{33.5, 40, 9, 7},
                                Rect{-90, 0, 5, 200}}) {
            grid.query(box, found);
            std::vector<std::uint32_t> expected;
            for (std::uint32_t i = 0; i < level.scene->instances.size(); ++i)
                if (overlap(level.scene->bounds(*level.scene->instances[i]), box)) expected.push_back(i);
            EXPECT_EQ(found, expected) << "box at " << box.x << ", " << box.y;
        }
    }
}

TEST(BroadPhase, TrackerCandidatesFollowObjectsMovedBetweenQuestions) {
    Project project = mixedGame();
    project.frames.front().instances = {placed("a", "obj-s0", 100, 100), placed("b", "obj-s0", 500, 500)};
    NullImageStore store(project);
    Rng rng(1);
    Scene scene(project, project.frames.front(), 0, store, rng);
    // Enough objects for the grid to be used.
    for (int i = 0; i < 100; ++i) scene.create("obj-s0", 1000 + i * 20, 1000);
    CollisionTracker tracker(scene);
    std::vector<RuntimeInstance*> all;
    for (auto& inst : scene.instances) all.push_back(inst.get());
    RuntimeInstance* a = all[0];
    RuntimeInstance* b = all[1];
    // Everything against everything: enough pairs for the grid to be used.
    auto partnersOfA = [&] {
        std::vector<RuntimeInstance*> partners;
        for (const auto& [x, y] : tracker.candidatePairs(all, all))
            if (x == a) partners.push_back(y);
        return partners;
    };
    EXPECT_TRUE(partnersOfA().empty());
    b->x = 102;  // an action moves b onto a
    b->y = 100;
    EXPECT_EQ(partnersOfA(), std::vector<RuntimeInstance*>{b});
    RuntimeInstance& made = scene.create("obj-s0", 98, 98);  // and makes a new object there
    all.insert(all.begin() + 1, &made);
    EXPECT_EQ(partnersOfA(), (std::vector<RuntimeInstance*>{&made, b}));  // in the order of the list given
    scene.restack(*b, StackSide::Back);
    EXPECT_EQ(partnersOfA(), (std::vector<RuntimeInstance*>{&made, b}));
}

TEST(BroadPhase, PairsLeftOutCountAsAskedForTheRestOfTheTick) {
    // Event 1 asks about the ball and the brick while they are apart and then
    // moves the ball onto the brick; event 2 asks again in the same tick. As
    // with a walk over every pair, the first answer stands until the tick ends.
    Project project = mixedGame();
    project.frames.front().instances = {placed("a", "obj-s0", 100, 100), placed("b", "obj-s0", 500, 500)};
    NullImageStore store(project);
    Rng rng(1);
    Scene scene(project, project.frames.front(), 0, store, rng);
    for (int i = 0; i < 100; ++i) scene.create("obj-s0", 1000 + i * 20, 1000);
    std::vector<RuntimeInstance*> all;
    for (auto& inst : scene.instances) all.push_back(inst.get());
    RuntimeInstance& ball = *all[0];
    RuntimeInstance& brick = *all[1];
    CollisionTracker tracker(scene);
    auto collisionsOfBall = [&] {
        int found = 0;
        for (const auto& [x, y] : tracker.candidatePairs(all, all))
            if (tracker.newCollision(*x, *y) && (x == &ball || y == &ball)) ++found;
        return found;
    };
    EXPECT_EQ(collisionsOfBall(), 0);
    ball.x = 500;
    ball.y = 500;
    EXPECT_EQ(collisionsOfBall(), 0);
    EXPECT_FALSE(tracker.touching(brick, ball));
    tracker.endTick();
    EXPECT_EQ(collisionsOfBall(), 2);  // (ball, brick) and (brick, ball): the same pair, new in this tick
}

// The tracker's answers as the plain rules give them: each pair tested at
// most once a tick, and a pair a walk covered but left out counts as apart.
struct PlainTracker {
    struct Walk {
        std::set<std::int64_t> as, bs;
        std::set<std::pair<std::int64_t, std::int64_t>> handedOut;
    };
    Scene& scene;
    std::map<std::pair<std::int64_t, std::int64_t>, bool> tested;
    std::set<std::pair<std::int64_t, std::int64_t>> before;
    std::vector<Walk> walks;

    static std::pair<std::int64_t, std::int64_t> key(const RuntimeInstance& a, const RuntimeInstance& b) {
        return {std::min(a.id, b.id), std::max(a.id, b.id)};
    }
    void walk(const std::vector<RuntimeInstance*>& as, const std::vector<RuntimeInstance*>& bs) {
        Walk w;
        for (const RuntimeInstance* a : as) w.as.insert(a->id);
        for (const RuntimeInstance* b : bs) w.bs.insert(b->id);
        for (const auto& [a, b] : everyPair(scene, as, bs, false)) w.handedOut.insert(key(*a, *b));
        walks.push_back(std::move(w));
    }
    bool newCollision(RuntimeInstance& a, RuntimeInstance& b) {
        const auto k = key(a, b);
        auto it = tested.find(k);
        if (it == tested.end()) {
            bool apart = false;
            for (const Walk& w : walks) {
                const bool covered = (w.as.count(a.id) && w.bs.count(b.id)) || (w.as.count(b.id) && w.bs.count(a.id));
                apart = apart || (covered && !w.handedOut.count(k));
            }
            it = tested.emplace(k, !apart && scene.touching(a, b)).first;
        }
        return it->second && !before.count(k);
    }
    void endTick() {
        before.clear();
        for (const auto& [k, touches] : tested)
            if (touches) before.insert(k);
        tested.clear();
        walks.clear();
    }
};

TEST(BroadPhase, TrackerAnswersAsThePlainRulesWhateverTheCallerAsks) {
    // Each tick: the same list on both sides asked in full and in order (a
    // crowd colliding with itself), two lists asked in part and out of order,
    // a pair asked outside any walk, objects moved between the questions, and
    // the first walk again.
    std::size_t collisions = 0;
    for (double seed : {21.0, 22.0, 23.0}) {
        RandomLevel level(seed);
        CollisionTracker tracker(*level.scene);
        PlainTracker plain{*level.scene, {}, {}, {}};
        for (int tick = 0; tick < 8; ++tick) {
            const std::string where = "seed " + std::to_string(seed) + " tick " + std::to_string(tick);
            // Each side from where it was when the tick began.
            auto side = [&](const RuntimeInstance& self, const RuntimeInstance& other) {
                const Scene& scene = *level.scene;
                const CollisionNormal normal =
                    collisionNormal(scene.bounds(self), scene.prevBounds(self), scene.bounds(other));
                return std::pair(normal.nx, normal.ny);
            };
            auto sideOf = [](const RuntimeInstance& inst) {
                return inst.lastCollision ? std::pair(inst.lastCollision->nx, inst.lastCollision->ny) : std::pair(9, 9);
            };
            auto ask = [&](RuntimeInstance& a, RuntimeInstance& b) {
                const bool expected = plain.newCollision(a, b);
                collisions += expected;
                a.lastCollision.reset();
                b.lastCollision.reset();
                ASSERT_EQ(tracker.newCollision(a, b), expected) << where << " pair " << a.id << ", " << b.id;
                if (!expected) return;
                EXPECT_EQ(sideOf(a), side(a, b)) << where;
                EXPECT_EQ(sideOf(b), side(b, a)) << where;
            };
            const auto all = level.someInstances(1.0);
            plain.walk(all, all);
            // The whole walk asked at once, as a condition asks it, every pair
            // both ways round or (every other tick) each pair once: either way
            // each object ends with the side of the last new collision it had
            // in the walk over every pair both ways round.
            for (RuntimeInstance* inst : all) inst->lastCollision.reset();
            const bool oncePerPair = tick % 2 == 1;
            const auto& walked = oncePerPair ? tracker.candidatePairsWithin(all) : tracker.candidatePairs(all, all);
            ASSERT_EQ(tracker.candidatesOncePerPair(), oncePerPair);
            if (oncePerPair) {
                ASSERT_EQ(walked, everyPair(*level.scene, all, all, true)) << where;
            }
            std::vector<std::uint8_t> passed;
            tracker.askCandidates(PairQuestion::NewCollision, passed);
            ASSERT_EQ(passed.size(), walked.size());
            for (std::size_t k = 0; k < walked.size(); ++k)
                ASSERT_EQ(passed[k] != 0, plain.newCollision(*walked[k].first, *walked[k].second)) << where;
            std::map<const RuntimeInstance*, std::pair<int, int>> lastSide;
            for (const auto& [a, b] : everyPair(*level.scene, all, all, false)) {
                if (!plain.newCollision(*a, *b)) continue;
                lastSide[a] = side(*a, *b);
                lastSide[b] = side(*b, *a);
            }
            for (RuntimeInstance* inst : all) {
                auto it = lastSide.find(inst);
                if (it == lastSide.end()) {
                    EXPECT_FALSE(inst->lastCollision) << where;
                } else {
                    EXPECT_EQ(sideOf(*inst), it->second) << where;
                }
            }

            const auto as = level.someInstances(0.5);
            const auto bs = level.someInstances(0.6);
            plain.walk(as, bs);
            auto pairs = tracker.candidatePairs(as, bs);
            std::reverse(pairs.begin(), pairs.end());
            pairs.resize(pairs.size() / 2);
            for (const auto& [a, b] : pairs) ask(*a, *b);
            for (int i = 0; i < 20; ++i) {
                RuntimeInstance* a = level.any();
                RuntimeInstance* b = level.any();
                a->x = b->x + 2;  // moved onto b: apart all the same if a walk left the pair out
                a->y = b->y;
                if (a != b) ask(*a, *b);
            }
            plain.walk(all, all);
            for (const auto& [a, b] : tracker.candidatePairs(all, all)) ask(*a, *b);
            tracker.endTick();
            plain.endTick();
            level.change();
            // The next tick begins where this one ended; then everything drifts.
            for (auto& inst : level.scene->instances) {
                inst->prevX = inst->x;
                inst->prevY = inst->y;
                inst->x += static_cast<double>(3 + inst->id % 5);
                inst->y += static_cast<double>(inst->id % 3) - 1;
            }
        }
    }
    EXPECT_GT(collisions, 100u);  // crowded enough to mean something
}

}  // namespace
}  // namespace marzipod
