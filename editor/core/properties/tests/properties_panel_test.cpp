/*
 * Tests the properties panel through the entry points the page uses. Each test builds an Editor
 * from a test game and a selection, then calls setProperty, useOwnBackground or touchSummary. It
 * then checks the project, the store's latest undo label and the JSON from propertiesPanelJson.
 * offers only searches that JSON text for a control id. changeEveryControl drives every control
 * the current panel shows, and the broad test runs it over the level, every object kind, every
 * movement and a 3D level.
 */
#include "editor/core/properties/properties_panel.hpp"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "editor/core/builtin/backgrounds.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/library/library_entries.hpp"
#include "editor/core/picture/picture_import.hpp"
#include "editor/core/properties/property_parsers.hpp"
#include "model/direction.hpp"
#include "model/game_file.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

using testing::ballGame;
using testing::placed;
using testing::spriteType;

// The selection is set after loading. An empty selection makes the panel the level's, as
// PanelFollowsTheSelection expects.
Editor editorWith(Project game, std::vector<std::string> selected = {}) {
    Editor editor;
    loadDocument(editor.store, std::move(game), "Test");
    editor.view.selectedInstanceIds = std::move(selected);
    return editor;
}

// A plain text search for "id":"…" in the panel JSON: it says whether some control carries that
// id, not in which section or with what value.
bool offers(const Editor& editor, std::string_view id) {
    return propertiesPanelJson(editor).find("\"id\":\"" + std::string(id) + "\"") != std::string::npos;
}

// Unchecked: the id must name an Active type present in the project, or this dereferences a
// missing entry.
ActiveType& sprite(Editor& editor, const std::string& id) {
    return *fieldsOf<ActiveType>(*editor.store.project.objectTypes.find(id));
}

TEST(PropertiesPanel, NumberFieldsClampAndIgnoreWhatIsNotANumber) {
    struct Case { const char* id; const char* typed; bool stored; std::int64_t expected; };
    // level.width: 5000 is clamped down to 4096, 12 is raised to 64 and 700.4 rounds to 700.
    // "12a", "" and "1e999" are refused, leaving 640 and no undo step. " 300 " is trimmed; lives
    // 150 becomes 99 and -2 becomes 0.
    const Case cases[] = {
        {"level.width", "5000", true, 4096}, {"level.width", "12", true, 64},   {"level.width", "700.4", true, 700},
        {"level.width", "12a", false, 640},  {"level.width", "", false, 640},    {"level.width", "1e999", false, 640},
        {"level.height", " 300 ", true, 300}, {"game.lives", "150", true, 99}, {"game.lives", "-2", true, 0},
    };
    for (const Case& c : cases) {
        // A fresh editor per case, so the presence of an undo label shows whether this case alone
        // stored anything.
        Editor editor = editorWith(ballGame());
        EXPECT_EQ(setProperty(editor, c.id, {c.typed}), c.stored) << c.id << " " << c.typed;
        const Project& p = editor.store.project;
        std::int64_t value = std::string_view(c.id) == "level.width"    ? p.frames[0].width
                             : std::string_view(c.id) == "level.height" ? p.frames[0].height
                                                                        : p.settings.initialLives;
        EXPECT_EQ(value, c.expected) << c.id << " " << c.typed;
        EXPECT_EQ(undoLabel(editor.store).has_value(), c.stored);
    }
}

