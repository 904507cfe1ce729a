/*
 * Tests how the animator steps a sprite's pictures and chooses its animation and direction, using
 * a fixture that builds a scene with one sprite and updates it tick by tick. Pictures are named by
 * prefix and index, so each test compares the names shown against an expected list. The movement's
 * wish is a file-level string that each fixture clears when built and that tests set between
 * updates. The last test drives the same stepping through the player instead of the animator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animator.hpp"
#include "engine/image_store.hpp"
#include "engine/player.hpp"
#include "engine/scene.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::addType;
using testing::emptyGame;
using testing::placed;

// An animation whose pictures are named "{prefix}0", "{prefix}1"... so a test
// can read which one is shown.
Animation strip(const std::string& prefix, int count, double fps, bool loop = true, std::int64_t backTo = 0,
                const std::vector<int>& directions = {0}) {
    // Each listed direction gets its own copy of the same picture names, so turning between drawn
    // directions changes which list is read but not the name shown.
    Animation animation;
    animation.fps = fps;
    animation.loop = loop;
    animation.backTo = backTo;
    for (int dir : directions) {
        AnimationDirection pictures;
        for (int i = 0; i < count; ++i) pictures.frames.push_back(AnimationFrame{prefix + std::to_string(i), {}, {}});
        animation.directions.set(std::to_string(dir), pictures);
    }
    return animation;
}

// Every sprite built here has the id "obj-hero", which is the type id the fixture's one placed
// instance refers to.
ObjectType spriteWith(std::vector<std::pair<std::string, Animation>> animations) {
    ActiveType sprite;
    for (auto& [name, animation] : animations) sprite.animations.set(name, animation);
    sprite.movement = StaticMovement{};
    return ObjectType{"obj-hero", "Hero", true, sprite};
}

// The movement's wish, set by the test.
std::string wish;

struct AnimatedSprite {
    Project project = emptyGame();
    std::unique_ptr<NullImageStore> store;
    Rng rng{1};
    std::unique_ptr<Scene> scene;
    RuntimeInstance* hero = nullptr;
    Animator animator;

    // Clearing the shared wish first keeps a test from inheriting the request left by the one
    // before it. The store and scene are made only after the type and its instance are in the
    // project, so the scene is built from the finished project.
    explicit AnimatedSprite(ObjectType type) {
        wish.clear();
        addType(project, std::move(type));
        project.frames.front().instances = {placed("i1", "obj-hero", 100, 100)};
        store = std::make_unique<NullImageStore>(project);
        scene = std::make_unique<Scene>(project, project.frames.front(), 0, *store, rng);
        hero = scene->instances.front().get();
    }
    // Reads the picture without stepping, and gives "none" when the sprite has no usable picture.
    std::string shown() const {
        const AnimationFrame* picture = currentPicture(*hero);
        return picture ? picture->imageId : "none";
    }
    // The pictures shown after each of `ticks` updates.
    std::vector<std::string> play(int ticks) {
        std::vector<std::string> seen;
        for (int i = 0; i < ticks; ++i) {
            // The wish is read on every update, so a test can change it between calls to play.
            animator.update(*hero, wish);
            seen.push_back(shown());
        }
        return seen;
    }
};

// Turns indexes into the names strip gives its pictures, e.g. ("s", {0, 1}) gives s0 and s1.
std::vector<std::string> names(const std::string& prefix, const std::vector<int>& indexes) {
    std::vector<std::string> out;
    for (int i : indexes) out.push_back(prefix + std::to_string(i));
    return out;
}

TEST(Animator, TwelvePicturesASecondStepEveryFiveTicksAndLoopBackTo) {
    AnimatedSprite s(spriteWith({{"stopped", strip("s", 4, 12, true, 2)}}));
    std::vector<int> expected;
    // Five slots for each of seven pictures make 35 entries. Dropping the first leaves 34, one for
    // each update played.
    for (int index : {0, 1, 2, 3, 2, 3, 2})
        for (int tick = 0; tick < 5; ++tick) expected.push_back(index);
    // The first picture shows for 4 updates after the start: the 5th update moves on.
    expected.erase(expected.begin());
    EXPECT_EQ(s.play(34), names("s", expected));
}

TEST(Animator, NonLoopingAnimationFinishesInExactlyOneTick) {
    AnimatedSprite s(spriteWith({{"stopped", strip("s", 3, 30, false)}}));
    std::vector<int> finishedAt;
    for (int tick = 1; tick <= 20; ++tick) {
        s.animator.update(*s.hero, wish);
        // Recording finished on every tick proves it is true in exactly one update and false in
        // all the others.
        if (s.hero->anim->finished) finishedAt.push_back(tick);
    }
    // Half a picture a tick: the last picture shows from tick 4, and the
    // animation ends when it would move past it, at tick 6.
    EXPECT_EQ(finishedAt, std::vector<int>{6});
    EXPECT_EQ(s.shown(), "s2");
    EXPECT_TRUE(s.hero->anim->done);

    // Started again by forcing it, it plays and finishes once more.
    s.animator.setSequence(*s.hero, "stopped");
    EXPECT_EQ(s.shown(), "s0");
    // Five updates reach the last picture without finishing, and the sixth ends it, the same as in
    // the first run.
    s.play(5);
    EXPECT_FALSE(s.hero->anim->finished);
    s.play(1);
    EXPECT_TRUE(s.hero->anim->finished);
}

TEST(Animator, OnePictureAnimationThatDoesNotLoopFinishesAtOnce) {
    // With only frame 0 there is nothing to move to, so the first update finishes it. On the next
    // update finished drops back while done stays true, so finished marks a single tick.
    AnimatedSprite s(spriteWith({{"stopped", strip("s", 1, 8, false)}}));
    s.animator.update(*s.hero, wish);
    EXPECT_TRUE(s.hero->anim->finished);
    s.animator.update(*s.hero, wish);
    EXPECT_FALSE(s.hero->anim->finished);
    EXPECT_TRUE(s.hero->anim->done);
}

// ticksToSecondPicture counts updates until the picture leaves s0. A value of 1000 equals the loop
// cap and means the picture never changed.
struct SpeedCase {
    const char* what;
    bool followSpeed;
    double speed;
    std::optional<double> fpsOverride;
    int ticksToSecondPicture;
};

class AnimatorSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(AnimatorSpeed, TicksUntilTheSecondPicture) {
    const SpeedCase& c = GetParam();
    Animation animation = strip("s", 4, 15);  // a picture every 4 ticks at factor 1
    animation.followSpeed = c.followSpeed;
    AnimatedSprite s(spriteWith({{"stopped", animation}}));
    s.hero->speed = c.speed;
    s.hero->anim->fps = c.fpsOverride;
    int tick = 0;
    while (s.shown() == "s0" && tick < 1000) {
        s.animator.update(*s.hero, wish);
        ++tick;
    }
    EXPECT_EQ(tick, c.ticksToSecondPicture) << c.what;
}

// As the cases expect, following speed scales the rate: speed 25 halves it to 8 ticks, 100 doubles
// it to 2, and 0 still plays at a fifth, 20 ticks. An fps override replaces the rate: at 12 a
// picture lasts 5 ticks, and at 0 the animation never plays.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorSpeed,
    ::testing::Values(SpeedCase{"plain", false, 0, std::nullopt, 4},
                      SpeedCase{"speed does not matter without following it", false, 100, std::nullopt, 4},
                      SpeedCase{"half speed plays at half rate", true, 25, std::nullopt, 8},
                      SpeedCase{"full speed plays at double rate", true, 100, std::nullopt, 2},
                      SpeedCase{"standing still still plays at a fifth", true, 0, std::nullopt, 20},
                      SpeedCase{"a set speed ignores the object's speed", true, 0, 12.0, 5},
                      SpeedCase{"a set speed of 0 never plays", false, 0, 0.0, 1000}));

// Zero pictures a second leaves frame 0 showing however many updates run.
TEST(Animator, ZeroPicturesASecondNeverAdvances) {
    AnimatedSprite s(spriteWith({{"stopped", strip("s", 3, 0)}}));
    auto seen = s.play(200);
    EXPECT_EQ(seen.back(), "s0");
}

TEST(Animator, PausedAnimationStandsStillButStillSwitchesWhenTheMovementAsks) {
    AnimatedSprite s(spriteWith({{"stopped", strip("s", 4, 60)}, {"walking", strip("w", 4, 60)}}));
    // At 60 pictures a second a picture lasts one tick, so two updates reach s2.
    s.play(2);
    EXPECT_EQ(s.shown(), "s2");
    s.hero->anim->paused = true;
    s.play(5);
    EXPECT_EQ(s.shown(), "s2");

    wish = "walking";
    // Pausing stops stepping but not switching: the new animation starts at w0 and stays there
    // until it is unpaused.
    s.play(5);
    EXPECT_EQ(s.hero->anim->seq, "walking");
    EXPECT_EQ(s.shown(), "w0");

    s.hero->anim->paused = false;
    s.play(1);
    EXPECT_EQ(s.shown(), "w1");
}

TEST(Animator, MovementChoosesAndAnimationsRestartWhenTheyChange) {
    AnimatedSprite s(spriteWith({{"stopped", strip("s", 4, 30)}, {"walking", strip("w", 4, 30)}}));
    // At half a picture a tick, s1 first shows on the second update and holds for the third. After
    // the switch the restart counts from zero, which gives w0, w1, w1, w2.
    EXPECT_EQ(s.play(3), names("s", {0, 1, 1}));
    // The switch restarts the counter, and the new animation plays on in the same update.
    wish = "walking";
    EXPECT_EQ(s.play(4), names("w", {0, 1, 1, 2}));
    wish = "jumping";  // not drawn: falls back to "stopped", from its first picture
    EXPECT_EQ(s.play(2), names("s", {0, 1}));
    EXPECT_EQ(s.hero->anim->seq, "stopped");
}

TEST(Animator, ForcedAnimationWinsUntilRestored) {
    // At 0 pictures a second every animation stays on its first picture, so only the choice of
    // animation shows. The forced cheer wins over the walking wish, and after restore the wish
    // chooses again.
    AnimatedSprite s(spriteWith({{"stopped", strip("s", 2, 0)}, {"walking", strip("w", 2, 0)},
                                 {"cheer", strip("c", 2, 0)}}));
    wish = "walking";
    s.animator.setSequence(*s.hero, "cheer");
    s.play(1);
    EXPECT_EQ(s.shown(), "c0");
    s.animator.restore(*s.hero);
    s.play(1);
    EXPECT_EQ(s.shown(), "w0");
}

TEST(Animator, ForcingAMissingAnimationShowsTheFallbackAfterTheNextUpdate) {
    AnimatedSprite s(spriteWith({{"walking", strip("w", 2, 0)}, {"stopped", strip("s", 2, 0)}}));
    s.animator.setSequence(*s.hero, "dance");
    EXPECT_EQ(s.hero->anim->seq, "dance");  // "Is playing" the forced name until the next update
    s.play(1);
    EXPECT_EQ(s.hero->anim->seq, "stopped");
    EXPECT_EQ(s.shown(), "s0");
}

TEST(Animator, WithoutStoppedTheFirstUsableAnimationShows) {
    Animation empty;  // no direction at all: not usable
    // The empty animation comes first and is skipped, so idle is chosen when there is no stopped.
    AnimatedSprite s(spriteWith({{"blank", empty}, {"idle", strip("i", 2, 0)}}));
    s.play(1);
    EXPECT_EQ(s.hero->anim->seq, "idle");
    EXPECT_EQ(s.shown(), "i0");
}

TEST(Animator, SpriteWithoutAnyUsableAnimationShowsNothingAndHasNoBox) {
    AnimatedSprite s(spriteWith({{"blank", Animation{}}}));
    s.play(3);
    EXPECT_EQ(s.shown(), "none");
    // With nothing to draw, the scene's bounds for the sprite are zero-sized.
    const Rect box = s.scene->bounds(*s.hero);
    EXPECT_EQ(box.w, 0);
    EXPECT_EQ(box.h, 0);
}

// drawn lists the direction keys that have pictures, facing is the sprite's dir, and shows is the
// single picture expected, named d{dir}-0.
struct DirectionCase {
    std::vector<int> drawn;
    int facing;
    std::string shows;
};

TEST(Animator, FacingADirectionWithoutPicturesShowsTheNearestDrawnOne) {
    const std::vector<DirectionCase> cases = {
        {{0}, 16, "d0-0"},       // drawn facing right only: shown in every direction
        {{0, 16}, 24, "d0-0"},   // both 8 steps away: 24 + 8 is tried before 24 - 8
        {{0, 16}, 8, "d16-0"},   // 8 + 8 before 8 - 8
        {{0, 16}, 20, "d16-0"},  // nearer to 16
        {{4, 28}, 0, "d4-0"},    // the higher neighbour on a tie, across the wrap
        {{8}, 8, "d8-0"},
    };
    // Each case builds a fresh fixture, so the shared wish is cleared for each one.
    for (const DirectionCase& c : cases) {
        Animation animation;
        animation.fps = 0;
        for (int dir : c.drawn)
            animation.directions.set(std::to_string(dir),
                                     AnimationDirection{{AnimationFrame{"d" + std::to_string(dir) + "-0", {}, {}}}});
        AnimatedSprite s(spriteWith({{"stopped", animation}}));
        s.hero->dir = c.facing;
        s.play(1);
        EXPECT_EQ(s.shown(), c.shows) << "facing " << c.facing;
    }
}

TEST(Animator, OnlyKeysThatNameADirectionAreDrawnDirections) {
    // "08" and "32" name no direction, so a sprite facing 8 shows the one drawn at 24.
    Animation animation;
    animation.fps = 0;
    for (const char* key : {"08", "32", "24"})
        animation.directions.set(key, AnimationDirection{{AnimationFrame{std::string("k") + key, {}, {}}}});
    AnimatedSprite s(spriteWith({{"stopped", animation}}));
    s.hero->dir = 8;
    // No update is needed: the direction is resolved when the picture is read.
    EXPECT_EQ(s.shown(), "k24");
}

// Every change below is read without an update, which shows that the picture is looked up again
// from type, sequence, direction and frame each time.
TEST(Animator, ThePictureShownFollowsEveryChangeOfTypeAnimationDirectionAndFrame) {
    AnimatedSprite s(spriteWith({{"stopped", strip("s", 3, 0, true, 0, {0, 16})}, {"walk", strip("w", 3, 0)}}));
    EXPECT_EQ(s.shown(), "s0");
    s.hero->anim->frame = 2;
    EXPECT_EQ(s.shown(), "s2");
    s.hero->dir = 16;
    EXPECT_EQ(s.shown(), "s2");  // the same names in both directions: the list is another one
    // Comparing addresses tells apart the two lists that carry the same names.
    EXPECT_EQ(currentPicture(*s.hero), &fieldsOf<ActiveType>(*s.hero->type)->animations.find("stopped")->directions.find("16")->frames[2]);
    s.hero->anim->seq = "walk";
    EXPECT_EQ(s.shown(), "w2");
    s.hero->dir = 0;  // drawn facing one way only: the same picture whichever way it faces
    EXPECT_EQ(s.shown(), "w2");
    const auto& stopped = fieldsOf<ActiveType>(*s.hero->type)->animations.find("stopped")->directions;
    s.hero->dir = 16;
    s.hero->anim->seq = "stopped";
    EXPECT_EQ(currentPicture(*s.hero), &stopped.find("16")->frames[2]);
    s.hero->dir = 0;  // drawn both ways again: turning changes the list
    EXPECT_EQ(currentPicture(*s.hero), &stopped.find("0")->frames[2]);
    s.hero->anim->seq = "walk";
    ObjectType other = spriteWith({{"walk", strip("x", 3, 0)}});
    // The instance now points to a type declared locally, which outlives every read below it in
    // this test.
    s.hero->type = &other;
    EXPECT_EQ(s.shown(), "x2");
}

// A picture a tick: four drawn facing right, two facing left.
Animation turning() {
    Animation animation;
    animation.fps = 60;
    animation.directions.set("0", AnimationDirection{{{"r0", {}, {}}, {"r1", {}, {}}, {"r2", {}, {}}, {"r3", {}, {}}}});
    animation.directions.set("16", AnimationDirection{{{"l0", {}, {}}, {"l1", {}, {}}}});
    return animation;
}

// Three updates at a picture a tick reach r3. Facing left has only two pictures, so frame 3 shows
// that list's last picture, l1, while the counter itself stays at 3.
TEST(Animator, TurningKeepsTheFrameCounterAndShorterListsShowTheirLastPicture) {
    AnimatedSprite s(spriteWith({{"stopped", turning()}}));
    s.play(3);
    EXPECT_EQ(s.shown(), "r3");
    s.hero->dir = 16;
    EXPECT_EQ(s.shown(), "l1");
    EXPECT_EQ(s.hero->anim->frame, 3);
}

// Each update steps against the list in use at that moment. After turning, frame 1 of two pictures
// steps round to l0. After the type change, 0 pictures a second leaves frame 0, so x0 shows.
TEST(Animator, StepsWhatTheSpriteShowsNowAfterItTurnsOrChangesType) {
    AnimatedSprite s(spriteWith({{"stopped", turning()}}));
    s.play(1);
    EXPECT_EQ(s.shown(), "r1");
    s.hero->dir = 16;  // two pictures this way: the next step loops round
    s.play(1);
    EXPECT_EQ(s.shown(), "l0");
    ObjectType still = spriteWith({{"stopped", strip("x", 3, 0)}});  // the same name, never stepping
    s.hero->type = &still;
    s.play(1);
    EXPECT_EQ(s.shown(), "x0");
}

// Covers every length from 0 to 20, the empty name included. Each name is checked against its
// copy, against itself with one extra letter, and against itself with one letter changed at each
// place.
TEST(Animator, AnimationNamesAreTheSameOnlyLetterForLetter) {
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string name(length, 'a');
        EXPECT_TRUE(sameAnimationName(name, std::string(length, 'a'))) << length;
        EXPECT_FALSE(sameAnimationName(name, name + "a")) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = name;
            other[at] = 'b';
            EXPECT_FALSE(sameAnimationName(name, other)) << length << " differing at " << at;
        }
    }
}

TEST(Animator, PlayerStepsAnimationsOnlyWhileTheGameRuns) {
    Project project = emptyGame();
    addType(project, spriteWith({{"stopped", strip("s", 4, 12)}}));
    project.frames.front().instances = {placed("i1", "obj-hero", 100, 100)};
    Player player(project, PlayerOptions{});
    RuntimeInstance& hero = *player.scene->instances.front();
    // At 12 pictures a second, five player ticks reach s1, as in the first test. While the scene
    // is frozen, twenty more ticks leave it there.
    for (int i = 0; i < 5; ++i) player.tick();
    EXPECT_EQ(currentPicture(hero)->imageId, "s1");
    player.scene->frozen = true;
    for (int i = 0; i < 20; ++i) player.tick();
    EXPECT_EQ(currentPicture(hero)->imageId, "s1");
}

}  // namespace
}  // namespace marzipod
