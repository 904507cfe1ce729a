/*
 * Checks how a Scene is built from a project's first frame and how it changes in play. It covers
 * which placed objects appear, which layer new objects join, the byType lists, destroy and purge,
 * restacking, obstacles, scrolling, culling, bounds, touching, pointer tests and the instance
 * helpers. Each scene is made by SceneFixture with a NullImageStore and a generator seeded with 1.
 * The scene keeps giving ids in creation order, which several expected lists rely on.
 */
#include <gtest/gtest.h>

#include "engine/image_store.hpp"
#include "engine/instance_services.hpp"
#include "engine/scene.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::addType;
using testing::emptyGame;
using testing::placed;
using testing::spriteType;
using testing::withKind;

// Members are initialised in declaration order, so project is already filled when store is built
// from it. The scene is made last, in the constructor body.
struct SceneFixture {
    Project project;
    NullImageStore store;
    Rng rng{1};
    std::unique_ptr<Scene> scene;

    explicit SceneFixture(Project game) : project(std::move(game)), store(project) {
        scene = std::make_unique<Scene>(project, project.frames.front(), 0, store, rng);
    }
};

// Two sprite types, a group holding both, and a 100 × 20 solid quick backdrop that is hidden at
// the start.
Project gameWithBallAndWall() {
    Project project = emptyGame();
    addType(project, spriteType("obj-ball", "Ball"));
    addType(project, spriteType("obj-bat", "Bat"));
    addType(project, withKind("obj-pair", "Pair", GroupType{{"obj-ball", "obj-bat"}}));
    QuickBackdropType wall;
    wall.width = 100;
    wall.height = 20;
    wall.obstacle = Obstacle::Obstacle;
    ObjectType wallType = withKind("obj-wall", "Wall", wall);
    wallType.visibleAtStart = false;
    addType(project, wallType);
    return project;
}

TEST(Scene, BuildsPlacedObjectsSkippingHiddenLayersAndDeletedTypes) {
    Project project = gameWithBallAndWall();
    Frame& frame = project.frames.front();
    frame.layers = std::vector<Layer>{{"layer-1", "Back", true, false},
                                      {"layer-2", "Hidden", false, false},
                                      {"layer-3", "Front", true, false}};
    Instance front = placed("i1", "obj-ball", 10, 10);
    front.layer = "layer-3";
    Instance hidden = placed("i2", "obj-bat", 20, 20);
    hidden.layer = "layer-2";
    Instance back = placed("i3", "obj-bat", 30, 30);
    back.layer = "layer-1";
    // i2 sits on a hidden layer and i4 names a type the project lacks, so only i1 (id 1, layer 2)
    // and i3 (id 2, layer 0) are built, in frame order.
    frame.instances = {front, hidden, back, placed("i4", "obj-gone", 0, 0)};
    SceneFixture f(project);
    Scene& scene = *f.scene;

    ASSERT_EQ(scene.instances.size(), 2u);
    EXPECT_EQ(scene.instances[0]->placedId, "i1");
    EXPECT_EQ(scene.instances[0]->layer, 2u);
    EXPECT_EQ(scene.instances[1]->layer, 0u);
    EXPECT_EQ(scene.topLayer, 2u);
    // Made in play: the layer of the type's first placed copy on a visible layer, else the top.
    EXPECT_EQ(scene.create("obj-bat", 0, 0).layer, 0u);
    // No wall is placed, so the wall falls back to the top layer, 2, and gets id 4.
    EXPECT_EQ(scene.create("obj-wall", 0, 0).layer, 2u);
    // Draw order: by layer, creation order within a layer.
    std::vector<std::int64_t> order;
    for (RuntimeInstance* inst : scene.drawOrder()) order.push_back(inst->id);
    // Layer 0 holds ids 2 and 3 and layer 2 holds ids 1 and 4, which gives 2, 3, 1, 4.
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 3, 1, 4}));
}

TEST(Scene, LevelWithEveryLayerHiddenStartsEmpty) {
    Project project = gameWithBallAndWall();
    Frame& frame = project.frames.front();
    frame.layers = std::vector<Layer>{{"layer-1", "A", false, false}, {"layer-2", "B", false, false}};
    frame.instances = {placed("i1", "obj-ball", 10, 10)};
    SceneFixture f(project);
    EXPECT_TRUE(f.scene->instances.empty());
    // With no visible layer the top layer is 0.
    EXPECT_EQ(f.scene->create("obj-wall", 0, 0).layer, 0u);
}

