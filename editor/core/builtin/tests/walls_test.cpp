/*
 * Checks the nine built-in walls and ensureWallType, which puts a wall type and its 64 × 64
 * picture into a project. The first test walks builtinWalls() in order against a table of ids,
 * names, categories and door flags, and decodes each made picture. The other tests start from
 * newProject(), expected to hold no object types or images, and check that ensureWallType reuses a
 * wall of the same name, adds nothing on a repeat call, and leaves the project unchanged when it
 * throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data_urls.hpp"
#include "editor/core/builtin/walls.hpp"
#include "model/defaults.hpp"

namespace marzipod {
namespace {

using testing::decodePicture;

TEST(BuiltinWalls, AreNineBlocksAndDoorsWithTheirTexts) {
    struct Row {
        const char* id;
        const char* name;
        const char* category;
        bool door, locked;
    };
    // Order matters, since row k is compared with builtinWalls()[k]; the category comes from
    // wallCategory and is Doors for exactly the three rows with door set.
    const Row rows[] = {
        {"stone", "Grey Stone", "Blocks", false, false},    {"brick", "Red Brick", "Blocks", false, false},
        {"mossy", "Mossy Stone", "Blocks", false, false},   {"wood", "Wood Panels", "Blocks", false, false},
        {"tiles", "Blue Tiles", "Blocks", false, false},    {"metal", "Metal", "Blocks", false, false},
        {"wooddoor", "Wooden Door", "Doors", true, false},  {"metaldoor", "Metal Door", "Doors", true, false},
        {"lockeddoor", "Locked Door", "Doors", true, true},
    };
    ASSERT_EQ(builtinWalls().size(), std::size(rows));
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const BuiltinWall& wall = builtinWalls()[k];
        SCOPED_TRACE(rows[k].id);
        EXPECT_EQ(wall.id, rows[k].id);
        EXPECT_EQ(wall.name, rows[k].name);
        EXPECT_EQ(wallCategory(wall), rows[k].category);
        EXPECT_EQ(wall.door, rows[k].door);
        EXPECT_EQ(wall.locked, rows[k].locked);
        const MadeWall made = makeWall(wall.id);
        EXPECT_EQ(made.image.name, wall.name);
        EXPECT_EQ(made.image.width, 64);
        EXPECT_EQ(made.image.height, 64);
        const auto decoded = decodePicture(*made.image.png);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 64);
        EXPECT_EQ(decoded->height, 64);
    }
    const BuiltinWall* locked = findBuiltinWall("lockeddoor");
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->description, "Only opens when an event says “Open the door in front”, e.g. once you have a key.");
    EXPECT_EQ(locked->tags, (std::vector<std::string_view>{"door", "key", "locked", "exit"}));
}

TEST(EnsureWallType, AddsTheTypeAndItsPictureOnce) {
    Project project = newProject();
    // The returned id belongs to the new type and begins with wall-; the type's wall fields point
    // by imageId at an image added to the project's assets.
    const std::string id = ensureWallType(project, "lockeddoor");
    EXPECT_EQ(id.rfind("wall-", 0), 0u);
    ASSERT_EQ(project.objectTypes.size(), 1u);
    const ObjectType* type = project.objectTypes.find(id);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "Locked Door");
    EXPECT_TRUE(type->visibleAtStart);
    const WallType* wall = fieldsOf<WallType>(*type);
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->door);
    // locked is optional: the locked door stores true, while the other walls leave it empty rather
    // than storing false, as checked below.
    EXPECT_EQ(wall->locked, std::optional<bool>(true));
    const ImageAsset* picture = project.assets.images.find(wall->imageId);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 64);

    // Asking again finds it; nothing more is added.
    EXPECT_EQ(ensureWallType(project, "lockeddoor"), id);
    EXPECT_EQ(project.objectTypes.size(), 1u);
    // One image after two calls shows the picture was not added a second time.
    EXPECT_EQ(project.assets.images.size(), 1u);

    // Only the locked door stores `locked`.
    const std::string door = ensureWallType(project, "wooddoor");
    EXPECT_NE(door, id);
    EXPECT_TRUE(fieldsOf<WallType>(*project.objectTypes.find(door))->door);
    EXPECT_FALSE(fieldsOf<WallType>(*project.objectTypes.find(door))->locked.has_value());
    const std::string stone = ensureWallType(project, "stone");
    EXPECT_FALSE(fieldsOf<WallType>(*project.objectTypes.find(stone))->door);
    // Three different walls give three separate types.
    EXPECT_EQ(project.objectTypes.size(), 3u);
}

// Matching is by name among wall types only: the Active sprite named Grey Stone is passed over,
// the hand-made wall-mine is returned, and no type or image is added.
TEST(EnsureWallType, ReusesAWallOfTheSameNameButNotOtherKinds) {
    Project project = newProject();
    // A sprite that happens to be called Grey Stone is not a wall.
    auto sprite = newObjectType(ObjectKind::Active);
    sprite->type.name = "Grey Stone";
    project.objectTypes.set(sprite->type.id, sprite->type);
    ObjectType existing{"wall-mine", "Grey Stone", true, WallType{"img-mine", false, std::nullopt}};
    project.objectTypes.set(existing.id, existing);
    EXPECT_EQ(ensureWallType(project, "stone"), "wall-mine");
    EXPECT_EQ(project.objectTypes.size(), 2u);
    EXPECT_TRUE(project.assets.images.empty());
}

// The unknown id throws before anything is added to the project, and makeWall throws the same
// exception type for it.
TEST(EnsureWallType, UnknownWallsFailAndChangeNothing) {
    Project project = newProject();
    try {
        ensureWallType(project, "glass");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No wall glass");
    }
    EXPECT_TRUE(project.objectTypes.empty());
    EXPECT_TRUE(project.assets.images.empty());
    EXPECT_THROW(makeWall("glass"), std::invalid_argument);
}

}  // namespace
}  // namespace marzipod
