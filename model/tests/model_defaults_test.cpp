/*
 * Tests the values the model starts from: new ids, the object type for each kind with its default
 * fields and images, the default movement for each kind, and normalising and naming directions. It
 * also covers queries on frames and projects, such as layers, screen and play-area size, each
 * player's controls and unique names. Each test builds fresh values with newFrame or newProject
 * and then sets the fields that lead each query into a particular branch.
 */
#include <gtest/gtest.h>


#include "decode_png.hpp"
#include "model/base64.hpp"
#include "model/defaults.hpp"
#include "model/direction.hpp"
#include "model/ids.hpp"
#include "model/model_queries.hpp"

namespace marzipod {
namespace {

TEST(Ids, PrefixHyphenAndTenCharacters) {
    std::string id = makeId("obj");
    // 14 characters are the three of "obj", the hyphen and ten more.
    ASSERT_EQ(id.size(), 14u);
    EXPECT_EQ(id.substr(0, 4), "obj-");
    // The ten characters after the hyphen are digits and lower-case letters only.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz", 4), std::string::npos);
    // Two calls in a row give different ids.
    EXPECT_NE(makeId("obj"), makeId("obj"));
}

TEST(NewObjectType, NamesAndFieldsOfEveryKind) {
    struct Case {
        ObjectKind kind;
        const char* name;
    };
    const Case cases[] = {
        {ObjectKind::Active, "Sprite"},     {ObjectKind::QuickBackdrop, "Block"}, {ObjectKind::Counter, "Counter"},
        {ObjectKind::Score, "Score"},       {ObjectKind::Lives, "Lives"},         {ObjectKind::String, "Text"},
        {ObjectKind::TimerDisplay, "Timer"}, {ObjectKind::Bar, "Health"},         {ObjectKind::Button, "Button"},
        {ObjectKind::Spawner, "Spawner"},   {ObjectKind::TextInput, "Name box"}, {ObjectKind::Quiz, "Question"},
        {ObjectKind::Hiscores, "High scores"}, {ObjectKind::Group, "Group"},
    };
    for (const Case& c : cases) {
        auto made = newObjectType(c.kind);
        ASSERT_TRUE(made) << c.name;
        EXPECT_EQ(made->type.name, c.name);
        EXPECT_EQ(made->type.kind(), c.kind);
        EXPECT_TRUE(made->type.visibleAtStart);
        // Only the Active kind comes with an image, namely the smiley.
        EXPECT_EQ(made->images.size(), c.kind == ObjectKind::Active ? 1u : 0u);
    }
    // Backdrop and Wall have no default type, so the result is empty.
    EXPECT_FALSE(newObjectType(ObjectKind::Backdrop));
    EXPECT_FALSE(newObjectType(ObjectKind::Wall));
    // rfind with position 0 is a prefix check: group ids start with "group-".
    EXPECT_EQ(newObjectType(ObjectKind::Group)->type.id.rfind("group-", 0), 0u);

    const auto quiz = std::get<QuizType>(newObjectType(ObjectKind::Quiz)->type.fields);
    EXPECT_EQ(quiz.answers, (std::vector<std::string>{"Green", "Blue", "Purple"}));
    EXPECT_EQ(quiz.correct, 1);
    EXPECT_EQ(std::get<TextInputType>(newObjectType(ObjectKind::TextInput)->type.fields).display.color, "#1d2b53");
    EXPECT_EQ(std::get<SpawnerType>(newObjectType(ObjectKind::Spawner)->type.fields).direction, -1);
}

TEST(NewObjectType, ASpriteBringsTheSmiley) {
    auto made = *newObjectType(ObjectKind::Active);
    const ImageAsset& smiley = made.images[0];
    EXPECT_EQ(smiley.name, "Smiley");
    EXPECT_EQ(smiley.width, 36);
    EXPECT_EQ(smiley.height, 33);
    const auto& active = std::get<ActiveType>(made.type.fields);
    EXPECT_EQ(active.altValueNames.size(), 10u);
    EXPECT_EQ(active.altValueNames.back(), "J");
    // The movement variant holds its first alternative.
    EXPECT_EQ(active.movement.index(), 0u);
    // The "stopped" animation, its direction "0" and its first frame must all exist, or find and
    // at fail here.
    const Animation& stopped = *active.animations.find("stopped");
    EXPECT_EQ(stopped.fps, 8);
    const AnimationFrame& frame = stopped.directions.find("0")->frames.at(0);
    EXPECT_EQ(frame.imageId, smiley.id);
    EXPECT_EQ(frame.hotspot.x, 18);
    EXPECT_EQ(frame.hotspot.y, 16);
    EXPECT_EQ(frame.actionPoint.x, 36);
    EXPECT_EQ(frame.actionPoint.y, 16);
    // imagesUsedBy reaches the smiley's id through the animation frames, and finds no other image.
    EXPECT_EQ(imagesUsedBy(made.type), std::vector<std::string>{smiley.id});

    const std::string prefix = "data:image/png;base64,";
    // png is a shared pointer to the data URL text, which must start with the PNG base64 prefix.
    ASSERT_EQ(smiley.png->rfind(prefix, 0), 0u);
    auto bytes = decodeBase64(std::string_view(*smiley.png).substr(prefix.size()));
    ASSERT_TRUE(bytes);
    auto decoded = decodePng(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 36);
    // The decoded size matches the width and height stored in the asset.
    EXPECT_EQ(decoded->height, 33);
    // Two sprites share the same picture bytes.
    EXPECT_EQ(newObjectType(ObjectKind::Active)->images[0].png.get(), smiley.png.get());
}

TEST(DefaultMovement, ValuesOfEveryKind) {
    auto ball = std::get<BouncingBallMovement>(defaultMovement(MovementKind::BouncingBall));
    EXPECT_EQ(ball.initialDirections, 4294967295);
    EXPECT_EQ(ball.unstick, true);
    EXPECT_EQ(std::get<EightDirectionsMovement>(defaultMovement(MovementKind::EightDirections)).directions, 286331153);
    EXPECT_EQ(std::get<RacerMovement>(defaultMovement(MovementKind::Racer)).speed, 70);
    EXPECT_FALSE(std::get<MouseMovement>(defaultMovement(MovementKind::Mouse)).bounds);
    // For each MovementKind k, defaultMovement must return the variant alternative at index k.
    // This keeps the enum's order, the names table and the variant's order in step.
    for (std::size_t k = 0; k < Words<MovementKind>::names.size(); ++k)
        EXPECT_EQ(defaultMovement(static_cast<MovementKind>(k)).index(), k);
}

TEST(ModelQueries, Layers) {
    Frame frame = newFrame();
    // A frame with no layers set reports one implicit layer with fixed id and name, visible and
    // unlocked.
    auto implicit = layersOf(frame);
    ASSERT_EQ(implicit.size(), 1u);
    EXPECT_EQ(implicit[0].id, "layer-1");
    EXPECT_EQ(implicit[0].name, "Layer 1");
    EXPECT_TRUE(implicit[0].visible);
    EXPECT_FALSE(implicit[0].locked);
    frame.layers = std::vector<Layer>{};
    // An empty layer list is treated like no list, and still yields the implicit layer.
    EXPECT_EQ(layersOf(frame).size(), 1u);
    frame.layers = std::vector<Layer>{{"layer-1", "Back", true, false}, {"layer-x", "Front", true, false}};
    EXPECT_EQ(layerIndexOf(frame, std::string("layer-x")), 1u);
    // An unknown id and nullopt both fall back to index 0, the first layer.
    EXPECT_EQ(layerIndexOf(frame, std::string("gone")), 0u);
    EXPECT_EQ(layerIndexOf(frame, std::nullopt), 0u);
}

TEST(ModelQueries, ScreenSizeAndPlayArea) {
    Frame wide = newFrame();
    wide.width = 1920;
    wide.screen = ScreenSize{640, 480};
    // When the screen is smaller than the frame, the screen size is used and the frame scrolls.
    EXPECT_EQ(screenSizeOf(wide).width, 640);
    EXPECT_TRUE(scrolls(wide));
    Frame small = newFrame();
    small.width = 320;
    small.height = 240;
    small.screen = ScreenSize{640, 480};
    // A frame of 320 × 240 inside a 640 × 480 screen gives the frame's size, and nothing scrolls.
    EXPECT_EQ(screenSizeOf(small).width, 320);
    EXPECT_EQ(screenSizeOf(small).height, 240);
    EXPECT_FALSE(scrolls(small));
    Frame maze = newFrame();
    maze.view = LevelView::FirstPerson;
    maze.width = 640;
    maze.height = 400;
    maze.screen = ScreenSize{100, 100};
    maze.map = LevelMap{16, 16, std::vector<std::string>(256)};
    // In the first-person view the screen takes the frame's 640, not the 100 set in screen.
    EXPECT_EQ(screenSizeOf(maze).width, 640);
    // The play area comes from the 16 × 16 map, not from the frame's 640 × 400.
    EXPECT_EQ(playAreaOf(maze).width, 1024);
    EXPECT_EQ(playAreaOf(maze).height, 1024);
}

TEST(ModelQueries, ControlsOfEachPlayer) {
    Project project = newProject();
    // With two players off, player 2 is given the arrow-key controls.
    EXPECT_EQ(controlsFor(project, 2).up, "ArrowUp");
    project.settings.twoPlayers = true;
    const Controls& two = controlsFor(project, 2);
    // With two players on and no controls2, player 2 gets a second default set. Joining all six
    // keys checks them in one comparison.
    EXPECT_EQ(two.up + two.down + two.left + two.right + two.fire1 + two.fire2, "KeyWKeySKeyAKeyDKeyQKeyE");
    project.settings.controls2 = Controls{"I", "K", "J", "L", "U", "O"};
    // Once controls2 is set it is used for player 2, while player 1 keeps the arrows.
    EXPECT_EQ(controlsFor(project, 2).up, "I");
    EXPECT_EQ(controlsFor(project, 1).up, "ArrowUp");
}

TEST(ModelQueries, UniqueNames) {
    Project project = newProject();
    for (const char* name : {"Ball", "ball 2"}) {
        ObjectType type = newObjectType(ObjectKind::Counter)->type;
        type.name = name;
        project.objectTypes.set(type.id, type);
    }
    // Names are compared ignoring case. "BALL" clashes with "Ball", and "BALL 2" with "ball 2", so
    // the first free name is "BALL 3", in the caller's casing.
    EXPECT_EQ(uniqueTypeName(project, "BALL"), "BALL 3");
    EXPECT_EQ(uniqueTypeName(project, "Bat"), "Bat");
    const std::string& ballId = project.objectTypes.at(0).first;
    // Passing the type's own id leaves it out of the check, so a type keeps its current name.
    EXPECT_EQ(uniqueTypeName(project, "Ball", ballId), "Ball");
    // The new project already holds a frame named "level 1" ignoring case, so a suffix is added,
    // while "Level 2" is free.
    EXPECT_EQ(uniqueFrameName(project, "level 1"), "level 1 2");
    EXPECT_EQ(uniqueFrameName(project, "Level 2"), "Level 2");
}

TEST(Directions, NormalisingAndNaming) {
    struct Case {
        double value;
        int direction;
    };
    // Results are wrapped into 0..31, and the cases show halves rounding upward. For example, -1.5
    // becomes -1 and then 31, and 31.5 becomes 32 and then 0.
    for (Case c : {Case{-1, 31}, {32, 0}, {7.5, 8}, {-1.5, 31}, {-0.5, 0}, {63.6, 0}, {-33, 31}, {8, 8}, {31.4, 31},
                   {31.5, 0}})
        EXPECT_EQ(normaliseDirection(c.value), c.direction) << c.value;
    EXPECT_EQ(directionName(4), "up-right");
    EXPECT_EQ(directionName(24), "down");
    // A direction without a name of its own is printed by number.
    EXPECT_EQ(directionName(5), "direction 5");
}

}  // namespace
}  // namespace marzipod
