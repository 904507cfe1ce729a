// Whole games that use only movements and gravity, played headless with an
// input script: where everything ends up follows from the movement rules.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/play_report.hpp"

namespace marzipod {
namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(MARZIPOD_ENGINE_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The summary's numbers for the first object of a type: "x", "y", "dir" ...
struct Found {
    std::string text;
    double number(const std::string& key) const {
        const std::string pattern = "\"" + key + "\":";
        const auto at = text.find(pattern);
        EXPECT_NE(at, std::string::npos) << key;
        return at == std::string::npos ? 0 : std::stod(text.substr(at + pattern.size()));
    }
};

Found objectOf(const std::string& summary, const std::string& typeId) {
    const auto at = summary.find("\"type\":\"" + typeId + "\"");
    EXPECT_NE(at, std::string::npos) << typeId;
    if (at == std::string::npos) return {};
    return Found{summary.substr(at, summary.find('}', at) - at)};
}

std::string play(const std::string& game, std::int64_t ticks) {
    PlayRequest request;
    request.gameText = fixture(game + ".marzipod");
    request.inputScript = fixture(game + ".input");
    request.ticks = ticks;
    PlayResult result = playGame(request);
    EXPECT_TRUE(result.ok) << result.error;
    return result.output;
}

TEST(MovementGames, LaddersAndLedges) {
    const std::string summary = play("ladders-and-ledges", 240);
    // Right held for 20 ticks: 0.4 more a tick up to 4, then 10 ticks to slow
    // down: 22 + 40 + 18 pixels, onto the ladder, then up it to its top at 240.
    const Found hero = objectOf(summary, "obj-hero");
    EXPECT_NEAR(hero.number("x"), 250, 1e-9);
    EXPECT_NEAR(hero.number("y"), 232, 1e-9);
    // Walked as far, jumped with its own key at tick 40 and landed again.
    const Found jumper = objectOf(summary, "obj-jumper");
    EXPECT_NEAR(jumper.number("x"), 530, 1e-9);
    EXPECT_EQ(jumper.number("y"), 392);
    // Dropped onto the shelf, a platform, with its bottom on the shelf's top.
    EXPECT_EQ(objectOf(summary, "obj-crate").number("y"), 292);
    // Still walking on the ledge it started on, never off it.
    const Found guard = objectOf(summary, "obj-guard");
    EXPECT_EQ(guard.number("y"), 192);
    EXPECT_GT(guard.number("x"), 400);
    EXPECT_LT(guard.number("x"), 600);
    EXPECT_EQ(guard.number("speed"), 20);
}

TEST(MovementGames, TopDownTraffic) {
    const std::string summary = play("top-down-traffic", 120);
    // Right into the wall at 300 (stopped at 292), then 30 ticks down and 20 up at 4 pixels.
    const Found hero = objectOf(summary, "obj-hero");
    EXPECT_EQ(hero.number("x"), 292);
    EXPECT_EQ(hero.number("y"), 140);
    EXPECT_EQ(hero.number("dir"), 8);
    // 120 ticks up-right at 2 pixels, through nothing.
    const Found ball = objectOf(summary, "obj-ball");
    EXPECT_NEAR(ball.number("x"), 100 + 240 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(ball.number("y"), 400 - 240 * std::sqrt(0.5), 1e-9);
    // A 50-tick loop: 20 ticks into its second round.
    const Found rover = objectOf(summary, "obj-rover");
    EXPECT_EQ(rover.number("x"), 130);
    EXPECT_EQ(rover.number("y"), 50);
    // Never reversed (down held), never turned standing (right held); 20 ticks
    // of accelerating to 60, then 40 of rolling to a stop: 50.4 + 93.6 pixels.
    const Found car = objectOf(summary, "obj-car");
    EXPECT_NEAR(car.number("x"), 244, 1e-9);
    EXPECT_EQ(car.number("y"), 300);
    EXPECT_EQ(car.number("speed"), 0);
    // The pointer at (300, 200), kept inside x 0..200.
    const Found pointer = objectOf(summary, "obj-pointer");
    EXPECT_EQ(pointer.number("x"), 200);
    EXPECT_EQ(pointer.number("y"), 200);
    // The dog has closed in on the hero.
    const Found dog = objectOf(summary, "obj-dog");
    EXPECT_LT(std::hypot(dog.number("x") - 292, dog.number("y") - 140), std::hypot(500 - 200, 400 - 100) - 100);
}

}  // namespace
}  // namespace marzipod
