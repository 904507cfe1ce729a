#include "web/page/page_game.hpp"

#include <gtest/gtest.h>

#include "events/catalogue/catalogue.hpp"
#include "model/defaults.hpp"

namespace marzipod {
namespace {

struct RecordingHost : PageHost, SoundOutput, LocalStorageBackend {
    std::vector<std::string> warnings;
    int ends = 0, frameChanges = 0;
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
    LocalRead get(const std::string&) override { return {}; }
    bool set(const std::string&, const std::string&) override { return true; }
    void remove(const std::string&) override {}
};

Event alwaysDo(const std::string& actionDef) {
    Event event;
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
    PageGame page(game, PageServices{host, host, host, [&] { return now; }, 1.0, builtinEventSystem(), nullptr});
    EXPECT_EQ(page.canvas->size().width, 640);
    EXPECT_EQ(host->frameChanges, 1);

    page.drawOnce();
    EXPECT_FALSE(page.canvas->numbers.empty()) << "the start screen shows the first level";
    EXPECT_FALSE(page.refresh(1016)) << "nothing runs before the first click";

    page.play();
    EXPECT_TRUE(page.started);
    EXPECT_FALSE(page.refresh(1020)) << "the game ended in its first tick";
    EXPECT_FALSE(page.canvas->numbers.empty());
    EXPECT_EQ(host->ends, 1);
    EXPECT_TRUE(page.ended);
    ASSERT_EQ(host->warnings.size(), 1u);
    EXPECT_EQ(host->warnings[0], "[Marzipod] Event 1: unknown action \"nothing.here\"");

    now = 5000;
    page.play();  // a click on "The End" plays again from the start
    EXPECT_FALSE(page.ended);
    EXPECT_EQ(host->frameChanges, 2);
}

}  // namespace
}  // namespace marzipod