TEST(PropertiesPanel, TurningScrollingOnSetsScreenWidthFollowAndBackgroundInOneStep) {
    Project game = ballGame();
    game.settings.width = 640;
    game.settings.height = 400;
    game.frames[0].height = 400;
    spriteType(game, "hero", "Hero");
    std::get<ActiveType>(game.objectTypes.find("hero")->fields).movement = defaultMovement(MovementKind::Platform);
    game.frames[0].instances.push_back(placed("i9", "hero", 50, 50));
    Editor editor = editorWith(std::move(game));
    // A background is chosen first so that scrolling has one to switch to Across.
    setProperty(editor, "level.background", {std::string(builtinBackgrounds()[0].id)});

    // One step: the screen takes the game's 640 x 400, the level doubles from 640 to 1280 wide and
    // follows the only platform sprite.
    ASSERT_TRUE(setProperty(editor, "level.scrolls", {"true"}));
    const Frame& level = editor.store.project.frames[0];
    ASSERT_TRUE(level.screen);
    EXPECT_EQ(level.screen->width, 640);
    EXPECT_EQ(level.screen->height, 400);
    EXPECT_EQ(level.width, 1280);
    EXPECT_EQ(level.follow, "hero");
    EXPECT_EQ(level.background->mode, BackgroundMode::Across);
    EXPECT_EQ(undoLabel(editor.store), "Make the level scroll");
    EXPECT_TRUE(offers(editor, "level.screenWidth"));

    // Turning it off uses the row's off label and removes both the screen and the follow target.
    ASSERT_TRUE(setProperty(editor, "level.scrolls", {"false"}));
    EXPECT_FALSE(editor.store.project.frames[0].screen);
    EXPECT_FALSE(editor.store.project.frames[0].follow);
    EXPECT_EQ(undoLabel(editor.store), "Stop scrolling");
}

TEST(PropertiesPanel, ChoosingAndDroppingABackgroundLeavesNoUnusedPicture) {
    Editor editor = editorWith(ballGame());
    std::size_t before = editor.store.project.assets.images.size();
    // The second built-in scene replaces the first scene's picture rather than adding another, so
    // the image count rises by one, not two.
    for (const BuiltinBackground& scene : builtinBackgrounds().first(2))
        ASSERT_TRUE(setProperty(editor, "level.background", {std::string(scene.id)}));
    EXPECT_EQ(editor.store.project.assets.images.size(), before + 1);
    EXPECT_NE(propertiesPanelJson(editor).find("\"scene\":\"" + std::string(builtinBackgrounds()[1].id) + "\""),
              std::string::npos);
    // Choosing "" takes the off label and removes the picture, restoring the original image count.
    ASSERT_TRUE(setProperty(editor, "level.background", {""}));
    EXPECT_EQ(undoLabel(editor.store), "No background picture");
    EXPECT_EQ(editor.store.project.assets.images.size(), before);
}

TEST(PropertiesPanel, OwnPictureIsScaledDownToTheLevelOrRefused) {
    Editor editor = editorWith(ballGame());  // a 640 x 480 level
    // importedPixels is the buffer the page decoded into: 1280 x 200 RGBA, 4 bytes a pixel.
    importedPixels().assign(1280 * 200 * 4, 255);
    ASSERT_TRUE(useOwnBackground(editor, 1280, 200, "C:\\pics\\Long Road.png"));
    const Frame& level = editor.store.project.frames[0];
    const ImageAsset& picture = *editor.store.project.assets.images.find(level.background->imageId);
    // The name drops the folder and the extension. 1280 x 200 fitted into 640 x 480 scales by 0.5
    // to 640 x 100.
    EXPECT_EQ(picture.name, "Long Road");
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 100);
    EXPECT_EQ(undoLabel(editor.store), "Background picture");

    // 10 bytes cannot hold 4 x 4 x 4, so the import is refused with a toast and the old background
    // stays.
    importedPixels().assign(10, 0);  // not the size it claims
    std::string before = level.background->imageId;
    EXPECT_FALSE(useOwnBackground(editor, 4, 4, "broken.png"));
    EXPECT_EQ(editor.view.toast, std::string(unreadablePictureMessage));
    EXPECT_EQ(editor.store.project.frames[0].background->imageId, before);

    RgbaImage small{2, 2, std::vector<std::uint8_t>(16, 9)};
    EXPECT_EQ(scaledToFit(small, 640, 480).width, 2) << "never scaled up";
}

TEST(PropertiesPanel, SliderDragIsOneLabelledStep) {
    Editor editor = editorWith(ballGame(), {"i1"});
    setProperty(editor, "move.kind", {"eightDirections"});
    EXPECT_EQ(undoLabel(editor.store), "Change movement of Ball");
    std::size_t steps = editor.store.history.entries.size();
    // Three calls with the same mergeKey fold into one history entry once sealEdit closes it. The
    // move.kind change before counting is its own step.
    for (const char* value : {"60", "70", "80"}) setProperty(editor, "eight.speed", {value}, "slider-1");
    sealEdit(editor.store);
    EXPECT_EQ(editor.store.history.entries.size(), steps + 1);
    EXPECT_EQ(std::get<EightDirectionsMovement>(sprite(editor, "ball").movement).speed, 80);
    undo(editor.store);
    // Undo goes back to 50, the speed set by the movement change, not to 60 from the first drag
    // value.
    EXPECT_EQ(std::get<EightDirectionsMovement>(sprite(editor, "ball").movement).speed, 50);
}

