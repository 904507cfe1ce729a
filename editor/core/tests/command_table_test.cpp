// The command bridge: commands by name with JSON arguments, their errors,
// and the change report the page catches up from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <rapidjson/document.h>

#include "editor/core/document/change_report.hpp"
#include "editor/core/command_table.hpp"
#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "model/json_out.hpp"
#include "editor/core/document/view_state_json.hpp"
#include "model/game_file.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document document;
    // A parse failure is reported with the text, but the document is still returned. Callers then
    // see a value that is not an object, and their own checks fail.
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

struct Bridge {
    Editor editor;
    ChangeReporter reporter;
    Bridge() {
        // seedIds runs before showDocument, so ids made while the game is shown already come from
        // the seeded sequence.
        seedIds(3);
        showDocument(editor, testing::ballGame(), "Ball", std::nullopt);
    }
    // Commands without arguments get an empty JSON record by default.
    std::string run(std::string_view name, std::string_view args = "{}") { return runCommand(editor, name, args); }
};

TEST(CommandTable, AnswersResultsAndErrorsAsJson) {
    Bridge bridge;
    const std::pair<std::string_view, std::string_view> failures[] = {
        {"noSuchCommand", R"({"ok":false,"error":"There is no command called \"noSuchCommand\"."})"},
        {"addInstance", R"({"ok":false,"error":"addInstance needs \"typeId\" as text."})"},
    };
    // Each failure gets x and y only, so addInstance lacks its typeId and the unknown name fails
    // before its arguments are read.
    for (auto [name, answer] : failures) EXPECT_EQ(bridge.run(name, R"({"x":1,"y":2})"), answer);
    // Arguments must be a JSON object; an array is refused before any field is read.
    EXPECT_EQ(bridge.run("addInstance", "[1]"), R"({"ok":false,"error":"addInstance needs its arguments as a JSON record."})");
    // An EditError from the edit comes back word for word as the error text.
    EXPECT_EQ(bridge.run("addInstance", R"({"frameId":"x","typeId":"ball","x":1,"y":2})"),
              R"({"ok":false,"error":"No frame x"})");
    // Field checks report the field path and what was expected, all inside the error text.
    EXPECT_EQ(bridge.run("patchInstance", R"({"instanceId":"i1","fields":{"x":"far"}})"),
              R"({"ok":false,"error":"Can't use that object: x: Invalid input: expected number, received string"})");
    EXPECT_EQ(bridge.run("moveRow", R"({"rowId":"a","targetId":"b","where":"under"})"),
              R"({"ok":false,"error":"moveRow needs \"where\" as before, after or inside."})");
    // Text sent as a piece cannot close the surrounding game early.
    EXPECT_EQ(parsed(bridge.run("patchLevel", R"({"fields":{"name":"x"}})"))["ok"].GetBool(), true);
    // One successful edit brings the history to two entries. The same count after the crafted
    // movement shows that the failed command added nothing.
    EXPECT_EQ(bridge.editor.store.history.entries.size(), 2u);
    EXPECT_FALSE(parsed(bridge.run("setMovement", R"({"typeId":"ball","movement":"1}}],\"x\":{"})"))["ok"].GetBool());
    EXPECT_EQ(bridge.editor.store.history.entries.size(), 2u);

    // x 4.6 is stored as 5, and the optional label becomes the undo label.
    auto added = parsed(bridge.run("addInstance", R"({"typeId":"ball","x":4.6,"y":2,"label":"Drop ball"})"));
    ASSERT_TRUE(added["ok"].GetBool());
    std::string id = added["result"].GetString();
    EXPECT_EQ(bridge.editor.store.project.frames[0].instances.back().id, id);
    EXPECT_EQ(bridge.editor.store.project.frames[0].instances.back().x, 5);
    EXPECT_EQ(undoLabel(bridge.editor.store), "Drop ball");

    auto event = parsed(bridge.run(
        "addEvent",
        R"({"condition":{"def":"active.collidesWith","object":"ball","params":{"other":{"t":"objectRef","typeId":"brick"}}}})"));
    ASSERT_TRUE(event["ok"].GetBool()) << event["error"].GetString();
    // The event lands first on the level's sheet, and the objectRef parameter is stored as an
    // ObjectRefParam naming brick.
    const auto& row = std::get<Event>(bridge.editor.store.project.frames[0].events.at(0).body);
    EXPECT_EQ(std::get<ObjectRefParam>(*row.conditions[0].params.find("other")).typeId, "brick");
    // Commands with nothing to return answer ok with a null result.
    EXPECT_EQ(bridge.run("setMovement", R"({"typeId":"ball","movement":{"kind":"patrol","speed":30,"turnAtEdges":false}})"),
              R"({"ok":true,"result":null})");
    EXPECT_EQ(movementKind(std::get<ActiveType>(bridge.editor.store.project.objectTypes.find("ball")->fields).movement),
              MovementKind::Patrol);
}