TEST(Scene, CreatingUnknownTypesAndGroupsFailsWithTheirMessages) {
    SceneFixture f(gameWithBallAndWall());
    try {
        f.scene->create("obj-nope", 0, 0);
        FAIL();
    } catch (const SceneError& error) {
        EXPECT_STREQ(error.what(), "Unknown object type obj-nope");
    }
    try {
        f.scene->create("obj-pair", 0, 0);
        FAIL();
    } catch (const SceneError& error) {
        EXPECT_STREQ(error.what(), "\"Pair\" is a group, so it can't be made. Pick one sprite instead.");
    }
    // Neither failed creation uses up an id.
    EXPECT_EQ(f.scene->nextId, 1);
}

TEST(Scene, ByTypeFollowsCreationAndDestructionAtOnceAndForGroups) {
    SceneFixture f(gameWithBallAndWall());
    Scene& scene = *f.scene;
    RuntimeInstance& ball = scene.create("obj-ball", 0, 0);
    // A group's list holds the live members of all its types: one ball here, then three after a
    // bat and a second ball.
    EXPECT_EQ(scene.byType("obj-pair")->size(), 1u);
    InstanceList held = scene.byType("obj-ball");
    scene.create("obj-bat", 0, 0);
    RuntimeInstance& ball2 = scene.create("obj-ball", 0, 0);
    EXPECT_EQ(scene.byType("obj-pair")->size(), 3u);
    EXPECT_EQ(scene.byType("obj-ball")->size(), 2u);

    scene.destroy(ball);
    scene.destroy(ball);  // again: nothing changes
    EXPECT_EQ(*scene.byType("obj-ball"), std::vector<RuntimeInstance*>{&ball2});
    EXPECT_EQ(scene.byType("obj-pair")->size(), 2u);
    // A list taken earlier stays as it was while the scene changes (a loop
    // over it that destroys objects is safe).
    EXPECT_EQ(held->size(), 1u);
    EXPECT_EQ(held->front(), &ball);

    EXPECT_EQ(scene.instances.size(), 3u);
    // destroy only marks the object dead; purge removes it from instances.
    scene.purge();
    EXPECT_EQ(scene.instances.size(), 2u);
    // Ids 1 to 3 were used before the purge, so the next one is 4.
    EXPECT_EQ(scene.create("obj-ball", 0, 0).id, 4);  // ids are never reused
}

TEST(Scene, RestackingChangesOrderButNotLayer) {
    SceneFixture f(gameWithBallAndWall());
    Scene& scene = *f.scene;
    RuntimeInstance& a = scene.create("obj-ball", 0, 0);
    RuntimeInstance& b = scene.create("obj-ball", 0, 0);
    InstanceList before = scene.byType("obj-ball");
    scene.restack(a, StackSide::Front);
    EXPECT_EQ(*scene.byType("obj-ball"), (std::vector<RuntimeInstance*>{&b, &a}));
    scene.restack(a, StackSide::Back);
    EXPECT_EQ(*scene.byType("obj-ball"), (std::vector<RuntimeInstance*>{&a, &b}));
    // The list taken before restacking still holds the original order, even after the order went
    // a, b then b, a.
    EXPECT_EQ((std::vector<RuntimeInstance*>{&a, &b}), *before);
}

// The wall placed at (100, 200) covers x 100 to 200 and y 200 to 220. It is hidden at the start,
// yet it is still entered as an obstacle.
TEST(Scene, HiddenBackdropsAreSolidAndStaySolidWhenDestroyed) {
    Project project = gameWithBallAndWall();
    project.frames.front().instances = {placed("i1", "obj-wall", 100, 200)};
    SceneFixture f(project);
    Scene& scene = *f.scene;
    ASSERT_EQ(scene.obstacles.entries.size(), 1u);
    EXPECT_TRUE(scene.obstacles.hits(Rect{150, 210, 5, 5}, solidOnly));
    // Touching edges do not count.
    EXPECT_FALSE(scene.obstacles.hits(Rect{200, 210, 5, 5}, solidOnly));
    // The entry is of the solid kind, so a mask that asks only for platforms misses it.
    EXPECT_FALSE(scene.obstacles.hits(Rect{150, 210, 5, 5}, kindBit(ObstacleKind::Platform)));
    scene.destroy(*scene.instances.front());
    scene.purge();
    // The obstacle entry outlives both the destroy and the purge of the object that made it.
    EXPECT_TRUE(scene.obstacles.hits(Rect{150, 210, 5, 5}, solidOnly));
}

