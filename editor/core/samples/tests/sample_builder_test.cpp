// The sample builder: maps, rows, layers, library items, sounds, hearts and
// the ids of event rows, with the failures that guard the samples' own code.

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "editor/core/samples/sample_builder.hpp"

namespace marzipod {
namespace {

using namespace samples;

// Only std::invalid_argument is caught and its message returned. A step that does not throw gives
// "(no failure)", and any other exception reaches the test.
std::string failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "(no failure)";
}

// rfind starting at 0 can only match at the very start of the text.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

TEST(SampleBuilder, StartsWithTheNamedGameAndNoLevels) {
    SampleBuilder b("Test Game");
    EXPECT_EQ(b.project.name, "Test Game");
    EXPECT_TRUE(b.project.frames.empty());
    const LevelIndex level = b.level("Wide", [](Frame& frame) { frame.width = 1920; });
    EXPECT_EQ(b.frame(level).name, "Wide");
    EXPECT_EQ(b.frame(level).width, 1920);
    // The height of 480 is what newFrame leaves, because the fields given change only the width;
    // layers stay unset until tidyLayers.
    EXPECT_EQ(b.frame(level).height, 480);
    EXPECT_FALSE(b.frame(level).layers.has_value());
}

TEST(SampleBuilder, BuildsAFirstPersonLevelFromMapRows) {
    SampleBuilder b("Maze");
    const std::string stone = b.wall("stone");
    const std::string door = b.wall("wooddoor");
    EXPECT_EQ(b.wall("stone"), stone);  // one type per wall, however often it is asked for
    // A 5 × 3 map: 'P' at column 1, row 1 is handed over at (96, 96) and 'x' at column 2, row 2 at
    // (160, 160). '.' and the legend's '#' and 'D' are not handed over.
    const std::array<std::string_view, 3> rows = {"#####", "#P.D#", "##x##"};
    std::string handed;
    const LevelIndex level = b.level3d(
        "Maze", rows, {{'#', stone}, {'D', door}},
        [&](LevelIndex at, char cell, double x, double y) {
            handed += std::string(1, cell) + "@" + std::to_string(int(x)) + "," + std::to_string(int(y)) + " ";
            EXPECT_EQ(at, 0u);
        },
        [](Frame& frame) { frame.floorColor = "#000000"; });
    const Frame& frame = b.frame(level);
    EXPECT_EQ(handed, "P@96,96 x@160,160 ");
    ASSERT_TRUE(frame.map.has_value());
    EXPECT_EQ(frame.map->cols, 5);
    EXPECT_EQ(frame.map->rows, 3);
    EXPECT_EQ(frame.map->cells[0], stone);
    // Cells are stored at row * 5 + column, so 6 is the 'P' cell and 8 is the door.
    EXPECT_EQ(frame.map->cells[5 + 1], "");  // the player's cell is open floor
    EXPECT_EQ(frame.map->cells[5 + 3], door);
    EXPECT_EQ(frame.map->cells[10 + 2], "");
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 400);
    EXPECT_EQ(frame.backgroundColor, "#111018");
    EXPECT_EQ(frame.view, LevelView::FirstPerson);
    EXPECT_EQ(frame.floorColor, "#000000");  // the fields given win
    EXPECT_EQ(frame.ceilingColor, "#3d3a52");
    ASSERT_TRUE(frame.gravity.has_value());
    EXPECT_EQ(frame.gravity->strength, 0);
    EXPECT_EQ(frame.gravity->direction, GravityDirection::Off);

    const std::array<std::string_view, 2> ragged = {"####", "###"};
    // The second row is one shorter, so the call throws before a second level is added.
    EXPECT_EQ(failureOf([&] { b.level3d("Bad", ragged, {}, {}); }), "All map rows must be the same length");
    EXPECT_EQ(b.project.frames.size(), 1u);  // nothing added by the failed call
}

TEST(SampleBuilder, UnknownItemsSoundsAndWallsFailWithTheirNames) {
    SampleBuilder b("Bad");
    // Each unknown name fails with its own message, and afterwards the project has no types and no
    // sounds.
    EXPECT_EQ(failureOf([&] { b.fromLibrary("unicorn"); }), "No library item unicorn");
    EXPECT_EQ(failureOf([&] { b.sound("Moo"); }), "No sound Moo");
    EXPECT_EQ(failureOf([&] { b.wall("glass"); }), "No wall glass");
    EXPECT_EQ(failureOf([&] { b.heartLives("obj-nothing"); }), "No lives object obj-nothing");
    EXPECT_TRUE(b.project.objectTypes.empty());
    EXPECT_TRUE(b.project.assets.sounds.empty());
}

TEST(SampleBuilder, LibraryItemsBringTheirPicturesAndTakeAdjustments) {
    SampleBuilder b("Items");
    const std::string hero = b.fromLibrary("hero", [](ObjectType& type) { type.name = "Player"; });
    const ObjectType& type = *b.project.objectTypes.find(hero);
    EXPECT_EQ(type.name, "Player");
    EXPECT_TRUE(startsWith(hero, "obj-"));
    // The test expects the hero item to bring six pictures.
    EXPECT_EQ(b.project.assets.images.size(), 6u);  // the hero's six pictures
    // A second copy of an item keeps names unique.
    const std::string again = b.fromLibrary("hero", [](ObjectType& t) { t.name = "player"; });
    // The test expects "player" to clash with the existing "Player", so the second copy is
    // numbered.
    EXPECT_EQ(b.project.objectTypes.find(again)->name, "player 2");

    const std::string sound = b.sound("Power up");
    EXPECT_TRUE(startsWith(sound, "snd-"));
    EXPECT_EQ(b.project.assets.sounds.find(sound)->name, "Power up");
}