TEST(CommandTable, EveryCommandAnswersWithoutThrowingOnEmptyArguments) {
    // A fresh Bridge for each command keeps one command's effects from changing the next. Every
    // answer must be a JSON object with "ok", whether it succeeded or not.
    for (const CommandDef& command : editorCommands()) {
        Bridge bridge;
        std::string answer = bridge.run(command.name, "{}");
        auto document = parsed(answer);
        ASSERT_TRUE(document.IsObject()) << command.name;
        EXPECT_TRUE(document.HasMember("ok")) << command.name;
    }
}

TEST(CommandTable, ViewCommands) {
    Bridge bridge;
    // One setView call sets several view fields at once. A null toast clears it.
    EXPECT_EQ(bridge.run("setView", R"({"tab":"events","selectedRowId":"r","mapTool":"fill","toast":null})"),
              R"({"ok":true,"result":null})");
    EXPECT_EQ(bridge.editor.view.tab, EditorTab::Events);
    EXPECT_EQ(bridge.editor.view.mapTool, MapTool::Fill);
    // An unknown tab name is refused rather than ignored.
    EXPECT_FALSE(parsed(bridge.run("setView", R"({"tab":"sideways"})"))["ok"].GetBool());
    bridge.run("requestView", R"({"kind":"in"})");
    bridge.run("requestView", R"({"kind":"in"})");
    bridge.run("openDialog", R"({"kind":"export","fields":{"title":"Pong"}})");
    auto view = parsed(viewStateJson(bridge.editor.view));
    // Each requestView adds one to the request number, so two zoom-ins give 2.
    EXPECT_EQ(view["viewRequest"]["n"].GetInt(), 2);
    EXPECT_STREQ(view["dialog"]["kind"].GetString(), "export");
    EXPECT_STREQ(view["dialog"]["title"].GetString(), "Pong");
    EXPECT_TRUE(view["selectedFrameId"].IsString());
    // The grid size has not been set here, so this checks its starting value of 16.
    EXPECT_EQ(view["gridSize"].GetInt(), 16);
}

