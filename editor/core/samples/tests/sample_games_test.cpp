// The sample games: the card list, Zozerovove record by record, and for
// every sample a sound game file whose references all lead somewhere.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/core/samples/sample_games.hpp"
#include "model/game_file.hpp"
#include "model/model_queries.hpp"

namespace marzipod {
namespace {

// Checks the sample list and what each sample builds. Fixed tests pin the card order and names,
// lookup by id, and Zozerovove's records down to its ids, positions and event rows, so any change
// to its builder shows up here. Parameterised tests run over every entry of sampleGames(): each
// build must write, read back and rewrite to the same text, and expectReferencesResolve must find
// every reference it names. Every sample except Zozerovove must also come out with three layers
// and prefixed ids. startsWith searches with rfind from position 0, which can only match at the
// start of the text.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Index i is compared with the list position, so this checks the order of the cards as well as
// their contents.
TEST(SampleGames, ListTheCardsInOrder) {
    const char* expected[][2] = {{"zozerovove", "Zozerovove"},  {"platformer", "Coin Quest"},
                                 {"climber", "Treetop Trek"},   {"flyer", "Wing It"},
                                 {"shooter", "Star Defender"},  {"maze3d", "Crystal Maze 3D"},
                                 {"maze", "Dungeon Key"}};
    // ASSERT rather than EXPECT, so the loop below never indexes past a shorter list.
    ASSERT_EQ(sampleGames().size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(sampleGames()[i].id, expected[i][0]);
        EXPECT_EQ(sampleGames()[i].name, expected[i][1]);
        // Comparing addresses checks that sampleById hands back the entry inside the list itself,
        // which needs sampleGames() to return the same storage on every call.
        EXPECT_EQ(sampleById(expected[i][0]), &sampleGames()[i]);
        // A sample's game carries the sample's name as its title.
        EXPECT_EQ(sampleGames()[i].build().name, expected[i][1]);
    }
    // An unknown id and an empty id both give nullptr rather than some fallback sample.
    EXPECT_EQ(sampleById("tetris"), nullptr);
    EXPECT_EQ(sampleById(""), nullptr);
    EXPECT_EQ(sampleById("maze3d")->teaches, "3D levels, doors, \u201Ccan see\u201D");
    EXPECT_EQ(sampleById("platformer")->description, "Run, jump, squash slimes and reach the flag. Two levels!");
}

TEST(Zozerovove, TwoBuildsAreTheSameGame) {
    const Project first = buildZozerovove();
    const Project second = buildZozerovove();
    // Two builds writing identical text shows that Zozerovove's ids don't come from a counter that
    // carries over between builds, unlike the other samples.
    EXPECT_EQ(writeGame(first), writeGame(second));
    // A read and rewrite must leave the written text unchanged.
    EXPECT_EQ(writeGame(readGame(writeGame(first))), writeGame(first));
}

TEST(Zozerovove, HasItsFixedRecords) {
    const Project game = buildZozerovove();
    EXPECT_EQ(game.settings.width, 640);
    EXPECT_EQ(game.settings.initialLives, 3);
    ASSERT_EQ(game.frames.size(), 1u);
    const Frame& level = game.frames[0];
    EXPECT_EQ(level.id, "frame-level1");
    EXPECT_EQ(level.name, "Level 1");
    EXPECT_EQ(level.backgroundColor, "#1d2b53");
    // Zozerovove has no layer list, which is why the layer test skips it.
    EXPECT_FALSE(level.layers.has_value());

    // The expected text is not sorted (paddle, ball, brick), so the concatenation also pins the
    // order in which the images map iterates.
    std::string images;
    for (const auto& [id, image] : game.assets.images)
        images += id + ":" + image.name + ":" + std::to_string(image.width) + "x" + std::to_string(image.height) + " ";
    EXPECT_EQ(images, "img-paddle:Paddle:64x12 img-ball:Ball:12x12 img-brick:Red Brick:48x16 ");
    std::string types;
    for (const auto& [id, type] : game.objectTypes) types += id + ":" + type.name + " ";
    EXPECT_EQ(types, "obj-paddle:Paddle obj-ball:Ball obj-brick:Brick obj-score:Score obj-lives:Lives obj-youwin:You Win ");

    // std::get throws if the fields hold another kind, which fails the test.
    const ActiveType& ball = std::get<ActiveType>(game.objectTypes.find("obj-ball")->fields);
    const auto& movement = std::get<BouncingBallMovement>(ball.movement);
    EXPECT_EQ(movement.speed, 30);
    EXPECT_EQ(movement.randomizer, 10);
    // The raw stored numbers are compared as they stand.
    EXPECT_EQ(movement.initialDirections, 4112);
    EXPECT_FALSE(movement.unstick.has_value());
    const AnimationFrame& ballFrame = ball.animations.find("stopped")->directions.find("0")->frames[0];
    EXPECT_EQ(ballFrame.imageId, "img-ball");
    // The hotspot's 6 is half the ball's 12-pixel width, and the action point's 12 is the full
    // width.
    EXPECT_EQ(ballFrame.hotspot.x, 6);
    EXPECT_EQ(ballFrame.actionPoint.x, 12);
    EXPECT_EQ(ball.animations.find("stopped")->fps, 12);
    const auto& paddle = std::get<EightDirectionsMovement>(std::get<ActiveType>(game.objectTypes.find("obj-paddle")->fields).movement);
    EXPECT_EQ(paddle.directions, 65537);
    const ObjectType& youWin = *game.objectTypes.find("obj-youwin");
    EXPECT_FALSE(youWin.visibleAtStart);
    EXPECT_EQ(std::get<StringType>(youWin.fields).display.size, 48);
    EXPECT_EQ(std::get<StringType>(youWin.fields).display.align, TextAlign::Center);

    // Bricks first, row by row, then the paddle, ball, score, lives and text.
    ASSERT_EQ(level.instances.size(), 45u);
    // Ids run inst-1 to inst-45 with no gap, in placement order.
    for (std::size_t i = 0; i < 45; ++i) EXPECT_EQ(level.instances[i].id, "inst-" + std::to_string(i + 1));
    EXPECT_EQ(level.instances[0].x, 86);
    EXPECT_EQ(level.instances[0].y, 68);
    // Index 39 is the 40th brick. With ten bricks to a row, 39 = 3×10 + 9 puts it in column 9 of
    // row 3, so x = 86 + 52×9 = 554 and y = 68 + 20×3 = 128.
    EXPECT_EQ(level.instances[39].x, 86 + 52 * 9);
    EXPECT_EQ(level.instances[39].y, 68 + 20 * 3);
    EXPECT_EQ(level.instances[40].typeId, "obj-paddle");
    EXPECT_EQ(level.instances[44].typeId, "obj-youwin");
    EXPECT_EQ(level.instances[44].y, 216);

    // Each event's conditions take the next ids, then its actions, then the event.
    std::string rows;
    for (const EventRow& row : level.events) {
        const Event& event = std::get<Event>(row.body);
        rows += row.id + "(";
        // The object is appended only when the row has one, so player.addScore shows no object.
        for (const Condition& c : event.conditions) rows += c.id + " " + c.def + (c.object ? " " + *c.object : "") + ";";
        for (const Action& a : event.actions) rows += a.id + " " + a.def + (a.object ? " " + *a.object : "") + ";";
        rows += ") ";
    }
    // The ids carry on from the instances: the first event's condition takes 46 and its action 47
    // right after inst-45, then the event itself takes e-48.
    EXPECT_EQ(rows,
              "e-48(c-46 active.leavesPlayArea obj-paddle;a-47 active.stop obj-paddle;) "
              "e-53(c-49 active.collidesWith obj-ball;a-50 active.destroy obj-brick;a-51 active.bounce obj-ball;a-52 player.addScore;) "
              "e-56(c-54 active.collidesWith obj-ball;a-55 active.bounce obj-ball;) "
              "e-59(c-57 active.leavesPlayArea obj-ball;a-58 active.bounce obj-ball;) "
              "e-63(c-60 active.leavesPlayArea obj-ball;a-61 player.subLives;a-62 active.setPosition obj-ball;) "
              "e-66(c-64 player.compareLives;a-65 storyboard.restartGame;) "
              "e-70(c-67 active.countIs obj-brick;a-68 active.show obj-youwin;a-69 active.stop obj-ball;) ");

    // events[4] is e-63 and its actions[1] is a-62, the setPosition that resets the ball relative
    // to the paddle.
    const Event& missed = std::get<Event>(level.events[4].body);
    const auto& pos = std::get<PositionParam>(*missed.actions[1].params.find("pos"));
    EXPECT_EQ(pos.relativeTo, "obj-paddle");
    EXPECT_EQ(std::get<NumberExpr>(pos.y->node).v, -24);
    // events[3] is e-59; its leavesPlayArea condition has top, left and right set and bottom
    // clear.
    const auto& sides = std::get<PlayAreaParam>(*std::get<Event>(level.events[3].body).conditions[0].params.find("edges"));
    EXPECT_TRUE(sides.edges.top && sides.edges.left && sides.edges.right && !sides.edges.bottom);
    const Condition& noLives = std::get<Event>(level.events[5].body).conditions[0];
    // The params keep their insertion order, so at(i) checks that "op" comes before "n".
    EXPECT_EQ(noLives.params.at(0).first, "op");
    EXPECT_EQ(noLives.params.at(1).first, "n");
}

// Every reference in a game leads to something the game has.
void expectReferencesResolve(const Project& game) {
    std::set<std::string> frameIds;
    for (const Frame& frame : game.frames) frameIds.insert(frame.id);
    for (const auto& [id, type] : game.objectTypes) {
        // Each map key must equal the type's own id.
        EXPECT_EQ(id, type.id);
        // Streaming type.name labels the failure with the type that broke.
        for (const std::string& image : imagesUsedBy(type)) EXPECT_TRUE(game.assets.images.contains(image)) << type.name;
        const ActiveType* sprite = fieldsOf<ActiveType>(type);
        // Only sprite types that use a FollowMovement have a target type to check.
        if (const FollowMovement* follow = sprite ? std::get_if<FollowMovement>(&sprite->movement) : nullptr) {
            EXPECT_TRUE(game.objectTypes.contains(follow->targetTypeId)) << type.name;
        }
        if (const SpawnerType* spawner = fieldsOf<SpawnerType>(type)) {
            EXPECT_TRUE(game.objectTypes.contains(spawner->spawnTypeId)) << type.name;
        }
    }
    // The lambda checks the three kinds of parameter that point elsewhere; def is used only to
    // label a failure.
    auto checkParams = [&](const OrderedMap<ParamValue>& params, const std::string& def) {
        for (const auto& [name, value] : params) {
            if (auto* ref = std::get_if<ObjectRefParam>(&value)) { EXPECT_TRUE(game.objectTypes.contains(ref->typeId)) << def; }
            if (auto* sound = std::get_if<SoundRefParam>(&value)) { EXPECT_TRUE(game.assets.sounds.contains(sound->soundId)) << def; }
            // A position without relativeTo is absolute and has nothing to resolve.
            if (auto* pos = std::get_if<PositionParam>(&value); pos && pos->relativeTo) {
                EXPECT_TRUE(game.objectTypes.contains(*pos->relativeTo)) << def;
            }
        }
    };
    for (const Frame& frame : game.frames) {
        if (frame.background) { EXPECT_TRUE(game.assets.images.contains(frame.background->imageId)); }
        if (frame.follow) { EXPECT_TRUE(game.objectTypes.contains(*frame.follow)); }
        if (frame.camera) { EXPECT_TRUE(game.objectTypes.contains(*frame.camera)); }
        // Empty map cells are skipped. Every other cell must name a type of Wall kind.
        if (frame.map) {
            for (const std::string& cell : frame.map->cells) {
                if (cell.empty()) continue;
                const ObjectType* wall = game.objectTypes.find(cell);
                // ASSERT inside this void helper returns from the helper at the first bad cell, so
                // the checks after it are skipped for that game.
                ASSERT_TRUE(wall && wall->kind() == ObjectKind::Wall) << cell;
            }
        }
        for (const Instance& instance : frame.instances) EXPECT_TRUE(game.objectTypes.contains(instance.typeId));
        for (const EventRow& row : frame.events) {
            // Rows that are not events hold no references and are skipped.
            if (const Event* event = std::get_if<Event>(&row.body)) {
                for (const Condition& c : event->conditions) {
                    if (c.object) { EXPECT_TRUE(game.objectTypes.contains(*c.object)) << c.def; }
                    checkParams(c.params, c.def);
                }
                for (const Action& a : event->actions) {
                    if (a.object) { EXPECT_TRUE(game.objectTypes.contains(*a.object)) << a.def; }
                    checkParams(a.params, a.def);
                }
            }
        }
    }
}

// Each test instance is given one SampleGame from the sample list.
class EverySample : public ::testing::TestWithParam<SampleGame> {};

TEST_P(EverySample, ReadsBackAsTheSameGameWithEveryReferenceResolved) {
    const Project game = GetParam().build();
    const std::string text = writeGame(game);
    Project read;
    // ASSERT_NO_THROW stops the test before comparing if readGame throws.
    ASSERT_NO_THROW(read = readGame(text));
    // The round trip is checked on the written text, not by comparing Projects.
    EXPECT_EQ(writeGame(read), text);
    // References are checked on the built game, not on the one read back.
    expectReferencesResolve(game);
}

TEST_P(EverySample, LevelsAreTidiedAndRowsCarryTheSampleIds) {
    const SampleGame& sample = GetParam();
    // Zozerovove's fixed ids and single layer are covered by HasItsFixedRecords.
    if (sample.id == "zozerovove") GTEST_SKIP() << "Zozerovove has fixed ids and one layer";
    const Project game = sample.build();
    for (const Frame& frame : game.frames) {
        ASSERT_TRUE(frame.layers.has_value()) << frame.name;
        ASSERT_EQ(frame.layers->size(), 3u);
        EXPECT_EQ((*frame.layers)[0].name, "Background tiles");
        EXPECT_EQ((*frame.layers)[2].name, "Score & text");
        for (const Instance& instance : frame.instances) {
            const std::size_t layer = layerIndexOf(frame, instance.layer);
            const ObjectKind kind = game.objectTypes.find(instance.typeId)->kind();
            const bool scenery = kind == ObjectKind::Backdrop || kind == ObjectKind::QuickBackdrop;
            const bool thing = kind == ObjectKind::Active || kind == ObjectKind::Spawner;
            // Backdrops go to layer 0, Active and Spawner instances to layer 1, and every other
            // kind (score, lives, text) to layer 2.
            EXPECT_EQ(layer, scenery ? 0u : thing ? 1u : 2u) << game.objectTypes.find(instance.typeId)->name;
            EXPECT_TRUE(startsWith(instance.id, "inst-"));
        }
        // Every level of these samples must have at least one event row.
        EXPECT_FALSE(frame.events.empty());
        for (const EventRow& row : frame.events) {
            if (const Event* event = std::get_if<Event>(&row.body)) {
                EXPECT_TRUE(startsWith(row.id, "e-")) << row.id;
                for (const Condition& c : event->conditions) EXPECT_TRUE(startsWith(c.id, "c-")) << c.id;
                for (const Action& a : event->actions) EXPECT_TRUE(startsWith(a.id, "a-")) << a.id;
            } else {
                // A row whose body is not an Event must carry a note- id.
                EXPECT_TRUE(startsWith(row.id, "note-")) << row.id;
            }
        }
    }
    // Every build has new ids: a new game shares nothing with an earlier one.
    EXPECT_NE(sample.build().frames[0].id, game.frames[0].id);
}

// The id becomes the test-name suffix, so the ids must stay unique and made only of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Samples, EverySample, ::testing::ValuesIn(sampleGames().begin(), sampleGames().end()),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace marzipod
