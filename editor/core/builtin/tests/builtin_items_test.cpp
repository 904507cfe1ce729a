/*
 * Checks the catalogue of built-in items and what each one makes: listing order and uniqueness,
 * card texts, well-formed types and frames, tile obstacles, two-sided pictures, animation speeds,
 * movements, fresh ids over shared picture bytes, and the failure for unknown ids. The helpers at
 * the top look frames back up by image id and turn them into picture names. This lets the
 * assertions compare readable names instead of generated ids. Each test calls make anew, so ids
 * differ between tests and are only compared within one test.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/core/builtin/builtin_items.hpp"

namespace marzipod {
namespace {

using Tags = std::vector<std::string_view>;

// Linear search over the made images. It returns nullptr rather than failing, so each caller
// decides how to report a frame that points at no picture.
const ImageAsset* imageById(const NewObjectType& made, const std::string& id) {
    for (const ImageAsset& image : made.images) {
        if (image.id == id) return &image;
    }
    return nullptr;
}

const ActiveType& activeOf(const NewObjectType& made) {
    const ActiveType* active = fieldsOf<ActiveType>(made.type);
    // Throwing logic_error turns a tile passed by mistake into a failing test that names the type,
    // instead of dereferencing null.
    if (active == nullptr) throw std::logic_error(made.type.name + " is not a sprite");
    return *active;
}

// The names of the pictures an animation shows in a direction.
std::vector<std::string> shown(const NewObjectType& made, const std::string& animation, const std::string& direction) {
    // Missing animations and directions come back as one-element marker lists rather than
    // assertions. A wrong expectation then prints what was missing next to the expected names.
    std::vector<std::string> names;
    const Animation* found = activeOf(made).animations.find(animation);
    if (found == nullptr) return {"no animation " + animation};
    const AnimationDirection* frames = found->directions.find(direction);
    if (frames == nullptr) return {"no direction " + direction};
    for (const AnimationFrame& frame : frames->frames) {
        const ImageAsset* image = imageById(made, frame.imageId);
        // A dangling image id shows up as "missing picture" in the compared list.
        names.push_back(image ? image->name : "missing picture");
    }
    return names;
}

TEST(BuiltinItems, ListEveryItemOnceInLibraryOrder) {
    const auto items = builtinItems();
    // ASSERT stops the test here, so the index lookups below never run on a shorter list.
    ASSERT_EQ(items.size(), 71u);
    EXPECT_EQ(items.front().id, "paddle");
    EXPECT_EQ(items[2].id, "brick-red");
    EXPECT_EQ(items[13].id, "topdown-hero");
    EXPECT_EQ(items.back().id, "water");
    std::set<std::string_view> ids;
    // insert().second is false for an id already seen, which reports each duplicate by name.
    for (const BuiltinItem& item : items) EXPECT_TRUE(ids.insert(item.id).second) << item.id;
    std::size_t tiles = 0;
    // The bool comparison adds 1 for each tile, so 14 tiles of the 71 items are expected.
    for (const BuiltinItem& item : items) tiles += item.category == tilesCategory;
    EXPECT_EQ(tiles, 14u);
}

TEST(BuiltinItems, CarryTheirCardTexts) {
    struct Row {
        const char* id;
        const char* name;
        const char* category;
        Tags tags;
        const char* description;
    };
    // clang-format off
  const Row rows[] = {
      {"paddle", "Paddle", "Balls & Paddles", {"bat", "breakout", "player"},
       "A bat that slides left and right with the arrow keys."},
      {"brick-yellow", "Yellow Brick", "Bricks & Blocks", {"breakout", "block"}, "A yellow brick to smash."},
      {"girl", "Explorer", "Characters", {"player", "person", "platformer", "explorer"},
       "A second hero with pink hair who walks and jumps (platform movement)."},
      {"topdown-hero", "Hero (top-down)", "Characters", {"player", "person", "maze", "top-down"},
       "The hero for maze games: walks in 4 directions with the arrow keys."},
      {"spikes", "Spikes", "Enemies", {"danger", "hurt", "trap"}, "Sharp spikes. Use “collides with” to make them hurt."},
      {"potion", "Potion", "Items", {"health", "magic", "collect", "pickup"},
       "A pink potion. Give a health boost when it's picked up!"},
      {"car", "Racing Car", "Vehicles", {"player", "race", "top-down", "drive"},
       "A car seen from above. ↑ to go, ← → to steer."},
      {"snow", "Snowy Ground", "Tiles", {"ground", "solid", "cold", "winter"}, "Earth with snow on top. Solid."},
      {"water", "Water", "Tiles", {"decoration", "sea"}, "Splashy water. Just decoration, things pass through."},
  };
    // clang-format on
    for (const Row& row : rows) {
        // Labels every failure below with the row's id, since the rows share one loop.
        SCOPED_TRACE(row.id);
        const BuiltinItem* item = findBuiltinItem(row.id);
        // A fatal assertion returns from the whole test body, so one missing item ends the test
        // rather than only skipping its row.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name, row.name);
        EXPECT_EQ(item->category, row.category);
        EXPECT_EQ(item->tags, row.tags);
        EXPECT_EQ(item->description, row.description);
    }
}

TEST(BuiltinItems, EveryItemMakesAWholeTypeWithFramesCentredOnTheirPictures) {
    for (const BuiltinItem& item : builtinItems()) {
        SCOPED_TRACE(std::string(item.id));
        const NewObjectType made = item.make();
        // rfind with start 0 only matches at position 0, so this is a prefix check on the
        // generated id.
        EXPECT_EQ(made.type.id.rfind("obj-", 0), 0u);
        EXPECT_TRUE(made.type.visibleAtStart);
        ASSERT_FALSE(made.images.empty());
        for (const ImageAsset& image : made.images) EXPECT_EQ(image.id.rfind("img-", 0), 0u);
        // Tiles are checked as backdrops that show their single image under the item's own name;
        // the sprite checks below do not apply.
        if (item.category == tilesCategory) {
            const BackdropType* backdrop = fieldsOf<BackdropType>(made.type);
            ASSERT_NE(backdrop, nullptr);
            ASSERT_EQ(made.images.size(), 1u);
            EXPECT_EQ(backdrop->imageId, made.images[0].id);
            EXPECT_EQ(made.type.name, item.name);
            EXPECT_EQ(made.images[0].name, item.name);
            continue;
        }
        const ActiveType& active = activeOf(made);
        EXPECT_TRUE(active.fineCollision);
        EXPECT_TRUE(active.destroyIfTooFar);
        EXPECT_EQ(active.altValueNames, defaultAltValueNames());
        // "stopped" is required for every sprite, while other animation names vary per item.
        ASSERT_TRUE(active.animations.contains("stopped"));
        std::set<std::string> used;
        for (const auto& [name, animation] : active.animations) {
            for (const auto& [direction, frames] : animation.directions) {
                EXPECT_TRUE(direction == "0" || direction == "16") << name << " " << direction;
                for (const AnimationFrame& frame : frames.frames) {
                    const ImageAsset* image = imageById(made, frame.imageId);
                    ASSERT_NE(image, nullptr) << name;
                    used.insert(image->id);
                    // The expected values repeat the integer halving: an image 15 wide must have
                    // hot spot x 7, not 7.5.
                    EXPECT_EQ(frame.hotspot.x, static_cast<double>(image->width / 2));
                    EXPECT_EQ(frame.hotspot.y, static_cast<double>(image->height / 2));
                    EXPECT_EQ(frame.actionPoint.x, static_cast<double>(image->width));
                    EXPECT_EQ(frame.actionPoint.y, static_cast<double>(image->height / 2));
                }
            }
        }
        // used holds distinct image ids, so equal sizes mean each made picture is shown by at
        // least one frame.
        EXPECT_EQ(used.size(), made.images.size()) << "every picture is shown somewhere";
    }
}

TEST(BuiltinItems, TileObstaclesFollowWhatTheTileIs) {
    const std::pair<const char*, Obstacle> rows[] = {
        {"ice", Obstacle::Obstacle},    {"crate", Obstacle::Obstacle}, {"ladder", Obstacle::Ladder},
        {"bridge", Obstacle::Platform}, {"grass", Obstacle::Obstacle}, {"metal", Obstacle::Obstacle},
        {"ledge", Obstacle::Platform},  {"cloud", Obstacle::Platform}, {"water", Obstacle::None},
    };
    for (const auto& [id, obstacle] : rows) {
        const NewObjectType made = makeBuiltinItem(id);
        EXPECT_EQ(fieldsOf<BackdropType>(made.type)->obstacle, obstacle) << id;
    }
}

TEST(BuiltinItems, HeroAndTwoSidedSpritesFaceBothWays) {
    const NewObjectType hero = makeBuiltinItem("hero");
    std::vector<std::string> names;
    for (const ImageAsset& image : hero.images) names.push_back(image.name);
    // The list fixes the order of the images as well as their names, so reordering picture
    // creation breaks this check.
    EXPECT_EQ(names, (std::vector<std::string>{"Hero", "Hero left", "Hero walk 1", "Hero walk 2", "Hero walk 1 left",
                                               "Hero walk 2 left"}));
    EXPECT_EQ(shown(hero, "stopped", "0"), (std::vector<std::string>{"Hero"}));
    EXPECT_EQ(shown(hero, "stopped", "16"), (std::vector<std::string>{"Hero left"}));
    EXPECT_EQ(shown(hero, "walking", "0"), (std::vector<std::string>{"Hero walk 1", "Hero walk 2"}));
    EXPECT_EQ(shown(hero, "walking", "16"), (std::vector<std::string>{"Hero walk 1 left", "Hero walk 2 left"}));
    // The walking animation is expected at 8 fps.
    EXPECT_EQ(activeOf(hero).animations.find("walking")->fps, 8);
    EXPECT_EQ(movementKind(activeOf(hero).movement), MovementKind::Platform);

    const NewObjectType girl = makeBuiltinItem("girl");
    EXPECT_EQ(girl.type.name, "Explorer");
    std::vector<std::string> animations;
    for (const auto& [name, animation] : activeOf(girl).animations) {
        animations.push_back(name);
        EXPECT_EQ(animation.fps, 8) << name;
    }
    // The expected list also fixes the order in which the animation map yields its entries.
    EXPECT_EQ(animations, (std::vector<std::string>{"stopped", "walking", "jumping", "falling"}));
    EXPECT_EQ(shown(girl, "walking", "0"), (std::vector<std::string>{"Explorer walking 1", "Explorer walking 2"}));
    EXPECT_EQ(shown(girl, "walking", "16"),
              (std::vector<std::string>{"Explorer walking 1 left", "Explorer walking 2 left"}));
    EXPECT_EQ(shown(girl, "stopped", "16"), (std::vector<std::string>{"Explorer left"}));
    // Falling shows the very picture jumping shows.
    EXPECT_EQ(activeOf(girl).animations.find("falling")->directions.find("0")->frames[0].imageId,
              activeOf(girl).animations.find("jumping")->directions.find("0")->frames[0].imageId);

    const NewObjectType maze = makeBuiltinItem("topdown-hero");
    // The top-down hero's type is named "Hero" even though its item id differs; its walking
    // pictures are named "Hero walking …".
    EXPECT_EQ(maze.type.name, "Hero");
    EXPECT_EQ(shown(maze, "walking", "16"), (std::vector<std::string>{"Hero walking 1 left", "Hero walking 2 left"}));
}

TEST(BuiltinItems, AnimationsPlayAtTheirOwnSpeeds) {
    struct Row {
        const char* id;
        const char* animation;
        double fps;
        bool loop;
        std::vector<std::string> pictures;
    };
    // Rows where a later animation reuses earlier art expect the earlier picture names, e.g. bat
    // "walking" shows "Bat stopped 1" and "Bat stopped 2" at its own 10 fps.
    const Row rows[] = {
        {"explosion", "stopped", 12, false, {"Explosion 1", "Explosion 2", "Explosion 3", "Explosion 4"}},
        {"coin", "stopped", 8, true, {"Coin 1", "Coin 2", "Coin 3", "Coin 4"}},
        {"slime", "walking", 4, true, {"Slime", "Slime squish"}},
        {"bat", "stopped", 8, true, {"Bat stopped 1", "Bat stopped 2"}},
        {"bat", "walking", 10, true, {"Bat stopped 1", "Bat stopped 2"}},
        {"fish", "walking", 6, true, {"Fish stopped 1", "Fish stopped 2"}},
        {"bee", "walking", 12, true, {"Bee stopped 1", "Bee stopped 2"}},
        {"lava", "stopped", 3, true, {"Lava stopped 1", "Lava stopped 2"}},
        {"torch", "stopped", 6, true, {"Torch stopped 1", "Torch stopped 2"}},
        {"door", "stopped", 8, true, {"Door"}},
        {"door", "open", 8, true, {"Door open"}},
        {"chest", "open", 8, true, {"Chest open"}},
        {"star", "stopped", 8, true, {"Star"}},
        {"brick-blue", "stopped", 8, true, {"Brick"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.id) + " " + row.animation);
        const NewObjectType made = makeBuiltinItem(row.id);
        const Animation* animation = activeOf(made).animations.find(row.animation);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->fps, row.fps);
        EXPECT_EQ(animation->loop, row.loop);
        EXPECT_EQ(shown(made, row.animation, "0"), row.pictures);
        // No direction "16" marks these sprites as one-sided.
        EXPECT_EQ(animation->directions.find("16"), nullptr);
    }
}

TEST(BuiltinItems, MoveAsTheirCardsSay) {
    const auto movementOf = [](const char* id) { return activeOf(makeBuiltinItem(id)).movement; };
    // std::get throws bad_variant_access if the item has another kind of movement, which fails the
    // test at that line.
    EXPECT_EQ(std::get<EightDirectionsMovement>(movementOf("paddle")).directions, 65537);
    EXPECT_EQ(std::get<EightDirectionsMovement>(movementOf("paddle")).acceleration, 60);
    const auto topdown = std::get<EightDirectionsMovement>(movementOf("topdown-hero"));
    EXPECT_EQ(topdown.speed, 40);
    EXPECT_EQ(topdown.deceleration, 100);
    EXPECT_EQ(topdown.directions, 1 + 256 + 65536 + 16777216);
    EXPECT_EQ(std::get<EightDirectionsMovement>(movementOf("ship")).deceleration, 80);
    EXPECT_EQ(std::get<EightDirectionsMovement>(movementOf("robot")).directions, 286331153);

    const auto ball = std::get<BouncingBallMovement>(movementOf("ball"));
    EXPECT_EQ(ball.speed, 30);
    EXPECT_EQ(ball.randomizer, 10);
    EXPECT_EQ(ball.initialDirections, 4112);
    EXPECT_TRUE(ball.moveAtStart);
    // The ball leaves unstick unset, while the laser below sets it explicitly to true.
    EXPECT_FALSE(ball.unstick.has_value());
    const auto laser = std::get<BouncingBallMovement>(movementOf("laser"));
    EXPECT_EQ(laser.speed, 90);
    EXPECT_EQ(laser.initialDirections, 256);
    EXPECT_EQ(laser.unstick, std::optional<bool>(true));
    const auto pipes = std::get<BouncingBallMovement>(movementOf("pipes"));
    EXPECT_EQ(pipes.speed, 20);
    EXPECT_EQ(pipes.initialDirections, 65536);
    EXPECT_EQ(std::get<BouncingBallMovement>(movementOf("asteroid")).initialDirections, 4294967295);

    const auto slime = std::get<PathMovement>(movementOf("slime"));
    ASSERT_EQ(slime.nodes.size(), 2u);
    EXPECT_EQ(slime.nodes[0].x, 64);
    EXPECT_EQ(slime.nodes[0].speed, 15);
    EXPECT_EQ(slime.nodes[1].x, 0);
    EXPECT_TRUE(slime.loop);

    const std::tuple<const char*, double, double> followers[] = {
        {"bat", 20, 200}, {"ghost", 15, 160}, {"bee", 18, 150}, {"spider", 14, 140}, {"drone", 16, 0}};
    // Each follower is checked for its own speed and range; the drone's range is expected to be 0.
    for (const auto& [id, speed, range] : followers) {
        const auto follow = std::get<FollowMovement>(movementOf(id));
        EXPECT_EQ(follow.targetTypeId, "") << id;
        EXPECT_EQ(follow.speed, speed) << id;
        EXPECT_EQ(follow.range, range) << id;
    }
    const std::tuple<const char*, double, bool> patrollers[] = {
        {"frog", 15, true}, {"fish", 12, false}, {"zombie", 8, true}, {"skeleton", 12, true}, {"snake", 10, true}};
    // The patrollers differ in whether they turn at edges: the fish is the one row expected not
    // to.
    for (const auto& [id, speed, turns] : patrollers) {
        const auto patrol = std::get<PatrolMovement>(movementOf(id));
        EXPECT_EQ(patrol.speed, speed) << id;
        EXPECT_EQ(patrol.turnAtEdges, turns) << id;
    }
    EXPECT_EQ(movementKind(movementOf("car")), MovementKind::Racer);
    EXPECT_EQ(movementKind(movementOf("cat")), MovementKind::Platform);
    EXPECT_EQ(movementKind(movementOf("star")), MovementKind::Static);
    EXPECT_EQ(movementKind(movementOf("bird")), MovementKind::Static);
    // The bird has static movement yet sets gravity, while the hero leaves gravity unset.
    EXPECT_EQ(activeOf(makeBuiltinItem("bird")).gravity, std::optional<bool>(true));
    EXPECT_FALSE(activeOf(makeBuiltinItem("hero")).gravity.has_value());
}

TEST(BuiltinItems, EachMakeHasFreshIdsButSharesThePictureBytes) {
    const NewObjectType first = makeBuiltinItem("hero");
    const NewObjectType second = makeBuiltinItem("hero");
    // Two makes of the same item must not share a type id.
    EXPECT_NE(first.type.id, second.type.id);
    ASSERT_EQ(first.images.size(), second.images.size());
    for (std::size_t k = 0; k < first.images.size(); ++k) {
        EXPECT_NE(first.images[k].id, second.images[k].id);
        // Comparing raw png pointers checks that both makes use one buffer, not just equal bytes.
        EXPECT_EQ(first.images[k].png.get(), second.images[k].png.get());
    }
    // The frames point at each make's own pictures.
    EXPECT_EQ(activeOf(second).animations.find("stopped")->directions.find("0")->frames[0].imageId,
              second.images[0].id);
    // The four bricks share one drawing only when they share a colour.
    EXPECT_NE(makeBuiltinItem("brick-red").images[0].png.get(), makeBuiltinItem("brick-blue").images[0].png.get());
    // The picture is named "Brick" without its colour, even for the red brick.
    EXPECT_EQ(makeBuiltinItem("brick-red").images[0].name, "Brick");
}

TEST(BuiltinItems, UnknownIdsFailClearly) {
    EXPECT_EQ(findBuiltinItem("unicorn"), nullptr);
    try {
        makeBuiltinItem("unicorn");
        // Reached only if makeBuiltinItem returns instead of throwing.
        FAIL();
    } catch (const std::invalid_argument& error) {
        // The message must match exactly, including the unknown id itself.
        EXPECT_STREQ(error.what(), "No built-in item unicorn");
    }
}

}  // namespace
}  // namespace marzipod
