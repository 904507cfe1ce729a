// The on-screen fixture games played headless with the built-in catalogue,
// as `marzipod play` plays them: clicks and typing from an input script,
// clocks and spawners over two levels, numbers and lines, and a high-score
// table that outlives the run through the stored data.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <rapidjson/document.h>

#include "engine/play_report.hpp"
#include "events/catalogue/catalogue.hpp"
#include "fixture_text.hpp"

namespace marzipod {
namespace {

struct GameRun {
    PlayResult result;
    rapidjson::Document summary;

    // The global value of a letter.
    double value(char letter) const { return summary["values"][static_cast<rapidjson::SizeType>(letter - 'A')].GetDouble(); }
    // What the objects of a type show: "value 'text'" each, in stacking order.
    std::string shown(const char* name) const {
        std::string out;
        for (const auto& inst : summary["instances"].GetArray())
            if (std::string(inst["name"].GetString()) == name)
                out += (out.empty() ? "" : " ") + std::to_string(inst["value"].GetInt()) + " '" + inst["text"].GetString() + "'";
        return out;
    }
    std::size_t count(const char* name) const {
        std::size_t n = 0;
        for (const auto& inst : summary["instances"].GetArray()) n += std::string(inst["name"].GetString()) == name;
        return n;
    }
    std::string hiscores() const {
        std::string out;
        for (const auto& entry : summary["hiscores"].GetArray())
            out += std::string(entry["name"].GetString()) + " " + std::to_string(entry["score"].GetInt()) + "; ";
        return out;
    }
};

GameRun play(const char* game, std::int64_t ticks, const char* input = "", std::optional<std::string> storage = std::nullopt) {
    GameRun run{testing::playFixture(game, ticks, input, std::move(storage)), {}};
    EXPECT_TRUE(run.result.ok) << run.result.error;
    run.summary.Parse(run.result.output.c_str());
    EXPECT_TRUE(run.summary.IsObject()) << run.result.output;
    EXPECT_EQ(run.summary["errors"].Size(), 0u) << run.result.output;
    return run;
}

// Typing R, o, x, Backspace, b, o, t and Enter (what follows the Enter is
// dropped); a question answered wrongly, clicked again while answered, asked
// again and answered rightly; a tick box ticked and unticked; a greyed-out
// button that ignores a click until it is made clickable again.
TEST(OnscreenGames, ClicksAndTyping) {
    const GameRun run = play("onscreen_clicks_and_typing.marzipod", 80, "onscreen_clicks_and_typing.input");
    EXPECT_EQ(run.shown("Name box"), "0 'Robot'");
    EXPECT_EQ(run.shown("Hello"), "0 'Hi Robot'");
    EXPECT_EQ(run.value('C'), 1);  // Enter, once
    EXPECT_EQ(run.value('B'), 1);  // Purple: wrong; Blue while answered: nothing
    EXPECT_EQ(run.value('A'), 1);  // asked again, then Blue: right; Green while answered: nothing
    EXPECT_EQ(run.shown("Question"), "2 ''");
    EXPECT_EQ(run.value('D'), 2);  // clicked to tick and to untick
    // Ticked for ticks 30-39 by clicks, then from tick 60 by the event to the end.
    EXPECT_EQ(run.value('E'), 10 + 20);
    EXPECT_EQ(run.shown("Sound on"), "1 'Sound'");
    EXPECT_EQ(run.value('F'), 1);  // the click at tick 44 came while greyed out

    const GameRun early = play("onscreen_clicks_and_typing.marzipod", 4, "onscreen_clicks_and_typing.input");
    EXPECT_EQ(early.shown("Name box"), "0 'Robot'");
    EXPECT_EQ(early.value('C'), 0);
}

// A 3-second countdown shows 3 at half a second, 1 from two seconds in, and
// ends the level when it runs out; a clock set to 0 never runs out; a clock with a
// second taken off runs out at 2 seconds; a stopwatch started after one
// second shows 2 at the end. In the second level two spawners start at half
// a second, stop at 1.5, make one each at 2 and make one each every 100 ms
// from 2.5 to 3 seconds.
TEST(OnscreenGames, ClocksAndSpawners) {
    const GameRun run = play("onscreen_clocks_and_spawner.marzipod", 400);
    EXPECT_EQ(run.summary["level"].GetDouble(), 1);
    EXPECT_NEAR(run.value('A'), 3000, 20);  // the level's timer when the clock ran out
    EXPECT_EQ(run.value('B'), 0);
    EXPECT_EQ(run.value('C'), 3);               // half a second in
    EXPECT_NEAR(run.value('D'), 2000, 20);      // first showing 1
    EXPECT_EQ(run.value('E'), 2);               // half a second in, a second taken off
    EXPECT_NEAR(run.value('F'), 2000, 1e-6);
    EXPECT_EQ(run.value('G'), 2);
    EXPECT_EQ(run.value('H'), 6);
    EXPECT_EQ(run.value('I'), 8);
    EXPECT_EQ(run.value('J'), 22);
    EXPECT_EQ(run.count("Drop"), 22u);
    for (const auto& inst : run.summary["instances"].GetArray())
        if (std::string(inst["name"].GetString()) == "Drop") {
            EXPECT_EQ(inst["dir"].GetInt(), 24);
            EXPECT_EQ(inst["y"].GetInt(), 40);
            const int x = inst["x"].GetInt();
            EXPECT_TRUE((x >= 60 && x <= 140) || (x >= 280 && x <= 360)) << x;  // 40 either side of a spawner
        }
}

// A counter of 0 to 10 at 9 given 5 shows 10, then 0 after taking 25 away,
// then 7; a bar filling by 10 every tenth of a second is full at 1 second
// and stays full; a bar emptied by 150 is empty until set to 50; a text with
// the lines Hi and Bye stays on Bye, goes back to Hi by number, then past
// its end stops at Bye.
TEST(OnscreenGames, NumbersAndLines) {
    const GameRun run = play("onscreen_numbers_and_lines.marzipod", 100);
    EXPECT_EQ(run.value('A'), 10);
    EXPECT_EQ(run.value('B'), 0);
    EXPECT_EQ(run.value('C'), 7);  // ticks 6-12 at 0
    EXPECT_EQ(run.shown("Counter"), "7 ''");
    EXPECT_NEAR(run.value('D'), 1000, 1e-6);
    EXPECT_EQ(run.shown("Power"), "100 ''");
    EXPECT_EQ(run.value('E'), 30);
    EXPECT_EQ(run.shown("Health"), "50 ''");
    EXPECT_EQ(run.value('F'), 18 + 76);  // on its last line for ticks 1-18 and 25-100
    EXPECT_EQ(run.shown("Sign"), "1 'Bye'");
    EXPECT_EQ(play("onscreen_numbers_and_lines.marzipod", 20).shown("Sign"), "0 'Hi'");
}

// Each run scores 300 and adds it under a name cut to 16 characters; the
// table of 3 fills over three runs sharing their stored data and takes no
// fourth. A score of 0 is never good enough; the Wipe button empties it.
TEST(OnscreenGames, HighScoresLastBetweenRuns) {
    std::string storage = "{}";
    const char* tables[] = {"Captain-Marvello 300; ", "Captain-Marvello 300; Captain-Marvello 300; ",
                            "Captain-Marvello 300; Captain-Marvello 300; Captain-Marvello 300; ",
                            "Captain-Marvello 300; Captain-Marvello 300; Captain-Marvello 300; "};
    for (int i = 0; i < 4; ++i) {
        const GameRun run = play("onscreen_hiscores.marzipod", 10, "", storage);
        EXPECT_EQ(run.hiscores(), tables[i]) << "run " << i + 1;
        EXPECT_EQ(run.value('A'), i < 3 ? 1 : 0) << "run " << i + 1;
        EXPECT_EQ(run.value('B'), 0);
        storage = run.result.storageText;
    }
    rapidjson::Document stored;
    stored.Parse(storage.c_str());
    EXPECT_STREQ(stored["marzipod-game:High scores:hiscores"].GetString(),
                 R"([{"name":"Captain-Marvello","score":300},{"name":"Captain-Marvello","score":300},{"name":"Captain-Marvello","score":300}])");

    const GameRun wiped = play("onscreen_hiscores.marzipod", 12, "onscreen_hiscores.input", storage);
    EXPECT_EQ(wiped.hiscores(), "");
    stored.Parse(wiped.result.storageText.c_str());
    EXPECT_STREQ(stored["marzipod-game:High scores:hiscores"].GetString(), "[]");

    const GameRun between = play("onscreen_hiscores.marzipod", 10, "",
                             R"({"marzipod-game:High scores:hiscores": "[{\"name\":\"Ann\",\"score\":500},{\"name\":\"Bo\",\"score\":300},{\"name\":\"Cy\",\"score\":100}]"})");
    EXPECT_EQ(between.hiscores(), "Ann 500; Bo 300; Captain-Marvello 300; ");
}

}  // namespace
}  // namespace marzipod