// The level is 1000 wide and the screen 640, so scrollX is x − 320, limited to 0 to 360 and
// rounded. For example, x 100 gives 0, x 900 gives 360 and x 500.5 gives 180.5, which rounds to
// 181.
TEST(Scene, FollowingKeepsTheObjectCentredWithinTheLevel) {
    Project project = gameWithBallAndWall();
    Frame& frame = project.frames.front();
    frame.width = 1000;
    frame.screen = ScreenSize{640, 480};
    frame.follow = "obj-ball";
    frame.instances = {placed("i1", "obj-ball", 100, 240)};
    SceneFixture f(project);
    Scene& scene = *f.scene;
    EXPECT_TRUE(scene.scrolls());
    EXPECT_EQ(scene.scrollX, 0);
    struct Case { double x, scrollX; };
    for (Case c : {Case{100, 0}, Case{900, 360}, Case{500, 180}, Case{500.4, 180}, Case{500.5, 181}}) {
        scene.instances.front()->x = c.x;
        scene.updateScroll();
        EXPECT_EQ(scene.scrollX, c.scrollX) << "x = " << c.x;
    }
    EXPECT_EQ(scene.scrollY, 0);
    // Moving the screen ends following. 1000 − 320 = 680 is then limited to 360.
    moveScreenTo(scene, 1000, std::nullopt);
    EXPECT_FALSE(scene.follow);
    EXPECT_EQ(scene.scrollX, 360);
}

TEST(Scene, FarAwaySpritesAreCulledBeyond256Pixels) {
    SceneFixture f(gameWithBallAndWall());
    Scene& scene = *f.scene;
    // The box is 16 wide around a hot spot at (8, 8): right edge = x + 8.
    RuntimeInstance& gone = scene.create("obj-ball", -265, 100);  // right edge -257
    RuntimeInstance& kept = scene.create("obj-ball", -264, 100);  // right edge -256
    // The box's top edge is y − 8 = 737, which is 257 below the 480-pixel screen bottom.
    RuntimeInstance& below = scene.create("obj-ball", 100, 480 + 256 + 8 + 1);  // top edge 737
    // A quick backdrop is never culled, even far off the screen.
    RuntimeInstance& wall = scene.create("obj-wall", -5000, 0);  // not a sprite
    for (const auto& inst : scene.instances) scene.cullIfFarAway(*inst);
    EXPECT_TRUE(gone.dead);
    EXPECT_FALSE(kept.dead);
    EXPECT_TRUE(below.dead);
    EXPECT_FALSE(wall.dead);
}

TEST(Scene, BoundsOfEveryKind) {
    Project project = emptyGame();
    addType(project, spriteType("obj-ball", "Ball"));
    DisplayStyle display;
    display.size = 20;
    addType(project, withKind("obj-back", "Back", BackdropType{"img-dot", Obstacle::None}));
    addType(project, withKind("obj-lost", "Lost", BackdropType{"img-missing", Obstacle::None}));
    addType(project, withKind("obj-text", "Text", StringType{"Hi", 200, display, std::nullopt}));
    addType(project, withKind("obj-count", "Count", CounterType{0, -9, 9, "Coins: ", display}));
    addType(project, withKind("obj-lives", "Lives", LivesType{"", display, std::string("img-dot"), false}));
    addType(project, withKind("obj-lives2", "Lives 2", LivesType{"Lé", display, std::nullopt, false}));
    addType(project, withKind("obj-spawn", "Spawn", SpawnerType{}));
    addType(project, withKind("obj-box", "Box", TextInputType{240, "", 12, DisplayStyle{"monospace", 15, "#fff", TextAlign::Left}}));
    addType(project, withKind("obj-quiz", "Quiz", QuizType{"Q", {"A", "B", "C"}, 0, 360, "", display}));
    addType(project, withKind("obj-high", "High", HiscoresType{5, display}));
    addType(project, withKind("obj-group", "Group", GroupType{}));
    SceneFixture f(project);
    Scene& scene = *f.scene;
    struct Case {
        const char* type;
        Rect box;
    };
    // Backdrops are placed from their corner, with 0 × 0 when the image is missing. Sprites are
    // placed around their hot spot and spawners around their point. Counters, lives shown as text
    // and hiscores get a width of a fixed fraction of the font size per character.
    const Case cases[] = {
        {"obj-ball", {2, 2, 16, 16}},
        {"obj-back", {10, 10, 16, 16}},
        {"obj-lost", {10, 10, 0, 0}},
        {"obj-text", {10, 10, 200, 25}},
        {"obj-count", {10, 10, 20 * 0.6 * 11, 25}},
        {"obj-lives", {10, 10, 60, 16}},
        {"obj-lives2", {10, 10, 20 * 0.6 * 6, 25}},  // "Lé" is two characters
        {"obj-spawn", {-2, -2, 24, 24}},
        {"obj-box", {10, 10, 240, 26}},  // 15 x 1.7 = 25.5, rounded up
        {"obj-quiz", {10, 10, 360, 160}},
        {"obj-high", {10, 10, 20 * 0.62 * 22, 26 * 6}},
    };
    for (const Case& c : cases) {
        Rect box = scene.bounds(scene.create(c.type, 10, 10));
        EXPECT_DOUBLE_EQ(box.x, c.box.x) << c.type;
        EXPECT_DOUBLE_EQ(box.y, c.box.y) << c.type;
        EXPECT_DOUBLE_EQ(box.w, c.box.w) << c.type;
        EXPECT_DOUBLE_EQ(box.h, c.box.h) << c.type;
    }
}