TEST(PropertiesPanel, ModesHideFinerControls) {
    Project game = ballGame();
    auto text = newObjectType(ObjectKind::String);
    text->type.id = "words";
    game.objectTypes.set("words", text->type);
    game.frames[0].instances.push_back(placed("i7", "words", 0, 0));
    Editor editor = editorWith(std::move(game), {"i7"});
    EXPECT_FALSE(offers(editor, "text.lines"));
    // A control hidden by the mode is refused with EditError, not ignored.
    EXPECT_THROW(setProperty(editor, "text.lines", {"Hi"}), EditError);
    editor.view.mode = CatalogueMode::Advanced;
    EXPECT_TRUE(offers(editor, "text.lines"));
    ASSERT_TRUE(setProperty(editor, "text.lines", {"Hello  \n\n  Bye\n"}));
    const StringType& words = *fieldsOf<StringType>(*editor.store.project.objectTypes.find("words"));
    // Lines are trimmed only at the end: "Hello  " becomes "Hello", but "  Bye" keeps its leading
    // spaces. The text becomes the first line.
    EXPECT_EQ(words.lines, (std::vector<std::string>{"Hello", "  Bye"}));
    EXPECT_EQ(words.text, "Hello");
    // Input with no non-empty line clears lines entirely rather than storing an empty list.
    setProperty(editor, "text.lines", {" \n"});
    EXPECT_FALSE(fieldsOf<StringType>(*editor.store.project.objectTypes.find("words"))->lines);
}

TEST(PropertiesPanel, SimpleModeShowsHowHighAHeroJumpsAndWhereABallStarts) {
    struct Case { MovementKind kind; const char* id; bool inSimple; };
    const Case cases[] = {
        {MovementKind::Platform, "platform.gravity", true},      {MovementKind::Platform, "platform.jumpStrength", true},
        {MovementKind::Platform, "platform.jump", true},         {MovementKind::Platform, "platform.acceleration", false},
        {MovementKind::BouncingBall, "ball.start", true},        {MovementKind::BouncingBall, "ball.moveAtStart", true},
        {MovementKind::BouncingBall, "ball.angles", false},      {MovementKind::BouncingBall, "ball.unstick", false},
    };
    // Each case switches the ball's movement and checks Simple mode against inSimple; Advanced
    // must show every one.
    for (const Case& c : cases) {
        Editor editor = editorWith(ballGame(), {"i1"});
        sprite(editor, "ball").movement = defaultMovement(c.kind);
        EXPECT_EQ(offers(editor, c.id), c.inSimple) << c.id;
        editor.view.mode = CatalogueMode::Advanced;
        EXPECT_TRUE(offers(editor, c.id)) << c.id;
    }
}

TEST(PropertiesPanel, QuestionAnswersKeepTheRightAnswerInRange) {
    Project game = ballGame();
    auto quiz = newObjectType(ObjectKind::Quiz);
    quiz->type.id = "q";
    std::get<QuizType>(quiz->type.fields).answers = {"Red", "Green", "Blue"};
    std::get<QuizType>(quiz->type.fields).correct = 2;
    game.objectTypes.set("q", quiz->type);
    game.frames[0].instances.push_back(placed("i8", "q", 0, 0));
    Editor editor = editorWith(std::move(game), {"i8"});
    auto answers = [&] { return *fieldsOf<QuizType>(*editor.store.project.objectTypes.find("q")); };

    // A text that trims to no answers is not applied, so the three answers stay.
    setProperty(editor, "quiz.answers", {" \n"});
    EXPECT_EQ(answers().answers.size(), 3u) << "removing every answer changes nothing";
    // Two answers remain, so the correct index 2 is brought into range as 1.
    setProperty(editor, "quiz.answers", {"Red\n\nBlue "});
    EXPECT_EQ(answers().answers, (std::vector<std::string>{"Red", "Blue"}));
    EXPECT_EQ(answers().correct, 1);
    EXPECT_EQ(answerLines("1\n2\n3\n4\n5\n6\n7\n8\n9\n10").size(), maxAnswers);
}

