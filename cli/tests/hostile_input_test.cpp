// Files and games that try to break the tool: repeats, runaway games, input
// that is not a file or far too big, output that cannot be written. Each
// must end in plain words, with nothing lost and nothing hanging.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tool.hpp"
#include "engine/work_limits.hpp"
#include "model/defaults.hpp"
#include "model/game_file.hpp"
#include "tool_run.hpp"

namespace marzipod::cli {
namespace {

namespace fs = std::filesystem;

class HostileInput : public ToolFiles {};

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ExpressionPtr number(double v) { return makeExpression(NumberExpr{v}); }

// Builds a condition of kind def with its other fields left empty. Only a positive times adds a
// "times" parameter, so the default 0 suits conditions such as system.always that take none.
Condition condition(std::string id, std::string def, double times = 0) {
    Condition c{std::move(id), std::move(def), std::nullopt, false, {}};
    if (times > 0) c.params.set("times", ExprParam{number(times)});
    return c;
}

// An action that adds 1 to the global value named by letter. Each run of its event raises that
// value by one, which is how the play tests count runs through summary["values"].
Action addToValue(std::string id, const char* letter) {
    Action a{std::move(id), "global.add", std::nullopt, {}};
    a.params.set("which", ChoiceParam{letter});
    a.params.set("value", ExprParam{number(1)});
    return a;
}

// Asks for one new object of typeId at (10, 10), with the position's third member left empty.
Action createObject(std::string id, std::string typeId) {
    Action a{std::move(id), "create.object", std::nullopt, {}};
    a.params.set("object", ObjectRefParam{std::move(typeId)});
    a.params.set("pos", PositionParam{number(10), number(10), std::nullopt});
    return a;
}

// A 16 by 16 quick backdrop type with no obstacle and a solid fill. The id is stored inside the
// type, so a caller can make it differ from the key the type is stored under.
ObjectType block(std::string id) {
    return ObjectType{std::move(id), "Block", true, QuickBackdropType{16, 16, Obstacle::None, SolidFill{"#ff004d"}}};
}

// One repeat of every kind of id in one game.
std::string repeatsOfEveryKind() {
    Project p = newProject("Repeats");
    p.objectTypes.set("obj-a", block("obj-a"));
    // Stored under the key obj-b but carrying the id obj-a. The reader reports this at
    // objectTypes.obj-b.id, the key's path, and the same mismatch is repeated below for a picture
    // and a sound.
    p.objectTypes.set("obj-b", block("obj-a"));
    p.assets.images.set("img-1", ImageAsset{"img-1", "Dot", 2, 2, shareText("data:image/png;base64,AAAA")});
    p.assets.images.set("img-2", ImageAsset{"img-1", "Dot", 2, 2, shareText("data:image/png;base64,AAAA")});
    p.assets.sounds.set("snd-1", SoundAsset{"snd-1", "Boing", SoundMime::Wav, shareText("data:audio/wav;base64,UklG")});
    p.assets.sounds.set("snd-2", SoundAsset{"snd-1", "Boing", SoundMime::Wav, shareText("data:audio/wav;base64,UklG")});
    Frame& level = p.frames[0];
    level.id = "frame-1";
    // Both layers are layer-1, and the warning points at the second one, at index 1.
    level.layers = std::vector<Layer>{{"layer-1", "Back", true, false}, {"layer-1", "Front", true, false}};
    // Two passes push the same instance, event, condition and action ids, so each appears twice
    // and every warning points at the copy with index 1. The instance copy comes back renamed
    // inst-1-2.
    for (int i = 0; i < 2; ++i) {
        level.instances.push_back(
            Instance{"inst-1", "obj-a", "layer-1", 10.0 * i, 0, std::nullopt, std::nullopt, std::nullopt});
        level.events.push_back(EventRow{"ev-1", Event{{condition("cond-1", "system.always")}, {addToValue("act-1", "A")}, std::nullopt}});
    }
    // A second level also given the id frame-1, which the reader renames frame-1-2.
    p.frames.push_back(newFrame("Level 2", std::string("frame-1")));
    return writeGame(p);
}

// Three nested "Repeat the actions…" of 1000: 10^9 actions a tick, then an
// ordinary event after it.
std::string threeRepeats() {
    Project p = newProject("Repeats");
    // The conditions of one event nest, so its action would run 1000 × 1000 × 1000 = 10^9 times a
    // tick. The play test expects value A to stay 0, so the event must be stopped before any of
    // that work is done.
    Event runaway{{condition("c1", "system.always"), condition("c2", "system.repeat", 1000),
                   condition("c3", "system.repeat", 1000), condition("c4", "system.repeat", 1000)},
                  {addToValue("a1", "A")}, std::nullopt};
    p.frames[0].events.push_back(EventRow{"ev-1", runaway});
    // A separate, later event that adds to value B once a tick. After 3 ticks B must read 3, which
    // shows that stopping the runaway did not end the rest of the tick.
    p.frames[0].events.push_back(EventRow{"ev-2", Event{{condition("c5", "system.always")}, {addToValue("a2", "B")}, std::nullopt}});
    return writeGame(p);
}

// 1000 × 30 objects asked for in one tick: more than a tick may make.
std::string creatingFlood() {
    Project p = newProject("Flood");
    p.objectTypes.set("obj-a", block("obj-a"));
    // Nested repeats of 1000 and 30 ask for 30,000 creations in one tick. The test expects the
    // event to be stopped with exactly maxNewObjectsPerTick instances left.
    Event flood{{condition("c1", "system.always"), condition("c2", "system.repeat", 1000),
                 condition("c3", "system.repeat", 30)},
                {createObject("a1", "obj-a")}, std::nullopt};
    p.frames[0].events.push_back(EventRow{"ev-1", flood});
    return writeGame(p);
}

// A spawner that makes spawners: twice as many every tick.
std::string selfSpawningSpawner() {
    Project p = newProject("Spawners");
    // The spawner type names itself as what it spawns, so each object it makes is a spawner too.
    // Doubling from one instance for 24 ticks would reach 2^24 = 16,777,216, so the count has to
    // be held at maxLiveObjects.
    p.objectTypes.set("obj-spawner", ObjectType{"obj-spawner", "Spawner", true, SpawnerType{"obj-spawner", 1, 0, 0, -1, true}});
    p.frames[0].instances.push_back(
        Instance{"inst-1", "obj-spawner", std::nullopt, 100, 100, std::nullopt, std::nullopt, std::nullopt});
    return writeGame(p);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence of from is replaced. A missing one records a non-fatal failure
    // naming it, and the text comes back unchanged, so a base text that no longer contains the
    // spot shows up as a failure.
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string utf16(const std::string& ascii) {
    // Puts FF FE in front and follows every byte with a zero byte. This gives little-endian UTF-16
    // only for ASCII input, which is the only kind passed here.
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
}

// What the reader and `marzipod check` both say of a file: the same words,
// a failure as the problem (status 1), anything mended as warnings (status 0).
struct ReadCase {
    // A label for the case, printed with every failed expectation.
    const char* what;
    std::string text;
    // The exit status expected of check: Success when the reader mends the file and warns,
    // InvalidGame when it refuses it.
    int status;
    std::vector<std::string> messages;  // each appears once on standard error, after "{file}: "
};

TEST_F(HostileInput, TheReaderAndCheckSayTheSameOfEachFile) {
    // A valid fresh game; most cases below are this text with one spot edited by replaced.
    const std::string game = writeGame(newProject("Hostile"));
    const std::string warning = "warning: ";
    // The non-UTF-8 case expects one warning, not one per bad byte. The UTF-16 case without a mark
    // starts with the two replacement characters a UTF-8 decoder leaves in place of FF FE, and
    // must still be recognised. 1e400 is beyond the largest double. The megabyte name, 1 << 20 =
    // 1,048,576 bytes, must read with no message at all.
    const ReadCase cases[] = {
        {"a repeat of every kind of id", repeatsOfEveryKind(), Success,
         {warning + "objectTypes.obj-b.id: the object had the id \"obj-a\"",
          warning + "frames.0.layers.1.id: the layer id \"layer-1\" was used twice",
          warning + "frames.0.instances.1.id: the instance id \"inst-1\" was used twice; this one is now \"inst-1-2\".",
          warning + "frames.0.events.1.id: the event id \"ev-1\" was used twice",
          warning + "frames.0.events.1.conditions.0.id: the condition id \"cond-1\" was used twice",
          warning + "frames.0.events.1.actions.0.id: the action id \"act-1\" was used twice",
          warning + "frames.1.id: the level id \"frame-1\" was used twice; this one is now \"frame-1-2\".",
          warning + "assets.images.img-2.id: the picture had the id \"img-1\"",
          warning + "assets.sounds.snd-2.id: the sound had the id \"snd-1\""}},
        {"a name repeated inside one object", replaced(game, "\"name\": \"Hostile\"", "\"name\": \"A\", \"name\": \"Hostile\""),
         Success, {warning + "(top): the name \"name\" appears more than once; the last one counts."}},
        {"text that is not UTF-8", replaced(game, "\"Hostile\"", "\"Gr\xFCn\""), Success,
         {warning + "Some of the text was not UTF-8; those characters were replaced with \xEF\xBF\xBD."}},
        {"UTF-16 with a byte-order mark", utf16(game), InvalidGame,
         {"This file is saved as UTF-16; Marzipod games are UTF-8."}},
        {"UTF-16 as a UTF-8 decoder leaves it", "\xEF\xBF\xBD\xEF\xBF\xBD" + utf16(game).substr(2), InvalidGame,
         {"This file is saved as UTF-16; Marzipod games are UTF-8."}},
        {"a number too large for any use", replaced(game, "\"width\": 640", "\"width\": 1e400"), InvalidGame,
         {"This game file is damaged at line 5: Too big: this number is too large to use"}},
        {"a megabyte of text", replaced(game, "\"Hostile\"", "\"" + std::string(1 << 20, 'x') + "\""), Success, {}},
    };
    for (const ReadCase& c : cases) {
        // The reader.
        std::vector<std::string> said;
        try {
            // Notes get the "warning: " prefix so that mended files and refused ones are compared
            // against the same list, in the order the reader gives them.
            said = readGameForUse(c.text).notes;
            for (std::string& note : said) note = warning + note;
        } catch (const GameFileError& error) {
            // A refused file yields exactly one message: the error's text.
            said = {error.what()};
        }
        // ASSERT stops here when the counts differ, because the indexed loop below would otherwise
        // pair the wrong messages or run past c.messages.
        ASSERT_EQ(said.size(), c.messages.size()) << c.what;
        // Only the start of each message has to match, so an expected message may be a prefix of
        // what the reader says.
        for (std::size_t i = 0; i < said.size(); ++i)
            EXPECT_EQ(said[i].substr(0, c.messages[i].size()), c.messages[i]) << c.what;

        // The tool, in the same words under the file's name.
        const std::string file = write("game.marzipod", c.text);
        // The same bytes, now a file on disk, go through check in-process.
        ToolRun checked = run({"check", file});
        EXPECT_EQ(checked.status, c.status) << c.what << "\n" << checked.err;
        std::size_t lines = 0;
        for (const std::string& message : c.messages) {
            // Each expected message must appear after the file's path and ": ", as in check's
            // "{file}: {problem}" lines.
            EXPECT_NE(checked.err.find(file + ": " + message), std::string::npos) << c.what << "\n" << checked.err;
        }
        // Counting newlines holds the output to one line per message, so the megabyte case must
        // print nothing and no case may add lines.
        for (char ch : checked.err) lines += ch == '\n';
        EXPECT_EQ(lines, c.messages.size()) << c.what << "\n" << checked.err;

        // `format` writes the mended game, which reads back with nothing to say.
        if (c.status == Success) {
            ToolRun formatted = run({"format", file});
            ASSERT_EQ(formatted.status, Success) << c.what;
            // The formatted text, read again, gives no notes. Every repeat was renamed and the bad
            // text replaced, not just reported.
            EXPECT_TRUE(readGameForUse(formatted.out).notes.empty()) << c.what;
        }
    }
}

// The summary line of `marzipod play`, parsed.
rapidjson::Document played(const ToolRun& run) {
    rapidjson::Document summary;
    summary.Parse(run.out.c_str());
    return summary;
}

// Collects the "errors" array's strings in the order play lists them.
std::vector<std::string> errorsOf(const rapidjson::Document& summary) {
    std::vector<std::string> errors;
    for (const auto& error : summary["errors"].GetArray()) errors.emplace_back(error.GetString());
    return errors;
}

TEST_F(HostileInput, ARunawayEventIsStoppedAndTheRestOfTheGameGoesOn) {
    // Three ticks are run, so an error reported once per tick would give three entries instead of
    // the one expected.
    ToolRun run3 = run({"play", write("repeats.marzipod", threeRepeats()), "--ticks", "3"});
    ASSERT_EQ(run3.status, Success) << run3.err;
    rapidjson::Document summary = played(run3);
    EXPECT_EQ(errorsOf(summary), std::vector<std::string>{"Event 1 repeats too many times: it was stopped."});
    EXPECT_EQ(summary["values"][0].GetDouble(), 0);  // the runaway did none of its work
    EXPECT_EQ(summary["values"][1].GetDouble(), 3);  // the event after it ran every tick

    ToolRun flood = run({"play", write("flood.marzipod", creatingFlood()), "--ticks", "1"});
    ASSERT_EQ(flood.status, Success) << flood.err;
    summary = played(flood);
    EXPECT_EQ(errorsOf(summary), std::vector<std::string>{"Event 1 repeats too many times: it was stopped."});
    // The tick keeps as many objects as one tick may make, and no more.
    EXPECT_EQ(summary["instances"].Size(), maxNewObjectsPerTick);
}

TEST_F(HostileInput, ASpawnerThatMakesSpawnersStopsAtTheObjectLimitAndSaysSoOnce) {
    ToolRun spawned = run({"play", write("spawners.marzipod", selfSpawningSpawner()), "--ticks", "24"});
    ASSERT_EQ(spawned.status, Success) << spawned.err;
    rapidjson::Document summary = played(spawned);
    // A single tooManyObjectsMessage over all 24 ticks: the limit is reported once.
    EXPECT_EQ(errorsOf(summary), std::vector<std::string>{tooManyObjectsMessage});
    EXPECT_EQ(summary["instances"].Size(), maxLiveObjects);
}

TEST_F(HostileInput, OnlyRegularFilesOfAGamesSizeAreRead) {
    const std::string fifo = (folder / "pipe").string();
    // Opening a FIFO for reading waits for a writer, and none ever comes, so this case would hang
    // unless the file is refused by its type.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Sparse: two gigabytes on the disk's books, none of it written.
    const std::string huge = write("huge.marzipod", "");
    // 2 × 1024³ = 2,147,483,648 bytes, which the message shows as 2.0 GB. resize_file only extends
    // the length, so no data is written.
    fs::resize_file(huge, 2ull * 1024 * 1024 * 1024);

    struct FileCase {
        std::string path;
        std::string message;
    };
    // /dev/zero is a device that never runs out of bytes, so like the FIFO it must be refused by
    // its type rather than read.
    const FileCase cases[] = {
        {fifo, "Couldn't open that file: it is not a regular file"},
        {"/dev/zero", "Couldn't open that file: it is not a regular file"},
        {huge, "This file is too big to be a Marzipod game (2.0 GB)."},
    };
    for (const FileCase& c : cases) {
        // Each reading command must refuse each path with CannotRead and print exactly one line:
        // the path, then the reason.
        for (const char* command : {"check", "format", "describe"}) {
            ToolRun refused = run({command, c.path});
            EXPECT_EQ(refused.status, CannotRead) << command << ' ' << c.path;
            EXPECT_EQ(refused.err, c.path + ": " + c.message + "\n") << command;
        }
        // For play only the message is compared; its status is not checked here.
        ToolRun playing = run({"play", c.path, "--ticks", "1"});
        EXPECT_EQ(playing.err, c.path + ": " + c.message + "\n");
    }
}

TEST_F(HostileInput, OutputThatCannotBeWrittenIsAFailureThatSaysWhy) {
    // Standard output on a full disk.
    int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    std::istringstream in;
    std::ostringstream err;
    for (std::vector<std::string> arguments : {std::vector<std::string>{"new"}, {"sample", "--list"}}) {
        err.str("");
        // Unlike run, runProgram writes to a real descriptor. The error stream must hold only the
        // write failure, in the system's words for ENOSPC.
        EXPECT_EQ(runProgram(arguments, in, full, err), CannotWrite) << arguments[0];
        EXPECT_EQ(err.str(), "marzipod: Couldn't write: No space left on device\n") << arguments[0];
    }
    ::close(full);

    // A page written over an old one when the disk takes only 4 kB more: the
    // old page stays whole and nothing is left beside it.
    const std::string page = write("page.html", "old page");
    // A player bigger than the room left, so the page cannot fit.
    const std::string player = write("player.js", "// " + std::string(20'000, 'p') + "\n");
    const std::string game = write("game.marzipod", writeGame(newProject("Full")));
    struct rlimit kept {};
    ::getrlimit(RLIMIT_FSIZE, &kept);
    struct rlimit small = kept;
    // Only the soft limit is lowered to 4,096 bytes. It applies to this whole process, which also
    // runs the tool.
    small.rlim_cur = 4096;
    // Past RLIMIT_FSIZE the system sends SIGXFSZ, whose default action ends the process, here the
    // test runner itself. With the signal ignored, the write fails with EFBIG instead, reported as
    // "File too large".
    auto keptSignal = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    // Any other file written between here and the restore would hit the same 4 kB limit.
    ToolRun exported = run({"export", game, "-o", page, "--player", player});
    ::setrlimit(RLIMIT_FSIZE, &kept);
    ::signal(SIGXFSZ, keptSignal);

    EXPECT_EQ(exported.status, CannotWrite);
    // The message names the page, not the .saving file the page is first written to.
    EXPECT_EQ(exported.err, "marzipod export: Couldn't write " + page + ": File too large\n");
    // The failed write must leave the old page's bytes untouched.
    EXPECT_EQ(fileBytes(page), "old page");
    // Nor may the partly written .saving file be left behind.
    EXPECT_FALSE(fs::exists(page + ".saving"));
}

}  // namespace
}  // namespace marzipod::cli
