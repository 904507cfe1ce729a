#include <gtest/gtest.h>

#include <cmath>

#include "engine/movement.hpp"
#include "engine/player.hpp"
#include "engine/view3d.hpp"
#include "maze_games.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

using testing::mazeGame;
using testing::placeIn;

constexpr double pi = 3.14159265358979323846;

// A level built straight from a project, without a player.
struct SceneFixture {
    Project project;
    NullImageStore store;
    Rng rng{1};
    Scene scene;
    explicit SceneFixture(Project game)
        : project(std::move(game)), store(project), scene(project, project.frames.front(), 0, store, rng) {}
};

const std::vector<std::string> room{
    "########",
    "#......#",
    "#..#...#",
    "#......#",
    "#...D..#",
    "########",
};

TEST(CastRay, WalksTheGridToTheFirstWallWithItsSideAndPlaceAcross) {
    SceneFixture f(mazeGame(room));
    struct Case {
        const char* name;
        double x, y, dx, dy;
        double distance;
        MapCell cell;
        int side;
        double u;
    };
    const Case cases[] = {
        {"east", 80, 112, 1, 0, 6 * 64 - 16, {7, 1}, 0, 0.75},
        {"west, seen mirrored", 80, 112, -1, 0, 16, {0, 1}, 0, 0.25},
        {"north", 80, 112, 0, -1, 48, {1, 0}, 1, 0.25},
        {"south, seen mirrored", 80, 112, 0, 1, 4 * 64 - 48, {1, 5}, 1, 0.75},
        {"a pillar in the room", 96, 160, 1, 0, 96, {3, 2}, 0, 0.5},
        {"along a longer direction, distance in its units", 80, 112, 2, 0, 184, {7, 1}, 0, 0.75},
        {"a closed door is a wall", 288, 160, 0, 1, 96, {4, 4}, 1, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<RayHit> hit = castRay(f.scene, c.x, c.y, c.dx, c.dy);
        ASSERT_TRUE(hit);
        EXPECT_DOUBLE_EQ(hit->distance, c.distance);
        EXPECT_EQ(hit->cell, c.cell);
        EXPECT_EQ(hit->side, c.side);
        EXPECT_DOUBLE_EQ(hit->u, c.u);
    }
}

TEST(CastRay, PassesTheOpenPartOfADoorAndSlidesItsPicture) {
    SceneFixture f(mazeGame(room));
    DoorState& door = f.scene.doors.at(4 * 8 + 4);

    door.open = 0.25;  // the ray meets the door at 0.5 across: still on the door
    std::optional<RayHit> hit = castRay(f.scene, 288, 160, 0, 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->cell, (MapCell{4, 4}));
    EXPECT_DOUBLE_EQ(hit->u, 0.25);

    door.open = 0.6;  // slid past the ray: the wall behind shows
    hit = castRay(f.scene, 288, 160, 0, 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->cell, (MapCell{4, 5}));
    EXPECT_DOUBLE_EQ(hit->distance, 160);
}

TEST(CastRay, FindsNothingWithoutAMapOrWithinTheCellLimitOrWithoutADirection) {
    Project flat = testing::emptyGame();
    SceneFixture open(flat);
    EXPECT_FALSE(castRay(open.scene, 10, 10, 1, 0));

    SceneFixture f(mazeGame(room));
    EXPECT_FALSE(castRay(f.scene, 80, 112, 1, 0, 5));  // the wall is the sixth cell
    EXPECT_TRUE(castRay(f.scene, 80, 112, 1, 0, 6));
    EXPECT_FALSE(castRay(f.scene, 80, 112, 0, 0));
}

TEST(Camera, ChosenTypeElseLevelCameraElseFirstFirstPersonSprite) {
    Project game = mazeGame(room);
    testing::addType(game, testing::spriteType("guard", "Guard"));
    placeIn(game, "guard", 300, 100);
    placeIn(game, "hero", 100, 100);
    placeIn(game, "hero", 200, 100);

    {
        SceneFixture f(game);
        RuntimeInstance* camera = cameraInstance(f.scene);
        ASSERT_TRUE(camera);
        EXPECT_EQ(camera->typeId, "hero");
        EXPECT_EQ(camera->x, 100);
        f.scene.cameraType = "guard";
        EXPECT_EQ(cameraInstance(f.scene)->typeId, "guard");
        f.scene.cameraType = "missing-type";  // not a type: back to the first-person sprite
        EXPECT_EQ(cameraInstance(f.scene)->typeId, "hero");
    }
    {
        game.frames.front().camera = "guard";
        SceneFixture f(game);
        EXPECT_EQ(cameraInstance(f.scene)->typeId, "guard");
        f.scene.destroy(*cameraInstance(f.scene));
        EXPECT_EQ(cameraInstance(f.scene), nullptr);  // the named camera is gone: nothing else stands in
    }
    {
        game.frames.front().camera.reset();
        game.frames.front().instances.clear();
        SceneFixture f(game);
        EXPECT_EQ(cameraInstance(f.scene), nullptr);
    }
}

TEST(Camera, HeadingAndTheCellInFront) {
    Project game = mazeGame(room);
    testing::addType(game, testing::spriteType("guard", "Guard"));
    placeIn(game, "hero", 96, 96, 8);   // facing north
    placeIn(game, "guard", 96, 96, 16); // facing west, by its direction
    SceneFixture f(game);
    RuntimeInstance& hero = *f.scene.instances[0];
    RuntimeInstance& guard = *f.scene.instances[1];

    EXPECT_NEAR(cameraAngle(hero), pi / 2, 1e-12);
    EXPECT_NEAR(cameraAngle(guard), pi, 1e-12);
    EXPECT_EQ(cellInFront(hero), (MapCell{1, 0}));   // 48 pixels up from y 96
    EXPECT_EQ(cellInFront(guard), (MapCell{0, 1}));  // 48 pixels left from x 96
    hero.x = 80;  // 48 ahead still lands in the same row above
    EXPECT_EQ(cellInFront(hero), (MapCell{1, 0}));
}

TEST(Sight, CanSeeAcrossOpenFloorButNotThroughWalls) {
    Project game = mazeGame(room);
    testing::addType(game, testing::spriteType("guard", "Guard"));
    placeIn(game, "hero", 96, 96);
    placeIn(game, "guard", 352, 96);   // same open row
    placeIn(game, "guard", 352, 160);  // behind the pillar at (3, 2) from (96, 160)
    placeIn(game, "hero", 96, 160);
    placeIn(game, "guard", 96.5, 160.5);  // within a pixel of the second hero
    SceneFixture f(game);
    auto& s = f.scene;
    const auto& i = s.instances;
    EXPECT_TRUE(canSee(s, *i[0], *i[1]));
    EXPECT_TRUE(canSee(s, *i[1], *i[0]));
    EXPECT_FALSE(canSee(s, *i[3], *i[2]));
    EXPECT_TRUE(canSee(s, *i[3], *i[4]));

    // A sprite standing right against a wall is still seen: the hit must come at least a pixel before it.
    i[1]->x = 447.5;
    EXPECT_TRUE(canSee(s, *i[0], *i[1]));
}

TEST(Sight, IsFacingWithinTheAngleEitherSide) {
    Project game = mazeGame(room);
    placeIn(game, "hero", 100, 100, 0);  // facing east
    placeIn(game, "hero", 200, 100);
    SceneFixture f(game);
    RuntimeInstance& a = *f.scene.instances[0];
    RuntimeInstance& b = *f.scene.instances[1];
    struct Case {
        double bx, by, degrees;
        bool facing;
    };
    const Case cases[] = {
        {200, 100, 30, true},   {200, 157, 30, true},  // about 29.7 degrees below
        {200, 159, 30, false},  {200, 41, 30, false},  // about 30.5 above
        {0, 100, 30, false},    {0, 100, 180, true},   {100, 0, 90, true},
    };
    for (const Case& c : cases) {
        b.x = c.bx;
        b.y = c.by;
        EXPECT_EQ(isFacing(a, b, c.degrees), c.facing) << c.bx << "," << c.by << " within " << c.degrees;
    }
    // Across the turn from just below east to just above it.
    a.dir = 31;
    b.x = 200;
    b.y = 90;
    EXPECT_TRUE(isFacing(a, b, 30));
}

TEST(WallColour, SameForEveryWallOfAType) {
    EXPECT_EQ(wallColor("wall"), "hsl(42, 35%, 45%)");
    EXPECT_EQ(wallColor("door"), "hsl(166, 35%, 45%)");
    EXPECT_EQ(wallColor("a-much-longer-wall-type-id"), "hsl(211, 35%, 45%)");  // wraps at 2^32
    EXPECT_EQ(wallColor(""), "hsl(0, 35%, 45%)");
}

// ---------------------------------------------------------------------------
// Doors in play

struct DoorPlay {
    std::shared_ptr<HeadlessInput> input = std::make_shared<HeadlessInput>();
    std::unique_ptr<Player> player;
    std::string fire1;

    explicit DoorPlay(Project game) : fire1(game.settings.controls.fire1) {
        PlayerOptions options;
        options.input = input;
        options.rng = Rng(1);
        player = std::make_unique<Player>(std::move(game), std::move(options));
    }
    Scene& scene() { return *player->scene; }
    DoorState& door() { return scene().doors.begin()->second; }
    bool passable() { return scene().obstacles.entries[door().entry].disabled; }
    void pressFire() {
        input->press(fire1);
        player->tick();
        input->release(fire1);
    }
};

Project corridor(char doorCell) {
    Project game = mazeGame({
        "######",
        std::string("#.") + doorCell + "..#",
        "######",
    });
    placeIn(game, "hero", 96, 96, 0);  // facing the door at (2, 1)
    return game;
}

TEST(Doors, FireOneOpensTheDoorInFrontWhichStaysOpenThenCloses) {
    DoorPlay p(corridor('D'));
    p.pressFire();
    EXPECT_TRUE(doorJustOpened(p.scene()));  // what the events of this tick see
    EXPECT_DOUBLE_EQ(p.door().open, 1.0 / 30);

    p.player->tick();
    EXPECT_FALSE(doorJustOpened(p.scene()));

    int tick = 2;
    while (!p.passable()) {
        p.player->tick();
        ++tick;
    }
    EXPECT_EQ(tick, 22);  // more than 0.7 open
    while (p.door().opening) {
        p.player->tick();
        ++tick;
    }
    // Thirty steps of 1000/60 ms / 500 ms add up to a hair below 1 in
    // doubles, as they do in the browser, so the door is fully open in its 31st tick.
    EXPECT_EQ(tick, 31);
    EXPECT_EQ(p.door().open, 1);

    // Open for 3000 ms: the countdown also lands a hair above 0 after 180
    // ticks, so it ends in the 181st and the door starts closing in the next.
    int open = 0;
    while (p.door().open == 1) {
        p.player->tick();
        ++open;
    }
    EXPECT_EQ(open, 182);
    EXPECT_TRUE(p.passable());
    for (int t = 0; t < 29; ++t) p.player->tick();
    EXPECT_GT(p.door().open, 0);
    p.player->tick();
    EXPECT_EQ(p.door().open, 0);
    EXPECT_FALSE(p.passable());
}

TEST(Doors, ASpriteInTheDoorwayKeepsItOpenAndAskingAgainRestartsTheWait) {
    Project game = corridor('D');
    testing::addType(game, testing::spriteType("guard", "Guard"));
    DoorPlay p(game);
    p.pressFire();
    for (int t = 0; t < 30; ++t) p.player->tick();
    ASSERT_EQ(p.door().open, 1);

    // Asked again after 100 ticks: the 3000 ms start again, and no new "starts to open".
    for (int t = 0; t < 100; ++t) p.player->tick();
    EXPECT_TRUE(openDoorInFront(p.scene(), *cameraInstance(p.scene())));
    EXPECT_FALSE(doorJustOpened(p.scene()));
    for (int t = 0; t < 180; ++t) p.player->tick();
    EXPECT_EQ(p.door().open, 1);

    RuntimeInstance& guard = p.scene().create("guard", 160, 96);  // standing in the doorway
    for (int t = 0; t < 100; ++t) p.player->tick();
    EXPECT_EQ(p.door().open, 1);
    p.scene().destroy(guard);
    p.player->tick();
    p.player->tick();
    EXPECT_LT(p.door().open, 1);
}

TEST(Doors, TheKeyLeavesALockedDoorButTheActionOpensIt) {
    DoorPlay p(corridor('L'));
    p.pressFire();
    EXPECT_EQ(p.door().open, 0);
    EXPECT_FALSE(doorJustOpened(p.scene()));

    EXPECT_TRUE(openDoorInFront(p.scene(), *cameraInstance(p.scene())));
    EXPECT_TRUE(doorJustOpened(p.scene()));  // for the events after the action in this pass
    p.player->tick();
    EXPECT_FALSE(doorJustOpened(p.scene()));
    EXPECT_DOUBLE_EQ(p.door().open, 1.0 / 30);
}

TEST(Doors, OnlyDoorCellsInsideTheMapOpen) {
    DoorPlay p(corridor('D'));
    EXPECT_FALSE(p.scene().openDoor(1, 1));   // open floor
    EXPECT_FALSE(p.scene().openDoor(0, 0));   // a plain wall
    EXPECT_FALSE(p.scene().openDoor(-1, 1));  // outside
    EXPECT_FALSE(p.scene().openDoor(2, 7));
    EXPECT_TRUE(p.scene().openDoor(2, 1));

    RuntimeInstance& hero = *cameraInstance(p.scene());
    hero.dir = 16;  // facing the plain wall behind it
    hero.mover->setDirection(hero, 16);
    p.pressFire();
    EXPECT_FALSE(doorJustOpened(p.scene()));
}

}  // namespace
}  // namespace marzipod