TEST(PropertyParsers, PathPointsAndSpawnerTimes) {
    struct Case { const char* text; std::vector<PathNode> nodes; };
    const Case cases[] = {
        {"10, 20", {{10, 20, 25}}},
        {"10", {}},
        {"0 0 250", {{0, 0, 100}}},
        {"5 -5 -3\n\nx 1 2\n1,2,3,4", {{5, -5, 0}, {1, 2, 3}}},
    };
    for (const Case& c : cases) {
        std::vector<PathNode> nodes = pathPoints(c.text);
        ASSERT_EQ(nodes.size(), c.nodes.size()) << c.text;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i].x, c.nodes[i].x) << c.text;
            EXPECT_EQ(nodes[i].y, c.nodes[i].y) << c.text;
            EXPECT_EQ(nodes[i].speed, c.nodes[i].speed) << c.text;
        }
    }
    // 0.5 prints as "0.5" and whole numbers print without a decimal point.
    EXPECT_EQ(pathPointsText({{10, 20, 25}, {0.5, -3, 100}}), "10 20 25\n0.5 -3 100");

    Project game = ballGame();
    auto spawner = newObjectType(ObjectKind::Spawner);
    spawner->type.id = "sp";
    game.objectTypes.set("sp", spawner->type);
    game.frames[0].instances.push_back(placed("i6", "sp", 0, 0));
    Editor editor = editorWith(std::move(game), {"i6"});
    // 0.04 ends at 100 ms, 0.1234 rounds to 123 ms and 900 s is held to 600 s, giving 600000 ms.
    for (auto [typed, ms] : {std::pair{"0.1", 100.0}, {"0.04", 100.0}, {"2.5", 2500.0}, {"0.1234", 123.0}, {"900", 600000.0}}) {
        setProperty(editor, "spawner.every", {typed});
        EXPECT_EQ(fieldsOf<SpawnerType>(*editor.store.project.objectTypes.find("sp"))->everyMs, ms) << typed;
    }
}

TEST(MovementDescriptions, EveryKindInWords) {
    Project game = ballGame();
    auto with = [](MovementKind kind, auto change) {
        Movement movement = defaultMovement(kind);
        change(movement);
        return movement;
    };
    auto same = [](Movement&) {};
    struct Case { Movement movement; bool gravity; const char* text; };
    const Case cases[] = {
        {StaticMovement{}, true, "Stays still. It also falls with gravity. Use events to move it, or pick a movement below."},
        {with(MovementKind::EightDirections, same), false,
         "The player moves it with the arrow keys (← → ↑ ↓), diagonals too. Walls stop it."},
        {with(MovementKind::EightDirections, [](Movement& m) { std::get<EightDirectionsMovement>(m).directions = 65537; }),
         false, "The player moves it with ← →. Walls stop it."},
        {with(MovementKind::EightDirections, [](Movement& m) { std::get<EightDirectionsMovement>(m).directions = 16843009; }),
         false, "The player moves it with the arrow keys (← → ↑ ↓). Walls stop it."},
        {with(MovementKind::Platform, [](Movement& m) { std::get<PlatformMovement>(m).jumpControl = JumpControl::Fire1; }),
         true, "← → to walk, Space to jump. Falls with the level's gravity and lands on solid backgrounds."},
        {with(MovementKind::BouncingBall, [](Movement& m) { std::get<BouncingBallMovement>(m).moveAtStart = false; }),
         false, "Can fly in a straight line. It only bounces when an event says “Bounce”."},
        {with(MovementKind::Path, same), true, "Moves along the path points by itself, round and round. It also falls with gravity."},
        {with(MovementKind::Mouse, same), false, "Sticks to the mouse pointer."},
        {with(MovementKind::Patrol, same), false, "Walks left and right by itself, turning round at walls and ledge edges."},
        {FollowMovement{"brick", 20, 150}, false, "Heads for the nearest Brick when it is closer than 150 pixels. Walls stop it."},
        {FollowMovement{}, false, "Heads for another object (pick which below). Walls stop it."},
        {with(MovementKind::Racer, same), false, "Drives like a car seen from above: ↑ to go, ↓ to brake, ← → to steer."},
        {with(MovementKind::FirstPerson, same), false,
         "In 3D levels you see through its eyes: ↑ ↓ to walk, ← → to turn (hold Shift to step sideways). Walls stop it."},
    };
    // Each text depends on the movement's fields, the gravity flag and the game. Follow names the
    // target type when one is set.
    for (const Case& c : cases) EXPECT_EQ(movementDescription(c.movement, c.gravity, game), c.text);
    // Only the opening is checked when the last argument is true.
    EXPECT_EQ(movementDescription(StaticMovement{}, false, game, true).rfind("Stays still.", 0), 0u);
    Project twoPlayers = ballGame();
    // With two players set and the last argument true, the racer's keys are named W, S, A and D
    // instead of arrows.
    twoPlayers.settings.twoPlayers = true;
    EXPECT_EQ(movementDescription(with(MovementKind::Racer, same), false, twoPlayers, true),
              "Drives like a car seen from above: W to go, S to brake, A D to steer.");
}

