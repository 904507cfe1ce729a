// Each record of the game file on its own: written exactly as inside a
// compact game, read back with the game reader's checks, and failing with the
// game file's message named from the record.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <functional>

#include "model/game_file.hpp"
#include "model/record_json.hpp"
#include "rich_project.hpp"

namespace marzipod {
namespace {

using Doc = rapidjson::Document;

// One kind of record: its text read alone, then written again.
using RecordKind = std::function<std::string(std::string_view)>;
// Each kind reads a record's text and writes it again, so one comparison checks both the reader
// and the writer.
const RecordKind objectType = [](std::string_view json) { return writeObjectType(readObjectType(json)); };
const RecordKind movement = [](std::string_view json) { return writeMovement(readMovement(json)); };
const RecordKind frame = [](std::string_view json) { return writeFrame(readFrame(json)); };
const RecordKind layer = [](std::string_view json) { return writeLayer(readLayer(json)); };
const RecordKind instance = [](std::string_view json) { return writeInstance(readInstance(json)); };
const RecordKind eventRow = [](std::string_view json) { return writeEventRow(readEventRow(json)); };
const RecordKind condition = [](std::string_view json) { return writeCondition(readCondition(json)); };
const RecordKind action = [](std::string_view json) { return writeAction(readAction(json)); };
const RecordKind params = [](std::string_view json) { return writeParams(readParams(json)); };
const RecordKind paramValue = [](std::string_view json) { return writeParamValue(readParamValue(json)); };
const RecordKind settings = [](std::string_view json) { return writeSettings(readSettings(json)); };
const RecordKind image = [](std::string_view json) { return writeImageAsset(readImageAsset(json)); };
const RecordKind sound = [](std::string_view json) { return writeSoundAsset(readSoundAsset(json)); };
// All thirteen kinds, used to check that every reader refuses text that is not one JSON value.
const RecordKind* const everyKind[] = {&objectType, &movement, &frame,      &layer,    &instance, &eventRow, &condition,
                                       &action,     &params,   &paramValue, &settings, &image,    &sound};

// Returns the RecordError message, or "(accepted)" when the reader does not throw, so a bad record
// that was read shows as a mismatched string. Any other exception escapes and fails the test.
std::string readError(const RecordKind& kind, std::string_view json) {
    try {
        kind(json);
    } catch (const RecordError& error) {
        return error.what();
    }
    return "(accepted)";
}

// Does the same for a whole game file and its GameFileError.
std::string gameError(const std::string& text) {
    try {
        readGame(text);
    } catch (const GameFileError& error) {
        return error.what();
    }
    return "(accepted)";
}

// rapidjson::Writer writes without any spacing, which is the same layout as the compact game text.
std::string stringify(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// When the pointer names nothing, a failure is recorded and "" is returned, which then fails to
// read.
std::string textAt(const Doc& game, const std::string& pointer) {
    const rapidjson::Value* value = rapidjson::Pointer(pointer.c_str()).Get(game);
    EXPECT_NE(value, nullptr) << pointer;
    return value ? stringify(*value) : "";
}

// "/frames/0/instances/1" as the game file's messages name it: "frames.0.instances.1".
std::string dotted(std::string pointer) {
    for (char& c : pointer)
        if (c == '/') c = '.';
    return pointer.substr(1);
}

// A record of a game: where it sits in the file, how it is read, and the game
// reader's record written alone.
struct Place {
    // The JSON Pointer of the record inside the game text.
    std::string pointer;
    const RecordKind* kind;
    // What writing the game reader's record alone gives.
    std::string written;
};

// Adds the params map itself and then one place for each named value, at the map's path plus
// "/name".
void addParams(std::vector<Place>& places, const std::string& at, const OrderedMap<ParamValue>& values) {
    places.push_back({at, &params, writeParams(values)});
    for (const auto& [name, value] : values) places.push_back({at + "/" + name, &paramValue, writeParamValue(value)});
}

// Events add their conditions and actions along with the params of each, and groups recurse into
// their rows. Any other row body adds only the row itself.
void addRows(std::vector<Place>& places, const std::string& at, const std::vector<EventRow>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string row = at + "/" + std::to_string(r);
        places.push_back({row, &eventRow, writeEventRow(rows[r])});
        if (const auto* event = std::get_if<Event>(&rows[r].body)) {
            for (std::size_t c = 0; c < event->conditions.size(); ++c) {
                std::string place = row + "/conditions/" + std::to_string(c);
                places.push_back({place, &condition, writeCondition(event->conditions[c])});
                addParams(places, place + "/params", event->conditions[c].params);
            }
            for (std::size_t a = 0; a < event->actions.size(); ++a) {
                std::string place = row + "/actions/" + std::to_string(a);
                places.push_back({place, &action, writeAction(event->actions[a])});
                addParams(places, place + "/params", event->actions[a].params);
            }
        } else if (const auto* group = std::get_if<EventGroup>(&rows[r].body)) {
            addRows(places, row + "/rows", group->rows);
        }
    }
}

// Places come in this order: settings, each object type (with its movement for Active types), each
// frame with its explicit layers, instances and events, then images and sounds.
std::vector<Place> everyRecord(const Project& game) {
    std::vector<Place> places;
    places.push_back({"/settings", &settings, writeSettings(game.settings)});
    for (const auto& [id, type] : game.objectTypes) {
        places.push_back({"/objectTypes/" + id, &objectType, writeObjectType(type)});
        if (const auto* active = std::get_if<ActiveType>(&type.fields))
            places.push_back({"/objectTypes/" + id + "/movement", &movement, writeMovement(active->movement)});
    }
    for (std::size_t f = 0; f < game.frames.size(); ++f) {
        const Frame& level = game.frames[f];
        std::string at = "/frames/" + std::to_string(f);
        places.push_back({at, &frame, writeFrame(level)});
        // layers is optional, so a frame without its own list adds no layer places.
        if (level.layers)
            for (std::size_t l = 0; l < level.layers->size(); ++l)
                places.push_back({at + "/layers/" + std::to_string(l), &layer, writeLayer((*level.layers)[l])});
        for (std::size_t i = 0; i < level.instances.size(); ++i)
            places.push_back({at + "/instances/" + std::to_string(i), &instance, writeInstance(level.instances[i])});
        addRows(places, at + "/events", level.events);
    }
    for (const auto& [id, picture] : game.assets.images)
        places.push_back({"/assets/images/" + id, &image, writeImageAsset(picture)});
    for (const auto& [id, clip] : game.assets.sounds)
        places.push_back({"/assets/sounds/" + id, &sound, writeSoundAsset(clip)});
    return places;
}

TEST(RecordJson, EveryRecordReadAloneIsTheGameReadersRecord) {
    // The saved text uses the default layout, and the compact version is written only to search
    // for each record's text inside it.
    std::string saved = writeGame(testing::richProject());
    Project game = readGame(saved);
    std::string compactGame = writeGame(game, GameTextLayout::Compact);
    Doc parsed;
    // Parsed from the default layout, each record is stringified compactly again by textAt before
    // it is read.
    parsed.Parse(saved.c_str());
    std::vector<Place> places = everyRecord(game);
    // A lower bound, so a walk that missed most records would fail here.
    ASSERT_GT(places.size(), 60u);  // every type, level, layer, instance, row and parameter of the rich game
    for (const Place& place : places) {
        SCOPED_TRACE(place.pointer);
        // Written alone exactly as inside a compact game file.
        EXPECT_NE(compactGame.find(place.written), std::string::npos) << place.written;
        // Its text in the game, read alone, gives the game reader's record.
        EXPECT_EQ((*place.kind)(textAt(parsed, place.pointer)), place.written);
        // And what is written alone reads back to the same text.
        EXPECT_EQ((*place.kind)(place.written), place.written);
    }
}

TEST(RecordJson, FailuresAreTheGameFilesNamedFromTheRecord) {
    struct Case {
        const RecordKind& kind;
        std::string record;  // where the record sits in the rich game
        std::string inside;  // the change, from the record ("" for the record itself)
        const char* value;   // the new value, or nullptr to remove the member
        std::string message;
    };
    // Each case names a record, a path inside it and a JSON value to put there (or nullptr to
    // erase the member), with the message expected from the record's reader.
    const Case cases[] = {
        {instance, "/frames/0/instances/1", "/x", "\"3\"", "x: Invalid input: expected number, received string"},
        {instance, "/frames/0/instances/0", "/direction", "32", "direction: Too big: expected number to be <=31"},
        {instance, "/frames/0/instances/0", "", "[]", "Invalid input: expected object, received array"},
        {objectType, "/objectTypes/obj-active", "/name", "\"\"", "name: Too small: expected string to have >=1 characters"},
        {objectType, "/objectTypes/obj-active", "/animations/walking/directions/0/frames", "[]",
         "animations.walking.directions.0.frames: Too small: expected array to have >=1 items"},
        {objectType, "/objectTypes/obj-block", "/fill/type", "\"pattern\"",
         "fill.type: Invalid discriminator value. Expected 'solid' | 'gradient'"},
        {movement, "/objectTypes/obj-path/movement", "/nodes/1/speed", "101", "nodes.1.speed: Too big: expected number to be <=100"},
        {movement, "/objectTypes/obj-active/movement", "/angles", "12", "angles: Invalid input"},
        {movement, "/objectTypes/obj-active/movement", "", "\"fast\"", "Invalid input: expected object, received string"},
        {frame, "/frames/0", "/layers", "[]", "layers: Too small: expected array to have >=1 items"},
        {frame, "/frames/1", "/map/cells/15", nullptr, "map: the map has the wrong number of cells"},
        {frame, "/frames/0", "/instances/1/y", "null", "instances.1.y: Invalid input: expected number, received null"},
        {layer, "/frames/0/layers/1", "/visible", "\"yes\"", "visible: Invalid input: expected boolean, received string"},
        {eventRow, "/frames/0/events/1", "/kind", "\"folder\"", "kind: Invalid discriminator value. Expected 'event' | 'group' | 'comment'"},
        {eventRow, "/frames/0/events/1", "/rows/0/color", "false", "rows.0.color: Invalid input: expected string, received boolean"},
        {condition, "/frames/0/events/0/conditions/0", "/object", nullptr, "object: Invalid input: expected string, received undefined"},
        {action, "/frames/0/events/0/actions/0", "/params/to/target/kind", "\"first\"",
         "params.to.target.kind: Invalid discriminator value. Expected 'frame' | 'next' | 'previous' | 'restart'"},
        {params, "/frames/0/events/0/actions/0/params", "", "[]", "Invalid input: expected record, received array"},
        {params, "/frames/0/events/0/conditions/0/params", "/flag/index", "32", "flag.index: Too big: expected number to be <=31"},
        {paramValue, "/frames/0/events/0/actions/0/params/where", "/relativeTo", "3",
         "relativeTo: Invalid input: expected string, received number"},
        {paramValue, "/frames/0/events/0/conditions/0/params/cmp", "/op", "\"==\"",
         "op: Invalid option: expected one of \"=\"|\"<>\"|\"<\"|\"<=\"|\">\"|\">=\""},
        {settings, "/settings", "/width", "0", "width: Too small: expected number to be >0"},
        {settings, "/settings", "/touchControls/buttons", "\"manual\"", "touchControls.buttons: Invalid input"},
        {image, "/assets/images/img-1", "/png", "\"data:image/jpeg;base64,AAAA\"",
         "png: Invalid string: must start with \"data:image/png;base64,\""},
        {sound, "/assets/sounds/snd-1", "/mime", "\"audio/flac\"",
         "mime: Invalid option: expected one of \"audio/wav\"|\"audio/ogg\"|\"audio/mpeg\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record + c.inside);
        Doc game;
        // A fresh game is parsed for each case, so one case's change does not carry into the next.
        game.Parse(writeGame(testing::richProject()).c_str());
        rapidjson::Pointer changed((c.record + c.inside).c_str());
        if (c.value) {
            // The value is parsed with the game's allocator so it can be placed inside the game.
            Doc value(&game.GetAllocator());
            value.Parse(c.value);
            changed.Set(game, value);
        } else {
            // Erasing must succeed, so the path has to name an existing member.
            ASSERT_TRUE(changed.Erase(game));
        }
        // Only the changed record's text is read, with its own reader.
        EXPECT_EQ(readError(c.kind, textAt(game, c.record)), c.message);
        // The same problem in a whole game: the record's path, then the same message.
        EXPECT_EQ(gameError(stringify(game)),
                  "This game file is damaged at " + dotted(c.record) + (c.inside.empty() ? ": " : ".") + c.message);
    }
}

TEST(RecordJson, TextThatIsNotOneJsonValue) {
    // Text that would close a record early and carry on is not one value either.
    const std::string texts[] = {"", "  ", "{", "{\"id\":\"a\",}", "{} {}", "1}],\"x\":{", "NaN", std::string("{}\0{}", 5)};
    // Every kind must refuse every one of these texts with the same message.
    for (const RecordKind* kind : everyKind)
        for (const std::string& text : texts) EXPECT_EQ(readError(*kind, text), "it is not valid JSON.") << text;
}

}  // namespace
}  // namespace marzipod
