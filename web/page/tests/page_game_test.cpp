/*
 * Runs a PageGame against one recording host that serves as page host, sound output and local
 * storage at once. It checks the page's life cycle: drawing before play, warnings and the end,
 * playing again, events made later, and pictures arriving in stages. Sound and storage calls all
 * succeed and record nothing, so only warnings, ends and level changes are observed.
 */
#include "web/page/page_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "events/catalogue/catalogue.hpp"
#include "events/catalogue/tests/fixture_text.hpp"
#include "model/defaults.hpp"
#include "model/game_file.hpp"
#include "web/page/page_image_store.hpp"

namespace marzipod {
namespace {

struct RecordingHost : PageHost, SoundOutput, LocalStorageBackend {
    std::vector<std::string> warnings;
    int ends = 0, frameChanges = 0;
    // Text measures 10 per byte, so widths are predictable.
    double measureText(const std::string&, const std::string& text) override { return 10.0 * text.size(); }
    void warn(const std::string& message) override { warnings.push_back(message); }
    void ended() override { ends += 1; }
    void frameChanged() override { frameChanges += 1; }
    bool startEffect(int, const std::string&, double) override { return true; }
    void startMusic(const std::string&, double) override {}
    void setLevel(int, double) override {}
    void pause(int) override {}
    void suspendMusic(bool) override {}
    bool musicPaused() const override { return false; }
    // Reads find nothing and do not fail, so storage behaves as empty.
    LocalRead get(const std::string&) override { return {}; }
    bool set(const std::string&, const std::string&) override { return true; }
    void remove(const std::string&) override {}
};

Event alwaysDo(const std::string& actionDef) {
    Event event;
    // A system.always condition makes its action run on every tick.
    event.conditions.push_back(Condition{"c", "system.always", std::nullopt, false, {}});
    event.actions.push_back(Action{"a", actionDef, std::nullopt, {}});
    return event;
}

TEST(PageGame, PlaysDrawsWarnsAndEnds) {
    Project game = newProject("Page");
    game.frames.front().events.push_back(EventRow{"e1", alwaysDo("nothing.here")});
    game.frames.front().events.push_back(EventRow{"e2", alwaysDo("system.endApplication")});
    auto host = std::make_shared<RecordingHost>();
    double now = 1000;
    // The services in field order: host, sound, storage, clock, seed 1, the built-in events and no
    // image store, with startFrame left at 0.
    PageGame page(game, PageServices{host, host, host, [&] { return now; }, 1.0, builtinEventSystem(), nullptr});
    EXPECT_EQ(page.canvas->size().width, 640);
    // The player reports its first level once while it is being constructed.
    EXPECT_EQ(host->frameChanges, 1);

    page.drawOnce();
    EXPECT_FALSE(page.canvas->numbers.empty()) << "the start screen shows the first level";
    EXPECT_FALSE(page.refresh(1016)) << "nothing runs before the first click";

    page.play();
    EXPECT_TRUE(page.started);
    // In that first tick the unknown action gives one warning with the host's prefix, and
    // endApplication ends the game.
    EXPECT_FALSE(page.refresh(1020)) << "the game ended in its first tick";
    EXPECT_FALSE(page.canvas->numbers.empty());
    EXPECT_EQ(host->ends, 1);
    EXPECT_TRUE(page.ended);
    ASSERT_EQ(host->warnings.size(), 1u);
    // The rows are numbered from 1, so the first row is reported as "Event 1".
    EXPECT_EQ(host->warnings[0], "[Marzipod] Event 1: unknown action \"nothing.here\"");

    now = 5000;
    page.play();  // a click on "The End" plays again from the start
    EXPECT_FALSE(page.ended);
    // The restart counts as a second level change.
    EXPECT_EQ(host->frameChanges, 2);
}

// What a game has come to: its scores and values, its groups' switches and
// where each of its objects is.
std::string stateOf(const Player& player) {
    std::ostringstream out;
    out << "score " << player.globals.score << ' ' << player.globals.score2 << " lives " << player.globals.lives;
    for (double value : player.globals.values) out << ' ' << value;
    // Groups are copied into a std::map so that they print in key order, which keeps two runs
    // comparable whatever order ctx->groups holds them in.
    std::map<std::string, bool> groups(player.ctx->groups.begin(), player.ctx->groups.end());
    for (const auto& [id, on] : groups) out << "\n" << id << (on ? " on" : " off");
    for (const auto& instance : player.scene->instances)
        out << "\n" << instance->typeId << ' ' << instance->x << ' ' << instance->y << (instance->dead ? " dead" : "");
    return out.str();
}

// The page's player makes the events after its first picture, which needs
// none: the game then plays as if it had had them from the start, groups
// switched on or off at start and each level's selection included.
TEST(PageGame, EventsMadeAfterTheFirstPicturePlayTheSame) {
    // Each fixture is played twice, once with events given at construction and once with events
    // made later, and the two resulting states must match.
    for (const char* name : {"groups.marzipod", "sprite_breakout.marzipod", "level-changes.marzipod"}) {
        const Project game = readGame(testing::fixtureText(name));
        auto played = [&](bool later) {
            auto host = std::make_shared<RecordingHost>();
            // Both runs get the same fixed clock and seed.
            PageServices services{host, host, host, [] { return 0.0; }, 7.0, later ? nullptr : builtinEventSystem(),
                                  nullptr};
            if (later) services.makeEvents = builtinEventSystem;
            PageGame page(game, services);
            page.drawOnce();
            // With events to be made later, drawOnce leaves the runner unmade; play() attaches the
            // events.
            EXPECT_EQ(page.player->runner == nullptr, later) << name;
            page.play();
            // 240 ticks are driven directly rather than through refresh.
            for (int tick = 0; tick < 240; ++tick) page.player->tick();
            return stateOf(*page.player);
        };
        EXPECT_EQ(played(true), played(false)) << name;
    }
}

// Two levels, each showing one sprite with a picture of its own.
constexpr const char* twoLevelGame = R"({"version": 1, "name": "Two",
  "settings": {"width": 320, "height": 240, "initialLives": 3, "controls": {"up": "ArrowUp", "down": "ArrowDown",
    "left": "ArrowLeft", "right": "ArrowRight", "fire1": "Space", "fire2": "ShiftLeft"}},
  "objectTypes": {
    "obj-a": {"id": "obj-a", "name": "A", "kind": "active", "visibleAtStart": true, "movement": {"kind": "static"},
      "fineCollision": true, "destroyIfTooFar": true, "altValueNames": [], "animations": {"stopped": {"fps": 8,
      "loop": true, "backTo": 0, "directions": {"0": {"frames": [{"imageId": "img-a", "hotspot": {"x": 0, "y": 0},
      "actionPoint": {"x": 0, "y": 0}}]}}}}},
    "obj-b": {"id": "obj-b", "name": "B", "kind": "active", "visibleAtStart": true, "movement": {"kind": "static"},
      "fineCollision": true, "destroyIfTooFar": true, "altValueNames": [], "animations": {"stopped": {"fps": 8,
      "loop": true, "backTo": 0, "directions": {"0": {"frames": [{"imageId": "img-b", "hotspot": {"x": 0, "y": 0},
      "actionPoint": {"x": 0, "y": 0}}]}}}}}},
  "frames": [
    {"id": "f1", "name": "One", "width": 320, "height": 240, "backgroundColor": "#000000", "events": [],
      "instances": [{"id": "i1", "typeId": "obj-a", "x": 10, "y": 10}]},
    {"id": "f2", "name": "Two", "width": 320, "height": 240, "backgroundColor": "#000000", "events": [],
      "instances": [{"id": "i2", "typeId": "obj-b", "x": 10, "y": 10}]}],
  "assets": {"sounds": {}, "images": {
    "img-a": {"id": "img-a", "name": "A", "width": 2, "height": 2, "png": "data:image/png;base64,"},
    "img-b": {"id": "img-b", "name": "B", "width": 2, "height": 2, "png": "data:image/png;base64,"}}}})";