TEST(PropertiesPanel, TouchSummaryNamesThePadAndButtons) {
    auto gameWith = [](MovementKind kind, std::optional<std::vector<std::string>> chosen = std::nullopt) {
        Project game = ballGame();
        std::get<ActiveType>(game.objectTypes.find("ball")->fields).movement = defaultMovement(kind);
        if (chosen) game.settings.touchControls = TouchControls{TouchShow::Auto, TouchPad::Auto, chosen};
        return game;
    };
    Project never = gameWith(MovementKind::Platform);
    never.settings.touchControls = TouchControls{TouchShow::Never, TouchPad::Auto, std::nullopt};
    struct Case { Project game; const char* text; };
    // A static sprite needs no buttons; Never turns them off; a platform gets arrows. Chosen keys
    // are listed, with KeyX shown as X.
    const Case cases[] = {
        {gameWith(MovementKind::Static), "This game needs no buttons: it is played by tapping the screen."},
        {never, "Touch buttons are off: players on an iPad or phone will see no buttons."},
        {gameWith(MovementKind::Platform), "Players on an iPad or phone will see ← → ↑ ↓ arrows."},
        {gameWith(MovementKind::Racer, std::vector<std::string>{"Space", "KeyX"}),
         "Players on an iPad or phone will see ← → ↑ ↓ arrows, a Space button and a X button."},
    };
    for (const Case& c : cases) EXPECT_EQ(touchSummary(c.game), c.text);

    Editor editor = editorWith(gameWith(MovementKind::Platform));
    std::get<PlatformMovement>(sprite(editor, "ball").movement).jumpControl = JumpControl::Fire1;
    // "choose" seeds the list from the game: with the jump on Fire1 the list becomes just Space.
    ASSERT_TRUE(setProperty(editor, "touch.extra", {"choose"}));
    EXPECT_EQ(editor.store.project.settings.touchControls->buttons, (std::vector<std::string>{"Space"}));
    setProperty(editor, "touch.addButton", {});
    PropertyInput key{"KeyZ"};
    key.index = 1;
    // index picks which entry to change: addButton appended a second one, which becomes KeyZ.
    setProperty(editor, "touch.buttonKey", key);
    EXPECT_EQ(editor.store.project.settings.touchControls->buttons, (std::vector<std::string>{"Space", "KeyZ"}));
    EXPECT_EQ(undoLabel(editor.store), "Touch button key");
}