TEST(ChangeReport, SendsOnlyWhatThePageLacks) {
    Bridge bridge;
    Project& game = bridge.editor.store.project;
    // 400 bricks are added to the ball game's 3 instances, giving the 403 counted below.
    for (int i = 0; i < 400; ++i) game.frames[0].instances.push_back(testing::placed("m" + std::to_string(i), "brick", i, 0));
    loadDocument(bridge.editor.store, game, "Big");

    // A count of −1 asks for everything, so the report is full.
    auto first = parsed(reportChanges(bridge.editor, bridge.reporter, -1));
    ASSERT_TRUE(first["project"]["full"].GetBool());
    std::int64_t count = first["changeCount"].GetInt64();
    const auto& frame = first["project"]["frames"][0];
    std::size_t instances = 0;
    // Instances arrive in runs, and each run that carries data holds its instances in "value".
    for (const auto& run : frame["instances"].GetArray()) instances += run["value"].Size();
    EXPECT_EQ(instances, 403u);
    EXPECT_EQ(first["project"]["images"][0].HasMember("value"), true);
    // Images are sent without their PNG data.
    EXPECT_FALSE(first["project"]["images"][0]["value"].HasMember("png"));

    // Nothing new: no project at all.
    auto same = parsed(reportChanges(bridge.editor, bridge.reporter, count));
    EXPECT_TRUE(same["project"].IsNull());

    // Moving one of 403 instances should resend only the run holding it.
    bridge.run("moveInstances", R"({"moves":[{"id":"m200","x":-1,"y":-1}]})");
    auto moved = parsed(reportChanges(bridge.editor, bridge.reporter, count));
    const auto& project = moved["project"];
    EXPECT_FALSE(project["full"].GetBool());
    EXPECT_TRUE(project["objectTypes"].IsNull());
    EXPECT_TRUE(project["images"].IsNull());
    int newRuns = 0;
    for (const auto& run : project["frames"][0]["instances"].GetArray()) newRuns += run.HasMember("value");
    EXPECT_EQ(newRuns, 1);
    // The level's own fields have not changed, so they carry no value.
    EXPECT_FALSE(project["frames"][0]["fields"].HasMember("value"));
    EXPECT_TRUE(moved["document"]["dirty"].GetBool());
    EXPECT_STREQ(moved["document"]["undoLabel"].GetString(), "Move object");
    // The bullet in the page title marks unsaved changes.
    EXPECT_STREQ(moved["document"]["pageTitle"].GetString(), "\u2022 Big \u2014 Marzipod");

    // A page that lost track (another count) starts afresh.
    auto fresh = parsed(reportChanges(bridge.editor, bridge.reporter, 0));
    EXPECT_TRUE(fresh["project"]["full"].GetBool());
}

}  // namespace
}  // namespace marzipod