// Looks for the picture's id among the command buffer's strings, which these tests take to mean
// the picture was drawn.
bool drawsPicture(const PageGame& page, const std::string& imageId) {
    const auto& strings = page.canvas->strings;
    return std::find(strings.begin(), strings.end(), imageId) != strings.end();
}

// The page draws its first picture as soon as the pictures that picture
// shows are decoded, which a draw finds; their pixels, and so their masks,
// come before the first tick.
TEST(PageImageStore, FirstPicturesFirstPixelsLater) {
    Project game = readGame(twoLevelGame, PictureData::Skip);
    // The store is built from the project, so it knows each picture's stored size before any
    // pixels come.
    auto images = std::make_shared<PageImageStore>(game);
    // Noting is switched on, as while the browser is still decoding.
    images->noteMissing = true;
    auto host = std::make_shared<RecordingHost>();
    PageGame page(game, PageServices{host, host, host, [] { return 0.0; }, 1.0, builtinEventSystem(), images});

    page.drawOnce();
    EXPECT_EQ(images->missing, std::set<std::string>{"img-a"}) << "only the first level's picture";
    EXPECT_FALSE(drawsPicture(page, "img-a"));

    images->decoded("img-a");
    page.drawOnce();
    EXPECT_TRUE(drawsPicture(page, "img-a")) << "drawn before its pixels come";

    // Sixteen bytes fit a 2 × 2 RGBA picture, so img-a gets its mask.
    images->add("img-a", RgbaImage{2, 2, std::vector<std::uint8_t>(16, 255)});
    // An id the game has no picture for is ignored.
    images->add("img-unknown", RgbaImage{2, 2, std::vector<std::uint8_t>(16, 255)});
    images->decoded("img-b");
    images->add("img-b", RgbaImage{2, 2, std::vector<std::uint8_t>(15, 255)});  // pixels that do not fit their size
    // complete() drops img-b, which was decoded but got no pixels that fit, and stops noting
    // missing pictures.
    images->complete();
    ASSERT_NE(images->image("img-a"), nullptr);
    EXPECT_TRUE(images->image("img-a")->mask);
    EXPECT_EQ(images->image("img-unknown"), nullptr);
    EXPECT_EQ(images->image("img-b"), nullptr) << "without pixels, as if the browser could not decode it";
    EXPECT_TRUE(images->missing.empty());
}

}  // namespace
}  // namespace marzipod
