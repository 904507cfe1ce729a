/*
 * Tests the game reader word for word: each test builds a text, usually the rich test game written
 * out and then changed, and either reads it with readGame or compares the exact problem message.
 * mutated parses the written rich game with rapidjson, applies a change made by set or erase,
 * which address members by JSON Pointer, and writes the tree back compactly. readError turns a
 * refused text into its message and an accepted one into "(accepted)", so acceptance and refusal
 * are compared as one string. Problem messages carry the dotted path of the first problem found.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>
#include <functional>

#include "model/defaults.hpp"
#include "model/game_file.hpp"
#include "model/js_number.hpp"
#include "model/record_json.hpp"
#include "rich_project.hpp"

namespace marzipod {
namespace {

using testing::richProject;
using Doc = rapidjson::Document;

// The full message for a problem at a known place, with path dotted as in
// "frames.0.instances.1.x".
std::string damaged(const std::string& path, const std::string& message) {
    return "This game file is damaged at " + path + ": " + message;
}
// The one message for any text the JSON parser itself refuses; it carries no place at all.
const std::string notJson = "This file is not a Marzipod game (it is not valid JSON).";

// readGame is called only for its throw: a GameFileError becomes its message and a text that reads
// gives "(accepted)"; any other exception escapes and fails the test.
std::string readError(const std::string& text) {
    try {
        readGame(text);
    } catch (const GameFileError& error) {
        return error.what();
    }
    return "(accepted)";
}

// The rich game with one change made to its parsed JSON.
std::string mutated(const std::function<void(Doc&)>& change) {
    // The parse result is not checked, since the text comes from writeGame; change then edits the
    // tree in place.
    Doc doc;
    doc.Parse(writeGame(richProject()).c_str());
    change(doc);
    // A plain Writer, not a pretty one, gives compact text, so tests that search it look for "x":0
    // with no space after the colon.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    return buffer.GetString();
}

// Builds a change that parses json and stores it at the JSON Pointer, creating missing members on
// the way; the value is built on the document's allocator so it can be moved into the tree.
std::function<void(Doc&)> set(const char* pointer, const char* json) {
    // The lambda copies the two pointers, not the text; every call here passes string literals,
    // which outlive it.
    return [=](Doc& doc) {
        Doc value(&doc.GetAllocator());
        value.Parse(json);
        rapidjson::Pointer(pointer).Set(doc, value);
    };
}
// Pointer::Erase leaves the tree unchanged when nothing is at the pointer.
std::function<void(Doc&)> erase(const char* pointer) {
    return [=](Doc& doc) { rapidjson::Pointer(pointer).Erase(doc); };
}

// Digits beyond the largest number a double holds are still JSON.
TEST(ReadGame, NumbersTooLargeToUse) {
    // Each spelling is about 1.8e320, past the largest double (about 1.8e308) yet valid JSON
    // grammar.
    const std::string game = writeGame(richProject());
    for (const char* digits : {"179769313486231580000e300", "-179769313486231580000e300"}) {
        std::string text = game;
        // The width is found by the writer's own number spelling after the indented layout's ": ",
        // so the replacement lands on settings.width and not on a level's width.
        const std::string width = "\"width\": " + jsNumber(richProject().settings.width);
        text.replace(text.find(width), width.size(), std::string("\"width\": ") + digits);
        // Here the problem is placed at the member's path, while 1e400 in NumbersReadExactly is
        // placed by its line.
        EXPECT_EQ(readError(text), damaged("settings.width", "Too big: this number is too large to use")) << digits;
    }
}

// A player handed the pixels by the browser reads only the start of each
// picture's data address; a damaged address is still found.
TEST(ReadGame, SkippingPictureData) {
    // With PictureData::Skip each picture's png holds only the data-URL prefix; the full read
    // afterwards shows the file held more than that.
    const std::string game = writeGame(richProject());
    const Project read = readGame(game, PictureData::Skip);
    ASSERT_FALSE(read.assets.images.empty());
    for (const auto& [id, image] : read.assets.images) EXPECT_EQ(*image.png, "data:image/png;base64,") << id;
    const Project kept = readGame(game);
    EXPECT_NE(*kept.assets.images.begin()->second.png, "data:image/png;base64,");

    std::string broken = game;
    const std::string address = "\"png\": \"data:image/png;base64,";
    // Only the first picture's prefix is swapped for a text/plain one, so the address itself is
    // wrong and skipping must still look at it.
    broken.replace(broken.find(address), address.size(), "\"png\": \"data:text/plain,");
    std::string skippingError = "(accepted)";
    try {
        readGame(broken, PictureData::Skip);
    } catch (const GameFileError& error) {
        skippingError = error.what();
    }
    // Skipping must refuse the text, and with the very message a full read gives.
    EXPECT_NE(skippingError, "(accepted)");
    EXPECT_EQ(skippingError, readError(broken));
}

// Empty and blank text, an unclosed object, a trailing comma, two top-level values, a word cut
// short, single quotes, NaN and an unclosed array all break JSON grammar.
TEST(ReadGame, TextThatIsNotJson) {
    for (const char* text : {"", "   ", "{", "{\"version\": 1,}", "{} {}", "tru", "{'a': 1}", "NaN", "[1, 2"})
        EXPECT_EQ(readError(text), notJson) << text;
    // The explicit length 5 keeps the zero byte inside the text; built from a C string it would
    // end there and leave a valid {}.
    EXPECT_EQ(readError(std::string("{}\0{}", 5)), notJson);
}

// The parser skips white space and plain string characters sixteen bytes a
// step from wherever they start; every length and place reads as one byte at
// a time would.
TEST(ReadGame, WhiteSpaceOfEveryLengthBetweenTheTokens) {
    // The compact text is the baseline: whatever white space is added between tokens, reading and
    // writing compactly again must give it back exactly.
    const std::string compact = writeGame(richProject(), GameTextLayout::Compact);
    const std::string pattern = " \t\r\n \n  \t";
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string gap;
        // Starting the pattern at length modulo its 9 characters varies which of space, tab, CR
        // and LF comes first: for length 3 the gap is pattern[3..5], newline, space, newline.
        for (std::size_t i = 0; i < length; ++i) gap += pattern[(i + length) % pattern.size()];
        // The gap around every bracket, comma and colon, and at both ends.
        std::string spaced;
        // A small scanner tracks whether c is inside a string and whether the byte before was a
        // backslash, so brackets, commas and colons inside names are copied untouched and an
        // escaped quote does not end the string.
        bool inString = false, escaped = false;
        for (char c : compact) {
            if (inString) {
                if (escaped) escaped = false;
                else if (c == '\\') escaped = true;
                else if (c == '"') inString = false;
                spaced += c;
            } else if (c == '"') {
                inString = true;
                spaced += c;
            } else if (std::strchr("{}[],:", c)) {
                // Each structural character gets the gap on both sides, and the text's first '{'
                // and last '}' put it at both ends.
                spaced += gap + c + gap;
            } else {
                spaced += c;
            }
        }
        // Any byte the parser skipped wrongly or lost in its sixteen-byte steps would change the
        // game and so the rewritten text.
        EXPECT_EQ(writeGame(readGame(spaced), GameTextLayout::Compact), compact) << length;
    }
}

TEST(ReadGame, StringsWithEscapesAndControlCharactersAnywhere) {
    // withName replaces the first "NAME" in the written game with raw JSON string content, so the
    // test controls every byte of the name between its quotes.
    const std::string game = writeGame(newProject("NAME"), GameTextLayout::Compact);
    auto withName = [&](const std::string& written) {
        std::string text = game;
        text.replace(text.find("NAME"), 4, written);
        return text;
    };
    struct Escape {
        std::string written, read;
    };
    const std::vector<Escape> escapes = {
        {"\\\"", "\""}, {"\\\\", "\\"}, {"\\n", "\n"}, {"\\/", "/"}, {"\\u00e9", "\xC3\xA9"}, {"\xC3\xA9", "\xC3\xA9"}};
    // before runs 0 to 34 and after takes 0, 1, 15, 16, 17 and 40, so each escape falls at every
    // offset around a sixteen-byte step, just before and after a boundary, and past two of them.
    for (std::size_t before = 0; before <= 34; ++before)
        for (std::size_t after : {0, 1, 15, 16, 17, 40}) {
            const std::string head(before, 'a'), tail(after, 'b');
            for (const Escape& escape : escapes) {
                // The escape appears twice with a tail between, so the second one is met after
                // scanning of plain characters has resumed.
                std::string written = head + escape.written + tail + escape.written + tail;
                EXPECT_EQ(readGame(withName(written)).name, head + escape.read + tail + escape.read + tail)
                    << written;
            }
            // A control character is never plain text, wherever it is.
            for (char control : {'\x01', '\x09', '\x0A', '\x19', '\x1A', '\x1F'}) {
                // The controls include tab and line feed, which JSON also forbids raw inside a
                // string; each must make the whole text invalid.
                std::string written = head + control + tail;
                EXPECT_EQ(readError(withName(written)), notJson) << before << " " << int(control);
            }
            // A zero byte is built with std::string(1, '\0') because a literal would end at it and
            // add nothing.
            EXPECT_EQ(readError(withName(head + std::string(1, '\0') + tail)), notJson) << before;
            // A string left open runs into the text's end.
            EXPECT_EQ(readError(game.substr(0, game.find("NAME")) + head + tail), notJson) << before;
        }
}

// Each case makes one change to the rich game and expects the exact path and message; the cases
// cover wrong types, ranges, options, tags of tagged records, record keys and array lengths at
// every level of the format.
TEST(ReadGame, ProblemMessagesAndPaths) {
    // The list of object kinds with which every bad kind tag is answered, in the format's order.
    const std::string kinds =
        "'active' | 'backdrop' | 'quickBackdrop' | 'wall' | 'group' | 'counter' | 'score' | 'lives' | 'string' | "
        "'textInput' | 'quiz' | 'hiscores' | 'timerDisplay' | 'bar' | 'button' | 'spawner'";
    struct Case {
        std::function<void(Doc&)> change;
        std::string path, message;
    };
    // Some cases show rules not visible in the format: an erased version is answered like a wrong
    // one; directions keys 07 and 32 are refused while 0 is accepted; a direction of 1e300 is
    // first refused as beyond 9007199254740991 (2^53 − 1) before the <=31 range is reached; and
    // erasing one map cell is reported on the map, not on a cell.
    const std::vector<Case> cases = {
        {set("/version", "2"), "version", "Invalid input: expected 1"},
        {erase("/version"), "version", "Invalid input: expected 1"},
        {set("/name", "7"), "name", "Invalid input: expected string, received number"},
        {erase("/settings"), "settings", "Invalid input: expected object, received undefined"},
        {set("/settings/width", "0"), "settings.width", "Too small: expected number to be >0"},
        {set("/settings/height", "2.5"), "settings.height", "Invalid input: expected int, received number"},
        {set("/settings/initialLives", "-1"), "settings.initialLives", "Too small: expected number to be >=0"},
        {set("/settings/controls/up", "\"\""), "settings.controls.up", "Too small: expected string to have >=1 characters"},
        {set("/settings/twoPlayers", "null"), "settings.twoPlayers", "Invalid input: expected boolean, received null"},
        {set("/settings/touchControls/pad", "\"diagonal\""), "settings.touchControls.pad",
         "Invalid option: expected one of \"auto\"|\"all\"|\"leftRight\"|\"upDown\"|\"none\""},
        {set("/settings/touchControls/buttons", "[\"a\",\"b\",\"c\",\"d\",\"e\"]"), "settings.touchControls.buttons", "Invalid input"},
        {set("/settings/touchControls/buttons", "\"manual\""), "settings.touchControls.buttons", "Invalid input"},
        {set("/objectTypes", "[]"), "objectTypes", "Invalid input: expected record, received array"},
        {set("/objectTypes/obj-active/kind", "\"sprite\""), "objectTypes.obj-active.kind", "Invalid discriminator value. Expected " + kinds},
        {set("/objectTypes/obj-active/name", "\"\""), "objectTypes.obj-active.name", "Too small: expected string to have >=1 characters"},
        {set("/objectTypes/obj-active/player", "3"), "objectTypes.obj-active.player", "Invalid input: expected 2"},
        {set("/objectTypes/obj-active/animations/walking/fps", "61"), "objectTypes.obj-active.animations.walking.fps",
         "Too big: expected number to be <=60"},
        {set("/objectTypes/obj-active/animations/walking/directions/07", "{\"frames\": []}"),
         "objectTypes.obj-active.animations.walking.directions.07", "Invalid key in record"},
        {set("/objectTypes/obj-active/animations/walking/directions/32", "{\"frames\": []}"),
         "objectTypes.obj-active.animations.walking.directions.32", "Invalid key in record"},
        {set("/objectTypes/obj-active/animations/walking/directions/0/frames", "[]"),
         "objectTypes.obj-active.animations.walking.directions.0.frames", "Too small: expected array to have >=1 items"},
        {set("/objectTypes/obj-active/movement/angles", "12"), "objectTypes.obj-active.movement.angles", "Invalid input"},
        {set("/objectTypes/obj-active/movement/kind", "\"fly\""), "objectTypes.obj-active.movement.kind",
         "Invalid discriminator value. Expected 'static' | 'eightDirections' | 'platform' | 'bouncingBall' | 'path' | "
         "'mouse' | 'patrol' | 'follow' | 'racer' | 'firstPerson'"},
        {set("/objectTypes/obj-path/movement/nodes/1/speed", "101"), "objectTypes.obj-path.movement.nodes.1.speed",
         "Too big: expected number to be <=100"},
        {set("/objectTypes/obj-follow/movement/range", "-1"), "objectTypes.obj-follow.movement.range",
         "Too small: expected number to be >=0"},
        {set("/objectTypes/obj-mouse/movement/bounds", "7"), "objectTypes.obj-mouse.movement.bounds",
         "Invalid input: expected object, received number"},
        {set("/objectTypes/obj-backdrop/obstacle", "\"wall\""), "objectTypes.obj-backdrop.obstacle",
         "Invalid option: expected one of \"none\"|\"obstacle\"|\"platform\"|\"ladder\""},
        {set("/objectTypes/obj-block/fill/type", "\"pattern\""), "objectTypes.obj-block.fill.type",
         "Invalid discriminator value. Expected 'solid' | 'gradient'"},
        {set("/objectTypes/obj-string/display/size", "0"), "objectTypes.obj-string.display.size", "Too small: expected number to be >0"},
        {set("/objectTypes/obj-quiz/answers", "[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\"]"),
         "objectTypes.obj-quiz.answers", "Too big: expected array to have <=8 items"},
        {set("/objectTypes/obj-quiz/answers", "[]"), "objectTypes.obj-quiz.answers", "Too small: expected array to have >=1 items"},
        {set("/objectTypes/obj-hiscores/count", "21"), "objectTypes.obj-hiscores.count", "Too big: expected number to be <=20"},
        {set("/objectTypes/obj-spawner/direction", "-2"), "objectTypes.obj-spawner.direction", "Too small: expected number to be >=-1"},
        {set("/objectTypes/obj-input/maxLength", "0"), "objectTypes.obj-input.maxLength", "Too small: expected number to be >0"},
        {set("/frames", "[]"), "frames", "Too small: expected array to have >=1 items"},
        {set("/frames/0/layers", "[]"), "frames.0.layers", "Too small: expected array to have >=1 items"},
        {set("/frames/1/map/cells/15", "null"), "frames.1.map.cells.15", "Invalid input: expected string, received null"},
        {erase("/frames/1/map/cells/15"), "frames.1.map", "the map has the wrong number of cells"},
        {set("/frames/1/map/cols", "129"), "frames.1.map.cols", "Too big: expected number to be <=128"},
        {set("/frames/0/view", "\"4d\""), "frames.0.view", "Invalid option: expected one of \"2d\"|\"3d\""},
        {set("/frames/0/instances/0/direction", "8.5"), "frames.0.instances.0.direction", "Invalid input: expected int, received number"},
        {set("/frames/0/instances/0/direction", "1e300"), "frames.0.instances.0.direction", "Too big: expected int to be <=9007199254740991"},
        {set("/frames/0/instances/0/direction", "32"), "frames.0.instances.0.direction", "Too big: expected number to be <=31"},
        {set("/frames/0/instances/1/x", "\"3\""), "frames.0.instances.1.x", "Invalid input: expected number, received string"},
        {erase("/frames/0/events/0/conditions/0/object"), "frames.0.events.0.conditions.0.object",
         "Invalid input: expected string, received undefined"},
        {set("/frames/0/events/0/conditions/0/params/flag/index", "32"), "frames.0.events.0.conditions.0.params.flag.index",
         "Too big: expected number to be <=31"},
        {set("/frames/0/events/0/conditions/0/params/cmp/op", "\"==\""), "frames.0.events.0.conditions.0.params.cmp.op",
         "Invalid option: expected one of \"=\"|\"<>\"|\"<\"|\"<=\"|\">\"|\">=\""},
        {set("/frames/0/events/0/actions/0/params/to/target/kind", "\"first\""), "frames.0.events.0.actions.0.params.to.target.kind",
         "Invalid discriminator value. Expected 'frame' | 'next' | 'previous' | 'restart'"},
        {set("/frames/0/events/0/actions/0/params/amount/expr/l/fn", "\"Sin\""), "frames.0.events.0.actions.0.params.amount.expr.l.fn",
         "Invalid option: expected one of \"Random\"|\"Abs\"|\"Min\"|\"Max\"|\"Floor\"|\"Ceil\"|\"Round\"|\"Sqrt\"|\"Str\"|\"Val\"|"
         "\"Len\"|\"Left\"|\"Right\"|\"Mid\"|\"Distance\"|\"Angle\"|\"Global\""},
        {set("/frames/0/events/0/actions/0/params/amount/expr/l/args/2/r/e/t", "\"pow\""),
         "frames.0.events.0.actions.0.params.amount.expr.l.args.2.r.e.t",
         "Invalid discriminator value. Expected 'num' | 'str' | 'bin' | 'neg' | 'call' | 'global' | 'obj'"},
        {set("/frames/0/events/0/actions/0/params/amount/expr/r/prop", "\"Z\""), "frames.0.events.0.actions.0.params.amount.expr.r.prop",
         "Invalid option: expected one of \"X\"|\"Y\"|\"Speed\"|\"Direction\"|\"Count\"|\"AnimFrame\"|\"Value\"|\"Flag\"|\"Text\"|\"Width\"|\"Height\""},
        {set("/frames/0/events/0/actions/0/params/where/relativeTo", "3"), "frames.0.events.0.actions.0.params.where.relativeTo",
         "Invalid input: expected string, received number"},
        {set("/frames/0/events/0/actions/0/params/sound/t", "\"sound\""), "frames.0.events.0.actions.0.params.sound.t",
         "Invalid discriminator value. Expected 'expr' | 'objectRef' | 'direction' | 'key' | 'animation' | 'frameRef' | 'soundRef' | "
         "'position' | 'comparison' | 'choice' | 'groupRef' | 'flag' | 'altValue' | 'playArea'"},
        {set("/frames/0/events/1/rows/0/color", "false"), "frames.0.events.1.rows.0.color", "Invalid input: expected string, received boolean"},
        {set("/frames/0/events/1/kind", "\"folder\""), "frames.0.events.1.kind",
         "Invalid discriminator value. Expected 'event' | 'group' | 'comment'"},
        {set("/assets/images/img-1/png", "\"data:image/jpeg;base64,AAAA\""), "assets.images.img-1.png",
         "Invalid string: must start with \"data:image/png;base64,\""},
        {set("/assets/sounds/snd-1/data", "\"audio.wav\""), "assets.sounds.snd-1.data", "Invalid string: must start with \"data:\""},
        {set("/assets/sounds/snd-1/mime", "\"audio/flac\""), "assets.sounds.snd-1.mime",
         "Invalid option: expected one of \"audio/wav\"|\"audio/ogg\"|\"audio/mpeg\""},
    };
    // mutated starts each case from a fresh rich game, so one change never hides another.
    for (const Case& c : cases) EXPECT_EQ(readError(mutated(c.change)), damaged(c.path, c.message));
}

// When the top value is not an object the path is the placeholder "(top)", and the message names
// what was received.
TEST(ReadGame, TopLevelValueOfTheWrongType) {
    EXPECT_EQ(readError("[]"), damaged("(top)", "Invalid input: expected object, received array"));
    EXPECT_EQ(readError("null"), damaged("(top)", "Invalid input: expected object, received null"));
    EXPECT_EQ(readError("\"game\""), damaged("(top)", "Invalid input: expected object, received string"));
}

// frames is empty and settings missing too, but name comes before both in the format's order, so
// only its problem is reported.
TEST(ReadGame, FirstProblemInVisitingOrderWins) {
    // Members in the format's order, whatever order the file holds them in.
    EXPECT_EQ(readError("{\"frames\": [], \"name\": 1, \"version\": 1}"),
              damaged("name", "Invalid input: expected string, received number"));
    // A tagged record's tag is checked before its other members.
    std::string badKindAndName = mutated([](Doc& doc) {
        set("/objectTypes/obj-active/kind", "\"sprite\"")(doc);
        set("/objectTypes/obj-active/name", "\"\"")(doc);
    });
    // The empty name is never reported: the bad tag stops the record's checks first.
    EXPECT_NE(readError(badKindAndName).find("obj-active.kind: Invalid discriminator"), std::string::npos);
    // Array elements by index, map entries in stored order.
    std::string twoBadInstances = mutated([](Doc& doc) {
        set("/frames/0/instances/1/x", "null")(doc);
        set("/frames/0/instances/0/y", "null")(doc);
    });
    // Instance 0 precedes instance 1, so its y is reported rather than the other's x.
    EXPECT_EQ(readError(twoBadInstances), damaged("frames.0.instances.0.y", "Invalid input: expected number, received null"));
}

TEST(ReadGame, NullableFieldsAcceptNullButOptionalFieldsDoNot) {
    // object on a condition and bounds on mouse movement may be null, but fade, when present, must
    // be a boolean: null does not count as absent.
    EXPECT_EQ(readError(mutated(set("/frames/0/events/0/conditions/0/object", "null"))), "(accepted)");
    EXPECT_EQ(readError(mutated(set("/objectTypes/obj-mouse/movement/bounds", "null"))), "(accepted)");
    EXPECT_EQ(readError(mutated(set("/frames/0/fade", "null"))),
              damaged("frames.0.fade", "Invalid input: expected boolean, received null"));
}

// Extra members at the top, in a level, in a movement and inside an action's expression must
// vanish on reading, so writing again gives exactly the canonical text.
TEST(ReadGame, UnknownMembersAreDroppedAndOrderIsRebuilt) {
    std::string canonical = writeGame(richProject());
    std::string withExtras = mutated([](Doc& doc) {
        set("/frames/0/notes", "\"remember\"")(doc);
        set("/objectTypes/obj-active/movement/wobble", "true")(doc);
        set("/frames/0/events/0/actions/0/params/amount/expr/l/extra", "[1, 2]")(doc);
        set("/editor", "{\"zoom\": 2}")(doc);
    });
    EXPECT_EQ(writeGame(readGame(withExtras)), canonical);
    // Reversed member order reads back into the canonical order.
    EXPECT_EQ(writeGame(readGame("{\"assets\": {\"sounds\": {}, \"images\": {}}, \"frames\": [{\"events\": [], \"instances\": [], "
                                 "\"backgroundColor\": \"#000000\", \"height\": 2, \"width\": 1, \"name\": \"L\", \"id\": \"f\"}], "
                                 "\"objectTypes\": {}, \"settings\": {\"initialLives\": 0, \"controls\": {\"fire2\": \"b\", "
                                 "\"fire1\": \"a\", \"right\": \"r\", \"left\": \"l\", \"down\": \"d\", \"up\": \"u\"}, "
                                 "\"height\": 4, \"width\": 3}, \"name\": \"N\", \"version\": 1}"),
                         GameTextLayout::Compact),
              "{\"version\":1,\"name\":\"N\",\"settings\":{\"width\":3,\"height\":4,\"controls\":{\"up\":\"u\",\"down\":\"d\","
              "\"left\":\"l\",\"right\":\"r\",\"fire1\":\"a\",\"fire2\":\"b\"},\"initialLives\":0},\"objectTypes\":{},"
              "\"frames\":[{\"id\":\"f\",\"name\":\"L\",\"width\":1,\"height\":2,\"backgroundColor\":\"#000000\","
              "\"instances\":[],\"events\":[]}],\"assets\":{\"images\":{},\"sounds\":{}}}");
}

// Zero goes in right after the opening brace and Last right before the closing one; the later one
// is read.
TEST(ReadGame, RepeatedMemberNamesKeepTheLastValue) {
    std::string text = writeGame(newProject("First"), GameTextLayout::Compact);
    text.insert(1, "\"name\":\"Zero\",");
    text.insert(text.size() - 1, ",\"name\":\"Last\"");
    EXPECT_EQ(readGame(text).name, "Last");
}

// A map's repeated key keeps its first place and its last value, in small
// maps and in maps large enough to be merged by their keys.
TEST(ReadGame, RepeatedMapKeysKeepTheFirstPlaceAndTheLastValue) {
    // One params entry whose value is a choice param holding the given text.
    auto choice = [](const std::string& key, const std::string& value) {
        return "\"" + key + "\":{\"t\":\"choice\",\"value\":\"" + value + "\"}";
    };
    // Lists the map in iteration order as key=value, so both place and value are checked; std::get
    // throws if an entry is not a choice.
    auto keysAndValues = [](const OrderedMap<ParamValue>& params) {
        std::string result;
        for (const auto& [key, value] : params) result += key + "=" + std::get<ChoiceParam>(value).value + " ";
        return result;
    };
    struct Case {
        std::vector<std::pair<std::string, std::string>> entries;
        std::string expected;
    };
    // Twenty distinct keys then k3 again, 21 entries in all: the expected line has 20, with k3
    // still fourth and holding last.
    std::vector<std::pair<std::string, std::string>> many;
    std::string manyExpected;
    for (int i = 0; i < 20; ++i) {
        many.emplace_back("k" + std::to_string(i), "v" + std::to_string(i));
        if (i != 3) manyExpected += "k" + std::to_string(i) + "=v" + std::to_string(i) + " ";
        else manyExpected += "k3=last ";
    }
    many.emplace_back("k3", "last");
    const std::vector<Case> cases = {
        {{{"a", "1"}, {"b", "2"}}, "a=1 b=2 "},
        {{{"a", "1"}, {"b", "2"}, {"a", "3"}}, "a=3 b=2 "},
        {{{"a", "1"}, {"a", "2"}, {"a", "3"}}, "a=3 "},
        {many, manyExpected},
    };
    for (const Case& c : cases) {
        std::string json = "{";
        // json.size() > 1 once anything follows the brace, so a comma goes before every entry but
        // the first.
        for (const auto& [key, value] : c.entries) json += (json.size() > 1 ? "," : "") + choice(key, value);
        json += "}";
        EXPECT_EQ(keysAndValues(readParams(json)), c.expected) << json;
    }
}

// Each spelling must give the exact double the C++ literal gives: zero with an extreme exponent,
// minus zero (which compares equal to 0.0), a short fraction, the smallest subnormal, the largest
// finite double, and thirty integer digits that need correct rounding.
TEST(ReadGame, NumbersReadExactly) {
    auto readX = [](const std::string& number) {
        // Instance 1's x is first set to 0 so that "x":0 followed by its y of 448 is a unique
        // place in the compact text; its first five characters, "x":0, are replaced.
        std::string text = mutated(set("/frames/0/instances/1/x", "0"));
        auto at = text.find("\"x\":0,\"y\":448");
        text.replace(at, 5, "\"x\":" + number);
        return readGame(text).frames[0].instances[1].x;
    };
    EXPECT_EQ(readX("0e-324"), 0.0);
    EXPECT_EQ(readX("-0e-300"), 0.0);
    EXPECT_EQ(readX("17.63424"), 17.63424);
    EXPECT_EQ(readX("5e-324"), 5e-324);
    EXPECT_EQ(readX("1.7976931348623157e308"), 1.7976931348623157e308);
    EXPECT_EQ(readX("123456789012345678901234567890"), 123456789012345678901234567890.0);
    EXPECT_EQ(readX("-12"), -12.0);
    // The same splice puts a number past the largest double where instance 1's x was.
    std::string huge = mutated(set("/frames/0/instances/1/x", "0"));
    huge.replace(huge.find("\"x\":0,\"y\":448"), 5, "\"x\":1e400");
    // Beyond the largest double: the parser refuses the number itself, before
    // any record is known, so the place is its line.
    EXPECT_EQ(readError(huge), "This game file is damaged at line 1: Too big: this number is too large to use");
    // 2e999 sits on the third line of this text, so lines count from 1 at its start.
    EXPECT_EQ(readError("{\n  \"version\": 1,\n  \"name\": 2e999\n}"),
              "This game file is damaged at line 3: Too big: this number is too large to use");
}

// 5000 nested negations must end in a problem placed inside the expression rather than a crash;
// only the path's start through two e steps is checked.
TEST(ReadGame, DeepNestingIsAProblemNotACrash) {
    std::string expr = "{\"t\":\"num\",\"v\":1}";
    // Each pass wraps the previous expression, so the innermost num sits 5000 e members down.
    for (int i = 0; i < 5000; ++i) expr = "{\"t\":\"neg\",\"e\":" + expr + "}";
    // The amount expression is first set to 0 so that "expr":0, eight characters, is a place to
    // splice the deep text into.
    std::string text = mutated(set("/frames/0/events/0/actions/0/params/amount/expr", "0"));
    auto at = text.find("\"expr\":0");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "\"expr\":" + expr);
    EXPECT_NE(readError(text).find("This game file is damaged at frames.0.events.0.actions.0.params.amount.expr.e.e."),
              std::string::npos);
}

// Texts on which the reader misbehaved under the fuzzer (model/fuzz), each
// reduced to the change to a valid game; every one is a clear problem.
TEST(ReadGame, InputsFoundByFuzzing) {
    struct Case {
        std::function<void(Doc&)> change;
        std::string path, message;
    };
    // The twenty-digit key is past the range of int and of 64-bit integers; it must be refused as
    // a key like 32 is.
    const std::vector<Case> cases = {
        // The key's digits were added up past what an int holds.
        {set("/objectTypes/obj-active/animations/walking/directions/99999999999999999999", "{\"frames\": []}"),
         "objectTypes.obj-active.animations.walking.directions.99999999999999999999", "Invalid key in record"},
    };
    for (const Case& c : cases) EXPECT_EQ(readError(mutated(c.change)), damaged(c.path, c.message)) << c.path;
}

}  // namespace
}  // namespace marzipod
