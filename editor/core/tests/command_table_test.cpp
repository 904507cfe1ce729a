// The command bridge: commands by name with JSON arguments, their errors,
// and the change report the page catches up from.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "editor/core/change_report.hpp"
#include "editor/core/command_table.hpp"
#include "editor/core/document_lifecycle.hpp"
#include "editor/core/view_state_json.hpp"
#include "model/game_file.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

struct Bridge {
    Editor editor;
    ChangeReporter reporter;
    Bridge() {
        seedIds(3);
        showDocument(editor, testing::ballGame(), "Ball", std::nullopt);
    }
    std::string run(std::string_view name, std::string_view args = "{}") { return runCommand(editor, name, args); }
};

TEST(CommandTable, AnswersResultsAndErrorsAsJson) {
    Bridge bridge;
    const std::pair<std::string_view, std::string_view> failures[] = {
        {"noSuchCommand", R"({"ok":false,"error":"There is no command called \"noSuchCommand\"."})"},
        {"addInstance", R"({"ok":false,"error":"addInstance needs \"typeId\" as text."})"},
    };
    for (auto [name, answer] : failures) EXPECT_EQ(bridge.run(name, R"({"x":1,"y":2})"), answer);
    EXPECT_EQ(bridge.run("addInstance", "[1]"), R"({"ok":false,"error":"addInstance needs its arguments as a JSON record."})");
    EXPECT_EQ(bridge.run("addInstance", R"({"frameId":"x","typeId":"ball","x":1,"y":2})"),
              R"({"ok":false,"error":"No frame x"})");
    EXPECT_EQ(bridge.run("patchInstance", R"({"instanceId":"i1","fields":{"x":"far"}})"),
              R"({"ok":false,"error":"Can't use that object: x: Invalid input: expected number, received string"})");
    EXPECT_EQ(bridge.run("moveRow", R"({"rowId":"a","targetId":"b","where":"under"})"),
              R"({"ok":false,"error":"moveRow needs \"where\" as before, after or inside."})");
    // Text sent as a piece cannot close the surrounding game early.
    EXPECT_EQ(parsed(bridge.run("patchLevel", R"({"fields":{"name":"x"}})"))["ok"].GetBool(), true);
    EXPECT_EQ(bridge.editor.store.history.entries.size(), 2u);
    EXPECT_FALSE(parsed(bridge.run("setMovement", R"({"typeId":"ball","movement":"1}}],\"x\":{"})"))["ok"].GetBool());
    EXPECT_EQ(bridge.editor.store.history.entries.size(), 2u);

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
    const auto& row = std::get<Event>(bridge.editor.store.project.frames[0].events.at(0).body);
    EXPECT_EQ(std::get<ObjectRefParam>(*row.conditions[0].params.find("other")).typeId, "brick");
    EXPECT_EQ(bridge.run("setMovement", R"({"typeId":"ball","movement":{"kind":"patrol","speed":30,"turnAtEdges":false}})"),
              R"({"ok":true,"result":null})");
    EXPECT_EQ(movementKind(std::get<ActiveType>(bridge.editor.store.project.objectTypes.find("ball")->fields).movement),
              MovementKind::Patrol);
}

TEST(CommandTable, EveryCommandAnswersWithoutThrowingOnEmptyArguments) {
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
    EXPECT_EQ(bridge.run("setView", R"({"tab":"events","selectedRowId":"r","mapTool":"fill","toast":null})"),
              R"({"ok":true,"result":null})");
    EXPECT_EQ(bridge.editor.view.tab, EditorTab::Events);
    EXPECT_EQ(bridge.editor.view.mapTool, MapTool::Fill);
    EXPECT_FALSE(parsed(bridge.run("setView", R"({"tab":"sideways"})"))["ok"].GetBool());
    bridge.run("requestView", R"({"kind":"in"})");
    bridge.run("requestView", R"({"kind":"in"})");
    bridge.run("openDialog", R"({"kind":"export","fields":{"title":"Pong"}})");
    auto view = parsed(viewStateJson(bridge.editor.view));
    EXPECT_EQ(view["viewRequest"]["n"].GetInt(), 2);
    EXPECT_STREQ(view["dialog"]["kind"].GetString(), "export");
    EXPECT_STREQ(view["dialog"]["title"].GetString(), "Pong");
    EXPECT_TRUE(view["selectedFrameId"].IsString());
    EXPECT_EQ(view["gridSize"].GetInt(), 16);
}

TEST(ChangeReport, SendsOnlyWhatThePageLacks) {
    Bridge bridge;
    Project& game = bridge.editor.store.project;
    for (int i = 0; i < 400; ++i) game.frames[0].instances.push_back(testing::placed("m" + std::to_string(i), "brick", i, 0));
    loadDocument(bridge.editor.store, game, "Big");

    auto first = parsed(reportChanges(bridge.editor, bridge.reporter, -1));
    ASSERT_TRUE(first["project"]["full"].GetBool());
    std::int64_t count = first["changeCount"].GetInt64();
    const auto& frame = first["project"]["frames"][0];
    std::size_t instances = 0;
    for (const auto& run : frame["instances"].GetArray()) instances += run["value"].Size();
    EXPECT_EQ(instances, 403u);
    EXPECT_EQ(first["project"]["images"][0].HasMember("value"), true);
    EXPECT_FALSE(first["project"]["images"][0]["value"].HasMember("png"));

    // Nothing new: no project at all.
    auto same = parsed(reportChanges(bridge.editor, bridge.reporter, count));
    EXPECT_TRUE(same["project"].IsNull());

    bridge.run("moveInstances", R"({"moves":[{"id":"m200","x":-1,"y":-1}]})");
    auto moved = parsed(reportChanges(bridge.editor, bridge.reporter, count));
    const auto& project = moved["project"];
    EXPECT_FALSE(project["full"].GetBool());
    EXPECT_TRUE(project["objectTypes"].IsNull());
    EXPECT_TRUE(project["images"].IsNull());
    int newRuns = 0;
    for (const auto& run : project["frames"][0]["instances"].GetArray()) newRuns += run.HasMember("value");
    EXPECT_EQ(newRuns, 1);
    EXPECT_FALSE(project["frames"][0]["fields"].HasMember("value"));
    EXPECT_TRUE(moved["document"]["dirty"].GetBool());
    EXPECT_STREQ(moved["document"]["undoLabel"].GetString(), "Move object");
    EXPECT_STREQ(moved["document"]["pageTitle"].GetString(), "\u2022 Big \u2014 Marzipod");

    // A page that lost track (another count) starts afresh.
    auto fresh = parsed(reportChanges(bridge.editor, bridge.reporter, 0));
    EXPECT_TRUE(fresh["project"]["full"].GetBool());
}

}  // namespace
}  // namespace marzipod