TEST(SampleBuilder, HeartLivesDrawTheHeartAtTwoPixelsAnArtPixel) {
    SampleBuilder b("Hearts");
    const std::string lives = b.builtin(ObjectKind::Lives);
    b.heartLives(lives);
    const LivesType* fields = fieldsOf<LivesType>(*b.project.objectTypes.find(lives));
    ASSERT_TRUE(fields->iconImageId.has_value());
    const ImageAsset& heart = *b.project.assets.images.find(*fields->iconImageId);
    EXPECT_EQ(heart.name, "Heart");
    // The test expects the heart drawn at scale 2 to come out 18 by 16.
    EXPECT_EQ(heart.width, 18);
    EXPECT_EQ(heart.height, 16);
    EXPECT_TRUE(startsWith(*heart.png, "data:image/png;base64,"));
}

TEST(SampleBuilder, RowsTidyLayersAndRowIds) {
    SampleBuilder b("Rows");
    const std::string grass = b.fromLibrary("grass");
    const std::string coin = b.fromLibrary("coin");
    const std::string block = b.builtin(ObjectKind::QuickBackdrop);
    const std::string maker = b.builtin(ObjectKind::Spawner);
    const std::string score = b.builtin(ObjectKind::Score);
    const LevelIndex level = b.level("Level 1");
    b.row(level, grass, 0, 100, 448);       // 0, 32, 64, 96
    b.row(level, coin, 10, 50, 200, 20);    // 10, 30
    b.place(level, block, 0, 0);
    b.place(level, maker, 320, -24);
    b.place(level, score, 8, 8);
    const Frame& frame = b.frame(level);
    // 4 grass, 2 coins and 3 single copies make 9.
    ASSERT_EQ(frame.instances.size(), 9u);
    // Index 3 is the last grass copy at x 96, and index 5 is the second coin at x 30.
    EXPECT_EQ(frame.instances[3].x, 96);
    EXPECT_EQ(frame.instances[5].x, 30);
    EXPECT_EQ(frame.instances[5].y, 200);
    // A zero step throws without placing anything.
    EXPECT_EQ(failureOf([&] { b.row(level, coin, 0, 10, 0, 0); }), "A row of objects needs a step above 0");

    b.tidyLayers(level);
    ASSERT_TRUE(frame.layers.has_value());
    ASSERT_EQ(frame.layers->size(), 3u);
    const char* names[] = {"Background tiles", "Things", "Score & text"};
    for (std::size_t i = 0; i < 3; ++i) {
        const Layer& layer = (*frame.layers)[i];
        EXPECT_EQ(layer.name, names[i]);
        EXPECT_TRUE(startsWith(layer.id, "layer-"));
        EXPECT_TRUE(layer.visible);
        EXPECT_FALSE(layer.locked);
    }
    // The grass and the quick backdrop go to the back layer, the coins and the spawner to the
    // middle, and the score to the front.
    const std::size_t expected[] = {0, 0, 0, 0, 1, 1, 0, 1, 2};
    for (std::size_t i = 0; i < frame.instances.size(); ++i)
        EXPECT_EQ(frame.instances[i].layer, (*frame.layers)[expected[i]].id) << "instance " << i;

    // Both actions and the condition should get distinct prefixed ids from event(), and the
    // comment row should get a "note-" id.
    b.event(level, {condition("active.collidesWith", coin, {{"other", objectRef(grass)}})},
            {action("active.destroy", coin), action("player.addScore", std::nullopt, {{"value", number(10)}})});
    b.comment(level, "Coins vanish on the grass.");
    ASSERT_EQ(frame.events.size(), 2u);
    EXPECT_TRUE(startsWith(frame.events[0].id, "e-"));
    const Event& event = std::get<Event>(frame.events[0].body);
    EXPECT_TRUE(startsWith(event.conditions[0].id, "c-"));
    EXPECT_TRUE(startsWith(event.actions[0].id, "a-"));
    EXPECT_TRUE(startsWith(event.actions[1].id, "a-"));
    EXPECT_NE(event.actions[0].id, event.actions[1].id);
    EXPECT_TRUE(startsWith(frame.events[1].id, "note-"));
    const Comment& note = std::get<Comment>(frame.events[1].body);
    EXPECT_EQ(note.text, "Coins vanish on the grass.");
    EXPECT_EQ(note.color, "#fff6a8");
}

TEST(SampleBuilder, BackgroundsAreAddedAndStretched) {
    SampleBuilder b("Sky");
    const LevelIndex level = b.level("Level 1");
    // The test expects the "hills" background to add a 160-wide picture named "Sunny hills", shown
    // stretched.
    b.background(level, "hills");
    const Frame& frame = b.frame(level);
    ASSERT_TRUE(frame.background.has_value());
    EXPECT_EQ(frame.background->mode, BackgroundMode::Stretch);
    const ImageAsset& picture = *b.project.assets.images.find(frame.background->imageId);
    EXPECT_EQ(picture.name, "Sunny hills");
    EXPECT_EQ(picture.width, 160);
}

}  // namespace
}  // namespace marzipod