// Every control each panel offers, given a value of its kind: each change is
// one labelled undo step, and the game still reads back as a valid file.
void changeEveryControl(Editor& editor, std::vector<std::string>& problems) {
    // Parsed afresh for each control, since earlier changes can add, hide or change controls and
    // their values.
    auto panel = [&] {
        rapidjson::Document doc;
        doc.Parse(propertiesPanelJson(editor).c_str());
        return doc;
    };
    // The ids come from one snapshot. Each is looked up again in a fresh panel and skipped if it
    // is gone. move.kind is skipped because the caller drives it.
    std::vector<std::string> ids;
    {
        rapidjson::Document doc = panel();
        for (const auto& section : doc["sections"].GetArray())
            for (const auto& control : section["controls"].GetArray()) ids.emplace_back(control["id"].GetString());
    }
    for (const std::string& id : ids) {
        rapidjson::Document doc = panel();
        const rapidjson::Value* found = nullptr;
        for (const auto& section : doc["sections"].GetArray())
            for (const auto& control : section["controls"].GetArray())
                if (id == control["id"].GetString()) found = &control;
        if (!found || id == "move.kind") continue;
        const rapidjson::Value& c = *found;
        std::string kind = c["kind"].GetString();
        std::string value;
        // min + 1 keeps a number inside its range; fields with no min get 7.
        if (kind == "number") value = c.HasMember("min") ? numberText(c["min"].GetDouble() + 1) : "7";
        else if (kind == "slider") value = "75";
        else if (kind == "colour") value = "#123456";
        else if (kind == "text" || kind == "textArea") value = "5 6 7";
        else if (kind == "key") value = "KeyK";
        else if (kind == "checkbox") value = c["value"].GetBool() ? "false" : "true";
        else if (kind == "list" || kind == "chips" || kind == "backgroundRow") {
            const auto& options = c["options"].GetArray();
            // Chips take the first option, lists the last. "chosen" and "new" are swapped for the
            // second option.
            value = options[kind == "chips" ? 0 : options.Size() - 1]["value"].GetString();
            if (value == "chosen" || value == "new") value = options[1]["value"].GetString();
        } else if (kind == "button" && !c.HasMember("command")) value = "";
        else continue;
        std::int64_t before = editor.store.changeCount;
        try {
            // When setProperty reports a change, the change count must rise by exactly one.
            if (setProperty(editor, id, {value}) && editor.store.changeCount != before + 1)
                problems.push_back(id + " made more than one step");
            if (!undoLabel(editor.store) || undoLabel(editor.store)->empty()) problems.push_back(id + " has no label");
        } catch (const std::exception& error) {
            problems.push_back(id + " = " + value + ": " + error.what());
        }
    }
}

TEST(PropertiesPanel, EveryControlChangesTheGameInOneLabelledStep) {
    Project game = ballGame();
    // Two players on, so player-two controls appear. Expert mode below shows every control.
    game.settings.twoPlayers = true;
    int n = 0;
    // One placed object of each kind listed, plus a Backdrop tile; each gets its own generated
    // type and instance id.
    for (ObjectKind kind : {ObjectKind::QuickBackdrop, ObjectKind::Counter, ObjectKind::Score, ObjectKind::Lives,
                            ObjectKind::String, ObjectKind::TextInput, ObjectKind::Quiz, ObjectKind::Hiscores,
                            ObjectKind::TimerDisplay, ObjectKind::Bar, ObjectKind::Button, ObjectKind::Spawner,
                            ObjectKind::Group}) {
        NewObjectType made = *newObjectType(kind);
        made.type.id = "kind-" + std::to_string(++n);
        game.objectTypes.set(made.type.id, made.type);
        game.frames[0].instances.push_back(placed("p-" + std::to_string(n), made.type.id, 10, 10));
    }
    ObjectType tile{"tile", "Tile", true, BackdropType{"img-ball", Obstacle::None}};
    game.objectTypes.set("tile", tile);
    game.frames[0].instances.push_back(placed("p-tile", "tile", 0, 0));
    Editor editor = editorWith(std::move(game));
    editor.view.mode = CatalogueMode::Expert;

    std::vector<std::string> problems;
    // No selection yet, so this pass covers the level panel.
    changeEveryControl(editor, problems);
    std::vector<std::string> placedIds;  // taken first: To front and To back reorder the list
    for (const Instance& instance : editor.store.project.frames[0].instances) placedIds.push_back(instance.id);
    for (const std::string& id : placedIds) {
        editor.view.selectedInstanceIds = {id};
        // i1 is the ball: it runs the pass once under each movement kind, ending static.
        if (id == "i1") {
            for (const char* movement : {"eightDirections", "platform", "bouncingBall", "patrol", "follow", "racer",
                                         "firstPerson", "path", "mouse", "static"}) {
                setProperty(editor, "move.kind", {movement});
                changeEveryControl(editor, problems);
            }
        } else {
            changeEveryControl(editor, problems);
        }
    }
    editor.view.selectedInstanceIds.clear();
    std::string map = applyEdit(editor.store, "Add 3D level", [](Project& p) { return add3dLevel(p); });
    selectFrame(editor.view, map, EditorTab::Frame);
    changeEveryControl(editor, problems);

    EXPECT_EQ(problems, std::vector<std::string>{});
    // After all the changes the game must still write and read back without an error.
    EXPECT_NO_THROW(readGame(writeGame(editor.store.project)));
}