TEST(Scene, TouchingUsesStrictBoxOverlap) {
    SceneFixture f(gameWithBallAndWall());
    Scene& scene = *f.scene;
    RuntimeInstance& a = scene.create("obj-ball", 8, 8);
    // The ball spans x 0 to 16 and the bat 16 to 32, so only their edges meet. At x 23 the bat
    // starts at 15, and the two overlap by one pixel.
    RuntimeInstance& b = scene.create("obj-bat", 24, 8);  // edges touch
    EXPECT_FALSE(scene.touching(a, b));
    b.x = 23;
    EXPECT_TRUE(scene.touching(a, b));
}

TEST(Scene, PointerTestsUseScreenPointsForOnScreenObjects) {
    Project project = gameWithBallAndWall();
    DisplayStyle display;
    addType(project, withKind("obj-button", "Button", ButtonType{"Go", 100, 40, "", "", std::nullopt, std::nullopt}));
    Frame& frame = project.frames.front();
    frame.width = 2000;
    frame.screen = ScreenSize{640, 480};
    SceneFixture f(project);
    Scene& scene = *f.scene;
    // 1000 − 320 = 680 lies within 0 to 1360, so no limit applies.
    scene.scrollTo(1000, std::nullopt);
    ASSERT_EQ(scene.scrollX, 680);
    RuntimeInstance& button = scene.create("obj-button", 10, 10);
    // The ball's box spans 692 to 708, around world x 700.
    RuntimeInstance& ball = scene.create("obj-ball", 700, 20);
    InputView view = emptyInputView(scene.scrollX, scene.scrollY);
    view.current.mouseX = 20;
    view.current.mouseY = 20;
    EXPECT_TRUE(scene.mouseOver(view, button));
    // The button is tested with the screen point (20, 20), and the ball with the world point 20 +
    // 680 = 700.
    EXPECT_TRUE(scene.mouseOver(view, ball));  // world point (700, 20)
    view.current.mouseX = 110;  // the right edge is outside
    EXPECT_FALSE(scene.mouseOver(view, button));
    view.current.mouseX = 20;
    button.visible = false;
    EXPECT_FALSE(scene.mouseOver(view, button));
}

TEST(InstanceServices, JumpsFlashesFadesAndWraps) {
    SceneFixture f(gameWithBallAndWall());
    Scene& scene = *f.scene;
    RuntimeInstance& ball = scene.create("obj-ball", 100, 100);
    ball.lastCollision = CollisionNormal{1, 0};
    placeAt(ball, 5, 6);
    EXPECT_EQ(ball.prevX, 5);
    EXPECT_EQ(ball.prevY, 6);
    EXPECT_FALSE(ball.lastCollision);

    // 0.5 s becomes 30 ticks, which matches 60 ticks a second. A negative time becomes 0.
    flash(ball, 0.5);
    EXPECT_EQ(ball.flashTicks, 30);
    flash(ball, -1);
    EXPECT_EQ(ball.flashTicks, 0);
    fadeOut(ball, 0);
    EXPECT_EQ(ball.fadeStep, 1);
    // An opacity of 150 gives an alpha of 1.
    setOpacity(ball, 150);
    EXPECT_EQ(ball.alpha, 1);

    placeAt(ball, -20, 100);  // box from -28 to -12: beyond the left edge
    wrapAround(scene, ball);
    // The ball moves right by the screen width plus its box width, 640 + 16, to 636. prevX moves
    // with it.
    EXPECT_EQ(ball.x, -20 + 640 + 16);
    EXPECT_EQ(ball.prevX, ball.x);

    // The sprite stops moving and adds one obstacle entry of the given kind, keyed by its id.
    stickToBackground(scene, ball, ObstacleKind::Platform);
    EXPECT_FALSE(ball.mover);
    ASSERT_EQ(scene.obstacles.entries.size(), 1u);
    EXPECT_EQ(scene.obstacles.entries.back().kind, ObstacleKind::Platform);
    EXPECT_EQ(scene.obstacles.entries.back().inst, ball.id);
}

}  // namespace
}  // namespace marzipod
