/*
 * Checks that repeated ids are mended after a game round-trips through the file: the first holder
 * keeps the id, and each later holder gets a fresh one, with one note per mend. Each case starts
 * from the rich game and makes one change that repeats an id. It then writes and reads the game
 * and checks the note, the mendedIds flag and the first holders' ids. A second round trip must
 * find nothing to mend and write the same text. The second test calls mendRepeatedIds directly to
 * see how fresh ids skip names already taken and how levels are judged apart.
 */
#include "model/repeated_ids.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "model/game_file.hpp"
#include "rich_project.hpp"

namespace marzipod {
namespace {

using testing::richProject;

// Reaches row 1 of the group at event row 1 of level 0, which in the rich game is the empty event
// "ev-2"; std::get throws std::bad_variant_access if the rich game's shape changes.
Event& secondEvent(Project& p) {
    return std::get<Event>(std::get<EventGroup>(p.frames[0].events[1].body).rows[1].body);
}

// One repeat of each kind made in the rich game, and the one change that mends it.
struct RepeatCase {
    // Label for the case, printed with every failed assertion.
    const char* what;
    std::function<void(Project&)> repeat;
    // path is the dotted field path the note must begin with, followed by a colon; newId is the
    // fresh id the note must quote.
    std::string path, oldId, newId;
};

TEST(RepeatedIds, EachRepeatAfterTheFirstGetsAFreshIdAndTheFirstKeepsItsOwn) {
    // Records kept under a key are expected to get their key as the fresh id ("obj-platform",
    // "img-2", "snd-2"). Rows in lists get the repeated id with "-2" added.
    const RepeatCase cases[] = {
        {"level", [](Project& p) { p.frames[1].id = "frame-1"; }, "frames.1.id", "frame-1", "frame-1-2"},
        {"object", [](Project& p) { p.objectTypes.find("obj-platform")->id = "obj-active"; },
         "objectTypes.obj-platform.id", "obj-active", "obj-platform"},
        {"instance", [](Project& p) { p.frames[0].instances[1].id = "inst-1"; }, "frames.0.instances.1.id", "inst-1",
         "inst-1-2"},
        {"layer", [](Project& p) { (*p.frames[0].layers)[1].id = "layer-1"; }, "frames.0.layers.1.id", "layer-1",
         "layer-1-2"},
        {"event", [](Project& p) { std::get<EventGroup>(p.frames[0].events[1].body).rows[1].id = "ev-1"; },
         "frames.0.events.1.rows.1.id", "ev-1", "ev-1-2"},
        {"group", [](Project& p) { p.frames[0].events[1].id = "ev-1"; }, "frames.0.events.1.id", "ev-1", "ev-1-2"},
        {"condition",
         [](Project& p) { secondEvent(p).conditions.push_back(std::get<Event>(p.frames[0].events[0].body).conditions[0]); },
         "frames.0.events.1.rows.1.conditions.0.id", "cond-1", "cond-1-2"},
        {"action",
         [](Project& p) { secondEvent(p).actions.push_back(std::get<Event>(p.frames[0].events[0].body).actions[0]); },
         "frames.0.events.1.rows.1.actions.0.id", "act-1", "act-1-2"},
        {"picture",
         [](Project& p) { p.assets.images.set("img-2", ImageAsset{"img-1", "Copy", 2, 2, p.assets.images.find("img-1")->png}); },
         "assets.images.img-2.id", "img-1", "img-2"},
        {"sound",
         [](Project& p) { p.assets.sounds.set("snd-2", SoundAsset{"snd-1", "Copy", SoundMime::Wav, p.assets.sounds.find("snd-1")->data}); },
         "assets.sounds.snd-2.id", "snd-1", "snd-2"},
    };
    // Each case builds its own rich game, so one case's change never leaks into the next.
    for (const RepeatCase& c : cases) {
        Project game = richProject();
        c.repeat(game);
        // Through the file, as a game made elsewhere arrives.
        GameForUse read = readGameForUse(writeGame(game));

        // ASSERT leaves the whole test here, so notes[0] below is never read from an empty list.
        ASSERT_EQ(read.notes.size(), 1u) << c.what;
        EXPECT_TRUE(read.mendedIds) << c.what;
        // Compares the note's first path.size()+1 characters, e.g. "frames.1.id:" for the level
        // case.
        EXPECT_EQ(read.notes[0].substr(0, c.path.size() + 1), c.path + ":") << c.what << ": " << read.notes[0];
        // The fresh id must appear in double quotes somewhere in the note.
        EXPECT_NE(read.notes[0].find("\"" + c.newId + "\""), std::string::npos) << c.what << ": " << read.notes[0];
        // The first holder keeps the id that references name.
        EXPECT_EQ(read.project.frames[0].id, "frame-1") << c.what;
        EXPECT_EQ(read.project.frames[0].instances[0].id, "inst-1") << c.what;
        EXPECT_EQ((*read.project.frames[0].layers)[0].id, "layer-1") << c.what;
        EXPECT_EQ(read.project.frames[0].events[0].id, "ev-1") << c.what;
        EXPECT_EQ(read.project.objectTypes.find("obj-active")->id, "obj-active") << c.what;
        // Mended once for good: the saved game reads back with nothing to mend.
        GameForUse again = readGameForUse(writeGame(read.project));
        // Prints the first leftover note, or nothing, so the message never indexes an empty list.
        EXPECT_TRUE(again.notes.empty()) << c.what << ": " << (again.notes.empty() ? "" : again.notes[0]);
        // Writing the mended game again gives the same text, so mending is stable.
        EXPECT_EQ(writeGame(again.project), writeGame(read.project)) << c.what;
    }
}

TEST(RepeatedIds, AFreshIdNeverTakesANameUsedLaterAndLevelsEachKeepTheirOwnRows) {
    Project game = richProject();
    // A copy of instance 0, so its id is "inst-1" as well.
    game.frames[0].instances.push_back(game.frames[0].instances[0]);       // a third "inst-1"
    game.frames[0].instances[1].id = "inst-1";                             // a second one
    // And the name that "-2" would give, further on.
    game.frames[0].instances.push_back(
        Instance{"inst-1-2", "obj-block", std::nullopt, 0, 0, std::nullopt, std::nullopt, std::nullopt});
    // A copied level keeps its rows' ids: not a repeat.
    Frame copy = game.frames[0];
    // The copied level gets its own id and no instances, so only its layers and event rows share
    // ids with level 0.
    copy.id = "frame-3";
    copy.instances.clear();
    game.frames.push_back(copy);

    // Changes game in place and returns one repair per renamed holder, in list order.
    std::vector<IdRepair> repairs = mendRepeatedIds(game);

    // Instance 1 cannot take "inst-1-2", which is held by the last instance, so it gets
    // "inst-1-3"; the copy at index 2 then gets "inst-1-4".
    ASSERT_EQ(repairs.size(), 2u);
    EXPECT_EQ(repairs[0].newId, "inst-1-3");
    EXPECT_EQ(repairs[1].newId, "inst-1-4");
    std::vector<std::string> ids;
    for (const Instance& instance : game.frames[0].instances) ids.push_back(instance.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"inst-1", "inst-1-3", "inst-1-4", "inst-1-2"}));
    // frames[2] is the copied level; its first event row still has "ev-1", so ids repeated across
    // levels are left alone.
    EXPECT_EQ(game.frames[2].events[0].id, "ev-1");
}

}  // namespace
}  // namespace marzipod