TEST(PropertiesPanel, TwoPlayerChoicesAndTheMapSize) {
    Editor editor = editorWith(ballGame(), {"i1"});
    setProperty(editor, "move.kind", {"platform"});
    // The player choice is hidden until the game has two players.
    EXPECT_FALSE(offers(editor, "move.player"));
    // game.twoPlayers belongs to the level panel, so the selection is cleared to reach it.
    editor.view.selectedInstanceIds.clear();
    setProperty(editor, "game.twoPlayers", {"true"});
    editor.view.selectedInstanceIds = {"i1"};
    ASSERT_TRUE(offers(editor, "move.player"));
    setProperty(editor, "move.player", {"2"});
    // Player two's keys show in the movement description.
    EXPECT_NE(propertiesPanelJson(editor).find("A D to walk, W to jump."), std::string::npos);
    EXPECT_EQ(undoLabel(editor.store), "Moved by");

    std::string map = applyEdit(editor.store, "Add 3D level", [](Project& p) { return add3dLevel(p, 10, 10); });
    selectFrame(editor.view, map, EditorTab::Frame);
    editor.view.selectedInstanceIds.clear();
    EXPECT_NE(propertiesPanelJson(editor).find("\"heading\":\"3D level\""), std::string::npos);
    auto mapSize = [&] {
        const LevelMap& m = *editor.store.project.frames.back().map;
        return std::pair{m.cols, m.rows};
    };
    // 100 is held to 64, 3 is raised to 8 and 20.6 rounds to 21; rows stay 10.
    for (auto [typed, cols] : {std::pair{"100", 64}, {"3", 8}, {"20.6", 21}}) {
        setProperty(editor, "level.mapCols", {typed});
        EXPECT_EQ(mapSize(), (std::pair<std::int64_t, std::int64_t>{cols, 10})) << typed;
    }
    EXPECT_EQ(undoLabel(editor.store), "Map size");
}

TEST(PropertiesPanel, PanelFollowsTheSelection) {
    Editor editor = editorWith(ballGame());
    EXPECT_NE(propertiesPanelJson(editor).find("\"panel\":\"level\""), std::string::npos);
    EXPECT_TRUE(offers(editor, "game.lives"));
    // The name is stored trimmed.
    EXPECT_TRUE(setProperty(editor, "game.name", {" Gem Hunt "}));
    EXPECT_EQ(editor.store.project.name, "Gem Hunt");
    EXPECT_EQ(undoLabel(editor.store), "Rename game");
    EXPECT_THROW(setProperty(editor, "game.name", {"  "}), EditError);  // a game keeps a name
    EXPECT_EQ(editor.store.project.name, "Gem Hunt");
    EXPECT_FALSE(offers(editor, "game.keys2.up"));
    setProperty(editor, "game.twoPlayers", {"true"});
    EXPECT_TRUE(offers(editor, "game.keys2.up"));
    // Turning two players on also gives player two default keys, with W for up.
    EXPECT_EQ(editor.store.project.settings.controls2->up, "KeyW");

    editor.view.selectedInstanceIds = {"i2", "i3"};
    EXPECT_NE(propertiesPanelJson(editor).find("\"heading\":\"2 objects selected\""), std::string::npos);
    editor.view.selectedInstanceIds = {"i2"};
    std::string panel = propertiesPanelJson(editor);
    EXPECT_NE(panel.find("\"heading\":\"Sprite\""), std::string::npos);
    EXPECT_NE(panel.find("\"anchor\":\"prop-movement\""), std::string::npos);
    EXPECT_NE(panel.find("No movement:"), std::string::npos);
    setProperty(editor, "object.name", {" Ball "});
    // Renaming the brick type to a name the ball's type already holds adds " 2".
    EXPECT_EQ(editor.store.project.objectTypes.find("brick")->name, "Ball 2") << "names stay unique";
}

}  // namespace
}  // namespace marzipod