namespace marzipod {
namespace {

// A game with something for every command to work on: the ball game, an
// event with a condition and two actions, an event group, a comment, a lives
// counter, a button, a group of objects and a 3D level.
struct FullBridge : Bridge {
    // Ids only known once the game is built. They replace $map and $wall in the argument table.
    std::string mapLevel, wall;
    FullBridge() {
        Project game = testing::ballGame();
        Event event{{testing::condition("c1", "system.startOfLevel")}, {}, std::nullopt};
        // Two actions, so that commands deleting or moving action a1 still leave the event with an
        // action.
        for (const char* id : {"a1", "a2"}) {
            Action action;
            action.id = id;
            action.def = "system.addScore";
            event.actions.push_back(action);
        }
        EventRow row{"e1", std::move(event)};
        EventRow group{"g1", EventGroup{}};
        EventRow comment{"n1", Comment{"Hello", "#fff6a8"}};
        game.frames[0].events = {row, group, comment};
        game.objectTypes.set("lives", ObjectType{"lives", "Lives", true, LivesType{}});
        game.objectTypes.set("button", ObjectType{"button", "Go", true, ButtonType{}});
        game.objectTypes.set("team", ObjectType{"team", "Team", true, GroupType{}});
        mapLevel = add3dLevel(game);
        // Cell 0 is a border cell, so it holds the wall block's type id.
        wall = game.frames.back().map->cells[0];
        game.assets.sounds.set("snd-hit", SoundAsset{"snd-hit", "Hit", SoundMime::Wav,
                                                     std::make_shared<const std::string>("data:audio/wav;base64,UklG")});
        showDocument(editor, std::move(game), "Ball", std::nullopt);
        editor.view.selectedInstanceIds = {"i1"};
        editor.view.selectedRowId = "e1";
        editor.playerScript = "/*player*/";
        // The saved item gets the fixed id mine-1, so the commands that rename, ask about or
        // forget mine-1 find it.
        MineItem saved = mineItemFor(editor.store.project, "ball", 1);
        saved.id = "mine-1";
        editor.library.mine.push_back(saved);
    }
};

TEST(CommandTable, EveryCommandSucceedsWithValidArguments) {
    // A small picture record, reused by every command that takes a picture.
    const std::string picture = R"({"id":"img-new","name":"New","width":8,"height":8,"png":"data:image/png;base64,AAAA"})";
    // A minimal game with one empty level, used where a command opens or recovers a game from
    // text.
    const std::string game = R"({"version":1,"name":"Other","settings":{"width":640,"height":480},"objectTypes":{},)"
                             R"("frames":[{"id":"f","name":"L","width":640,"height":480,"backgroundColor":"#000000",)"
                             R"("instances":[],"events":[]}],"assets":{"images":{},"sounds":{}}})";
    std::string gameArg, autosaveArg;
    // appendJsonString writes the game as a quoted JSON string, so it can be embedded as a text
    // argument rather than as a nested record.
    appendJsonString(gameArg, game);
    appendJsonString(autosaveArg, R"({"name":"x","at":1,"project":)" + game + "}");
    std::string mineArg, otherGameArg;
    {
        Project saved = testing::ballGame();
        MineItem item = mineItemFor(saved, "ball", 7);
        item.id = "mine-1";
        appendJsonString(mineArg, mineItemText(item));
        appendJsonString(otherGameArg, writeGame(saved));
    }
    // One valid argument record for every command. Commands that make or change something name the
    // objects FullBridge provides: frame-1, i1, e1, c1, a1, g1, n1, layer-1, snd-hit and mine-1.
    const std::map<std::string, std::string> args = {
        {"undo", "{}"}, {"redo", "{}"}, {"sealEdit", "{}"}, {"newGame", "{}"},
        {"openGameFromText", R"({"fileName":"Other.marzipod","text":)" + gameArg + "}"},
        {"openHandedGame", R"({"fileName":"Other.marzipod"})"},
        {"gameFileProblem", R"({"size":600000000})"}, {"openFailed", R"({"error":"gone"})"}, {"saveText", "{}"},
        {"saveSucceeded", R"({"fileName":"Ball.marzipod","handle":"h"})"}, {"saveFailed", R"({"error":"full"})"},
        {"autosaveText", R"({"at":5})"}, {"peekAutosave", R"({"text":"{\"name\":\"x\",\"at\":1}"})"},
        {"recoverAutosave", R"({"text":)" + autosaveArg + R"(,"handle":"/home/ann/x.marzipod"})"},
        {"safetyCopyFailed", "{}"}, {"unsavedQuestion", "{}"}, {"failureDialog", "{}"}, {"sharePlayFailed", "{}"},
        {"selectFrame", R"({"frameId":"frame-1","view":"events"})"}, {"editPictures", R"({"typeId":"ball"})"},
        {"setView", R"({"tab":"storyboard","mode":"expert"})"}, {"requestView", R"({"kind":"out"})"},
        {"startPlay", R"({"startFrame":0})"}, {"stopPlay", "{}"}, {"openDialog", R"({"kind":"help"})"},
        {"closeDialog", "{}"}, {"showToast", R"({"message":"Hi"})"},
        {"shellView", "{}"}, {"action", R"({"name":"undo"})"}, {"pressKey", R"({"code":"KeyZ","command":true})"},
        {"menu", R"({"id":"frame"})"}, {"chooseLevel", R"({"frameId":"frame-1"})"}, {"newLevel", "{}"},
        {"chooseObjectRow", R"({"typeId":"brick"})"}, {"selectEveryCopy", R"({"typeId":"brick"})"}, {"question", R"({"kind":"quit"})"}, {"sampleList", "{}"}, {"startTutorial", "{}"}, {"tutorialView", "{}"}, {"tutorialNext", "{}"}, {"tutorialBack", "{}"}, {"tutorialDoIt", "{}"}, {"tutorialAdvance", R"({"serial":1})"}, {"stopTutorial", "{}"}, {"welcomeTexts", "{}"}, {"helpTopics", "{}"},
        {"openSample", R"({"sampleId":"platformer"})"}, {"pathButton", R"({"instanceId":"i1"})"}, {"startPathDrawing", R"({"instanceId":"i1"})"}, {"setPlayerScript", R"({"text":"/*p*/"})"},
        {"shareDialog", R"({"title":"Pong"})"}, {"sharedPage", R"({"title":"Pong"})"},
        {"shareSucceeded", R"({"fileName":"Pong.html"})"}, {"shareFailed", R"({"error":"full"})"},
        {"deleteObjects", "{}"}, {"duplicateObjects", "{}"}, {"nudge", R"({"dx":1,"dy":0})"}, {"selectAll", "{}"},
        {"deleteEventRow", "{}"}, {"duplicateEventRow", "{}"}, {"copy", "{}"}, {"cut", "{}"}, {"paste", "{}"},
        {"addLevel", R"({"after":0})"}, {"duplicateLevel", "{}"}, {"deleteLevel", R"({"frameId":"$map"})"},
        {"moveLevel", R"({"from":0,"to":1})"}, {"patchLevel", R"({"fields":{"name":"First"}})"},
        {"makeLevelScroll", "{}"}, {"levelScrollOffFields", "{}"},
        {"setBackground", R"({"picture":)" + picture + R"(,"mode":"tile"})"},
        {"addInstance", R"({"typeId":"ball","x":1,"y":2})"},
        {"addFromLibrary", R"({"item":{"type":{"id":"t","name":"Rock","visibleAtStart":true,"kind":"backdrop","imageId":"img-new","obstacle":"none"},"images":[{"picture":)" + picture + R"(}]},"x":3,"y":4})"},
        {"moveInstances", R"({"moves":[{"id":"i1","x":5,"y":6}]})"}, {"deleteInstances", R"({"ids":["i2"]})"},
        {"duplicateInstances", R"({"ids":["i1"]})"},
        {"makeGrid", R"({"instanceId":"i2","columns":2,"rows":2,"stepX":32,"stepY":16})"},
        {"bringToFront", R"({"ids":["i1"]})"}, {"sendToBack", R"({"ids":["i3"]})"},
        {"patchInstance", R"({"instanceId":"i1","fields":{"x":7}})"},
        {"renameType", R"({"typeId":"ball","name":"Puck"})"}, {"patchType", R"({"typeId":"ball","fields":{"visibleAtStart":false}})"},
        {"setMovement", R"({"typeId":"ball","movement":{"kind":"static"}})"},
        {"setLivesIcon", R"({"typeId":"lives","picture":)" + picture + "}"}, {"addGroupType", R"({"name":"Foes"})"},
        {"setGroupMember", R"({"groupId":"team","typeId":"ball","inGroup":true})"},
        {"setButtonLook", R"({"typeId":"button","look":"checkbox"})"}, {"pruneImages", "{}"},
        {"addLayer", R"({"name":"Front"})"}, {"patchLayer", R"({"layerId":"layer-1","locked":true})"},
        {"moveLayer", R"({"layerId":"layer-1","step":1})"}, {"deleteLayer", R"({"layerId":"layer-1"})"},
        {"moveToLayer", R"({"ids":["i1"],"layerId":"layer-1"})"},
        {"addEvent", R"({"condition":{"def":"system.always"},"groupId":"g1"})"},
        {"addCondition", R"({"eventId":"e1","condition":{"def":"keyboard.uponPressing"}})"},
        {"setConditionParams", R"({"eventId":"e1","conditionId":"c1","params":{}})"},
        {"setActionParams", R"({"eventId":"e1","actionId":"a1","params":{}})"},
        {"toggleNegated", R"({"eventId":"e1","conditionId":"c1"})"},
        {"deleteCondition", R"({"eventId":"e1","conditionId":"c1"})"},
        {"addAction", R"({"eventId":"e1","action":{"def":"system.addScore"}})"},
        {"deleteAction", R"({"eventId":"e1","actionId":"a1"})"},
        {"moveAction", R"({"eventId":"e1","actionId":"a1","step":1})"}, {"deleteRow", R"({"rowId":"n1"})"},
        {"duplicateRow", R"({"rowId":"e1"})"}, {"moveRow", R"({"rowId":"e1","targetId":"g1","where":"inside"})"},
        {"addEventGroup", R"({"name":"Boss"})"}, {"patchEventGroup", R"({"groupId":"g1","collapsed":true})"},
        {"addComment", R"({"text":"Note"})"}, {"setCommentText", R"({"rowId":"n1","text":"Bye"})"},
        {"setEventDisabled", R"({"eventId":"e1","disabled":true})"}, {"add3dLevel", R"({"cols":10,"rows":8})"},
        {"paintCells", R"({"frameId":"$map","indices":[17,18],"value":""})"},
        {"fillCells", R"({"frameId":"$map","index":17,"value":""})"},
        {"resizeMap", R"({"frameId":"$map","cols":20,"rows":20})"},
        {"levelView", "{}"}, {"levelViewOpen", R"({"width":800,"height":600})"},
        {"levelViewResize", R"({"width":640,"height":480})"},
        {"levelPointer", R"({"phase":"down","x":10,"y":20,"button":0,"shift":false,"alt":true,"command":false})"},
        {"levelWheel", R"({"x":5,"y":5,"dx":0,"dy":-3,"deltaMode":1,"command":true})"},
        {"levelSpace", R"({"held":true})"}, {"levelZoom", R"({"kind":"fit"})"}, {"levelAnimate", "{}"},
        {"mapView", "{}"}, {"mapViewOpen", R"({"width":800,"height":600})"},
        {"mapViewResize", R"({"width":640,"height":480})"},
        {"mapPointer", R"({"phase":"down","x":100,"y":100,"button":2})"},
        {"mapWheel", R"({"x":5,"y":5,"dx":0,"dy":-3,"command":true})"}, {"mapZoom", R"({"kind":"in"})"},
        {"mapFilled", R"({"filled":true})"}, {"mapKey", R"({"code":"KeyU"})"},
        {"chooseMapBlock", R"({"typeId":"$wall"})"}, {"chooseMapSprite", R"({"typeId":"ball"})"},
        {"renameBlock", R"({"name":"Moss"})"}, {"setBlockDoor", R"({"door":true})"},
        {"setBlockLocked", R"({"locked":true})"},
        {"layersPanel", "{}"}, {"newLayer", "{}"}, {"showLayer", R"({"layerId":"layer-1","visible":false})"},
        {"lockLayer", R"({"layerId":"layer-1","locked":true})"},
        {"renameLayer", R"({"layerId":"layer-1","name":"Back"})"},
        {"moveObjectsToLayer", R"({"ids":["i1"],"layerId":"layer-1"})"},
        {"deleteLayerQuestion", R"({"layerId":"layer-1"})"}, {"removeLayer", R"({"layerId":"layer-1"})"},
        {"dropLayer", R"({"layerId":"layer-1","targetLayerId":"layer-1"})"},
        {"highlightLayer", R"({"layerId":"layer-1"})"}, {"expandLayer", R"({"layerId":"layer-1","expanded":true})"},
        {"selectLayerObject", R"({"instanceId":"i1"})"}, {"draggedObjects", R"({"instanceId":"i1"})"},
        {"stepLevelSelection", R"({"backwards":true})"}, {"levelCanvasTexts", "{}"},
        {"gridDialog", R"({"instanceId":"i2","columns":"12","rows":3,"gap":"x"})"},
        {"makeGridFromDialog", R"({"instanceId":"i2","columns":2,"rows":2,"gap":4})"},
        {"playSession", "{}"}, {"pausePlay", "{}"}, {"restartPlay", "{}"}, {"mutePlay", "{}"},
        {"teachPlay", R"({"on":true})"}, {"answerTeachMe", R"({"answers":["score"]})"}, {"endPlay", "{}"},
        {"libraryBrowser", R"({"tab":"sprite","search":"ball","kinds":["sprite","tile"]})"},
        {"cardPicture", R"({"key":"sprite:paddle"})"}, {"cardSound", R"({"key":"sound:Coin"})"}, {"useLibraryCard", R"({"key":"sound:Coin","toast":true})"},
        {"newObjectCards", "{}"}, {"placeNewObject", R"({"kind":"score","name":"Score","x":10,"y":20})"},
        {"saveToMineButton", R"({"instanceId":"i1"})"}, {"mineLoaded", "{}"}, {"loadMine", R"({"texts":["not json"]})"},
        {"mineItemToSave", R"({"typeId":"ball","savedAt":5})"},
        {"keepMine", R"({"text":)" + mineArg + "}"},
        {"mineSaveFailed", R"({"error":"full"})"}, {"savableObjects", "{}"}, {"savedAllMessage", R"({"count":2})"},
        {"renamedMine", R"({"id":"mine-1","name":"Bob"})"}, {"removeMineQuestion", R"({"id":"mine-1"})"},
        {"forgetMine", R"({"id":"mine-1"})"}, {"borrowGame", R"({"fileName":"Other.marzipod","text":)" + otherGameArg + "}"},
        {"closeLibrary", "{}"},
        {"pictureEditor", "{}"}, {"pictureCanvas", R"({"width":400,"height":300})"},
        {"picturePointer", R"({"phase":"down","x":10,"y":20,"button":2,"alt":true})"},
        {"pictureWheel", R"({"dx":0,"dy":30})"}, {"pictureKey", R"({"key":"b"})"},
        {"pictureSet", R"({"tool":"fill","left":"#112233","right":null,"brushSize":3,"direction":8})"},
        {"pictureDo", R"({"action":"zoomIn"})"}, {"pictureImport", R"({"failed":true})"},
        {"eventGrid", R"({"search":"score","objectFilter":"ball"})"}, {"eventList", "{}"},
        {"eventRowMenu", R"({"rowId":"e1"})"}, {"eventConditionMenu", R"({"eventId":"e1","conditionId":"c1"})"},
        {"eventCellMenu", R"({"eventId":"e1","columnKey":"player"})"},
        {"eventPicker", R"({"forNewEvent":true,"search":"","column":"obj:ball"})"},
        {"parameterDialog", R"({"def":"active.setX","isCondition":false,"object":"ball","target":"addAction","texts":{"value":"1 +"}})"},
        {"confirmParameterDialog", R"({"def":"player.addScore","isCondition":false,"target":"addAction","eventId":"e1","texts":{"value":"10"}})"},
        {"eventDropTarget", R"({"rowId":"e1","targetId":"g1","fraction":0.5})"},
        {"dropEventRow", R"({"rowId":"e1","targetId":"g1","fraction":0.5})"},
        {"newEventGroup", "{}"}, {"newEventComment", "{}"}, {"renameEventGroup", R"({"groupId":"g1","name":""})"},
        {"setGroupSwitch", R"({"groupId":"g1","switch":"open","on":false})"},
        {"editComment", R"({"rowId":"n1","text":"Bye"})"}, {"duplicateEventRowById", R"({"rowId":"e1"})"},
        {"deleteEventRowById", R"({"rowId":"n1"})"},
        {"formulaPanel", "{}"}, {"insertIntoFormula", R"({"text":"0","start":1,"end":1,"inserted":"Score"})"},
        {"storyboard", "{}"}, {"storyboardAddLevel", R"({"firstPerson":true})"},
        {"moveCard", R"({"frameId":"frame-1","step":1})"}, {"duplicateCard", R"({"frameId":"frame-1"})"},
        {"deleteCardQuestion", R"({"frameId":"frame-1"})"}, {"deleteCard", R"({"frameId":"$map"})"},
        {"dropCard", R"({"from":1,"to":0,"copy":true})"}, {"soundsSection", "{}"},
        {"soundFileProblem", R"({"fileName":"notes.txt","type":"text/plain","size":5})"},
        {"importSound", R"({"fileName":"hit.wav","type":"audio/wav","data":"data:audio/wav;base64,UklG"})"},
        {"deleteSound", R"({"soundId":"snd-hit"})"},
        {"propertiesPanel", "{}"}, {"setProperty", R"({"id":"level.width","value":"800","mergeKey":"w-1"})"},
        {"useOwnBackground", R"({"width":0,"height":0,"fileName":"broken.png"})"},
        {"startCheck", "{}"}, {"checkStep", R"({"ticks":50})"}, {"checkPanel", "{}"},
        {"fixFinding", R"({"index":0})"}, {"showFinding", R"({"index":0})"}, {"checkBadge", "{}"},
    };
    // The page's types of the answers are checked against these examples
    // (editor/views/tests/command_answers.test.mjs asks for them).
    const char* answersFile = std::getenv("MARZIPOD_COMMAND_ANSWERS");
    JsonOut answers(false);
    answers.beginObject();
    // A command missing from the table fails the test but does not stop the loop, so all missing
    // names are reported.
    for (const CommandDef& command : editorCommands()) {
        auto found = args.find(std::string(command.name));
        if (found == args.end()) {
            ADD_FAILURE() << command.name << " has no valid arguments in this table";
            continue;
        }
        // Every command runs on a fresh FullBridge, so each one starts from the same game whatever
        // ran before it.
        FullBridge bridge;
        std::string text = found->second;
        // Only the first placeholder is replaced, which is enough because each entry holds at most
        // one.
        if (auto at = text.find("$map"); at != std::string::npos) text.replace(at, 4, bridge.mapLevel);
        if (auto at = text.find("$wall"); at != std::string::npos) text.replace(at, 5, bridge.wall);
        const std::string reply = bridge.run(command.name, text);
        auto answer = parsed(reply);
        // On failure the command's own error text is added to the message.
        EXPECT_TRUE(answer["ok"].GetBool()) << command.name << ": " << (answer.HasMember("error") ? answer["error"].GetString() : "");
        answers.key(command.name);
        // The reply is inserted unchanged, so the file holds each command's exact answer.
        answers.raw(reply);
    }
    answers.endObject();
    // Written only once every command has run, and only when a path was given.
    if (answersFile) std::ofstream(answersFile) << answers.take();
}

TEST(CommandTable, AGameFileLargerThanAnyGameIsRefusedByItsSize) {
    Bridge bridge;
    // 0 and 512 MiB pass with a null answer. 2 × 1024³ bytes is refused and shown as 2.0 GB.
    const std::pair<double, const char*> cases[] = {
        {0, "null"},
        {512.0 * 1024 * 1024, "null"},
        {2.0 * 1024 * 1024 * 1024, R"("This file is too big to be a Marzipod game (2.0 GB).")"},
    };
    for (const auto& [size, answer] : cases) {
        // The arguments are built with JsonOut, so the size arrives as a JSON number.
        JsonOut args(false);
        args.beginObject();
        args.member("size", size);
        args.endObject();
        EXPECT_EQ(bridge.run("gameFileProblem", args.take()), std::string(R"({"ok":true,"result":)") + answer + "}");
    }
}

TEST(CommandTable, AddingA3dLevelWallsItInWithTheBuiltInStone) {
    Bridge bridge;
    auto answer = parsed(bridge.run("add3dLevel", R"({"cols":10,"rows":8})"));
    ASSERT_TRUE(answer["ok"].GetBool()) << answer["error"].GetString();
    const Project& game = bridge.editor.store.project;
    const Frame& level = game.frames.back();
    EXPECT_EQ(level.id, answer["result"].GetString());
    ASSERT_TRUE(level.map);
    // Cell 0 is a corner, so it holds the wall block's type id.
    const std::string& wall = level.map->cells[0];
    const ObjectType* stone = game.objectTypes.find(wall);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->name, "Grey Stone");
    // Cells are stored row by row: cell (r, c) is at r × 10 + c, so the corner (7, 9) is index 79.
    // Only rows 0 and 7 and columns 0 and 9 hold the wall.
    for (std::int64_t r = 0; r < 8; ++r)
        for (std::int64_t c = 0; c < 10; ++c) {
            bool border = r == 0 || c == 0 || r == 7 || c == 9;
            EXPECT_EQ(level.map->cells[static_cast<std::size_t>(r * 10 + c)], border ? wall : "") << r << "," << c;
        }
    // The level's camera names an object type, and the added type is called Player.
    const ObjectType* walker = game.objectTypes.find(*level.camera);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->name, "Player");
    EXPECT_EQ(undoLabel(bridge.editor.store), "Add 3D level");
}

}  // namespace
}  // namespace marzipod
