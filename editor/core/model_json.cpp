/*
 * Converts single pieces of a game to and from JSON by passing each one through a minimal game
 * file, so each piece's layout and checks come from the game writer and reader. The pieces are an
 * object type, level, instance list, event row, condition, action, parameter map, movement,
 * settings, picture and sound. Writing puts the piece in an otherwise empty game, writes it
 * compactly and cuts the piece out between a fixed prefix and suffix. Reading pastes the page's
 * text between the same prefix and suffix and reads the whole game, then rewrites any reader error
 * so it drops the wrapper's path. The slots are computed once from the written empty game and kept
 * in statics, and mergeJson applies a shallow patch to a JSON object.
 */
#include "model_json.hpp"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "model/game_file.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// A piece travels inside a small game: written as part of one (the writer's
// exact layout) and read as part of one (the reader's exact checks). The
// game around it is always the same, so its text before and after the piece
// is fixed and the piece is cut out of the written text by position.
struct Slot {
    // The written empty game's text before the piece and after it; a piece's text is exactly what
    // lies between them.
    std::string prefix, suffix;
};

// Every piece is written in the compact layout, so the slot texts, taken from the same layout,
// line up with what is cut.
std::string writeCompact(const Project& project) { return writeGame(project, GameTextLayout::Compact); }

Project emptyGame() {
    // Built by hand rather than with newProject, which would draw a fresh id.
    Project game;
    game.name = "";
    // One default frame, so the instances and events slots have a frames[0] to sit in and the
    // writers below can fill frames[0].
    game.frames = {Frame{}};
    return game;
}

// Splits the text of `game` at the first occurrence of `marker` (which must
// end where the piece begins) and at `tailLength` characters from the end.
Slot around(const std::string& text, std::string_view marker, std::size_t tailLength) {
    std::size_t at = text.find(marker);
    Slot result;
    // The prefix ends just after the marker, for the frames slot just after the list's opening
    // bracket; the suffix is the last tailLength characters.
    result.prefix = text.substr(0, at + marker.size());
    result.suffix = text.substr(text.size() - tailLength);
    return result;
}

const std::string& emptyGameText() {
    // Written once, on first use, and shared by every slot builder; a function-local static is
    // initialised only once even with several threads.
    static const std::string text = writeCompact(emptyGame());
    return text;
}

std::string cut(const std::string& text, const Slot& frame) {
    // Compares the length and the prefix; the suffix is taken as matching because the game around
    // the piece is the same each time. A mismatch means the writer's layout is not the expected
    // one, which is a program error rather than bad input, hence logic_error.
    if (text.size() < frame.prefix.size() + frame.suffix.size() || text.compare(0, frame.prefix.size(), frame.prefix) != 0)
        throw std::logic_error("game text has an unexpected layout");
    return text.substr(frame.prefix.size(), text.size() - frame.prefix.size() - frame.suffix.size());
}

// The end of the empty game after the frames list: the list's closing bracket and the empty
// picture and sound maps.
constexpr std::string_view assetsTail = R"(],"assets":{"images":{},"sounds":{}}})";

// `"frames":[` FRAME `],"assets":...`
const Slot& frameSlot() {
    static const Slot slot = around(emptyGameText(), R"("frames":[)", assetsTail.size());
    return slot;
}
// `"instances":` LIST `,"events":[]}],"assets"...`
const Slot& instancesSlot() {
    static const Slot slot = [] {
        const std::string& text = emptyGameText();
        // The suffix starts at the last `,"events":[]}`, so the piece is the whole instances value
        // of the only frame.
        return around(text, R"("instances":)", text.size() - text.rfind(R"(,"events":[]})"));
    }();
    return slot;
}
// `"events":` LIST `}],"assets"...`
const Slot& eventsSlot() {
    static const Slot slot = [] {
        const std::string& text = emptyGameText();
        std::size_t at = text.rfind(R"("events":)");
        Slot result;
        // 9 is the length of `"events":`, so the prefix ends at the colon; the extra 2 skips the
        // empty `[]` that the piece replaces, so pieces here are whole lists.
        result.prefix = text.substr(0, at + 9);
        result.suffix = text.substr(at + 9 + 2);  // after "[]"
        return result;
    }();
    return slot;
}
// `"objectTypes":{"t":` TYPE `},"frames"...`
const Slot& typeSlot() {
    static const Slot slot = [] {
        const std::string& text = emptyGameText();
        // 15 is the length of `"objectTypes":{`; the prefix adds the key "t" the single type is
        // filed under, and the suffix starts at the map's closing brace.
        std::size_t at = text.find(R"("objectTypes":{)") + 15;
        return Slot{text.substr(0, at) + R"("t":)", text.substr(at)};
    }();
    return slot;
}
// `"settings":` SETTINGS `,"objectTypes"...`
const Slot& settingsSlot() {
    static const Slot slot = [] {
        const std::string& text = emptyGameText();
        // 11 is the length of `"settings":`; the piece runs up to the comma before the object
        // types.
        std::size_t start = text.find(R"("settings":)") + 11;
        std::size_t end = text.find(R"(,"objectTypes":)");
        return Slot{text.substr(0, start), text.substr(end)};
    }();
    return slot;
}
// `"images":{"i":` IMAGE `},"sounds":{}}}` and the sound's likewise.
const Slot& imageSlot() {
    static const Slot slot = [] {
        const std::string& text = emptyGameText();
        // 10 is the length of `"images":{`; the sound slot below uses the same count for
        // `"sounds":{`.
        std::size_t at = text.rfind(R"("images":{)") + 10;
        return Slot{text.substr(0, at) + R"("i":)", text.substr(at)};
    }();
    return slot;
}
const Slot& soundSlot() {
    static const Slot slot = [] {
        const std::string& text = emptyGameText();
        std::size_t at = text.rfind(R"("sounds":{)") + 10;
        return Slot{text.substr(0, at) + R"("s":)", text.substr(at)};
    }();
    return slot;
}

// The reader's message without the small game's path: the part of the path
// inside the piece, then the problem.
[[noreturn]] void failReading(const GameFileError& error, std::string_view what, std::string_view piecePath) {
    // Example: with piecePath "objectTypes.t", "This game file is damaged at objectTypes.t.name:
    // bad" becomes "name: bad", and "...damaged at objectTypes.t: bad" becomes just "bad".
    std::string message = error.what();
    constexpr std::string_view damaged = "This game file is damaged at ";
    if (message.rfind(damaged, 0) == 0) {
        message.erase(0, damaged.size());
        if (message.rfind(piecePath, 0) == 0) {
            message.erase(0, piecePath.size());
            if (!message.empty() && message[0] == '.') message.erase(0, 1);
        }
        if (message.rfind(": ", 0) == 0) message.erase(0, 2);
    } else {
        // Any reader message without the damaged wording is reported with the invalid-JSON wording
        // that checkOneValue also uses.
        message = "it is not valid JSON.";
    }
    throw ModelJsonError("Can't use that " + std::string(what) + ": " + message);
}

Project readSlot(const Slot& slot, std::string_view json, std::string_view what, std::string_view piecePath) {
    std::string text;
    text.reserve(slot.prefix.size() + json.size() + slot.suffix.size());
    text += slot.prefix;
    text += json;
    text += slot.suffix;
    try {
        return readGame(text);
    } catch (const GameFileError& error) {
        // failReading never returns, so no value is needed after the catch.
        failReading(error, what, piecePath);
    }
}

// Checks that a piece is one JSON value, so the text around it cannot be
// closed early by what the page sends ("1]}, ...").
void checkOneValue(std::string_view json, std::string_view what) {
    rapidjson::Document document;
    // Default rapidjson parsing fails when text follows the first value, which rejects a piece
    // that tries to close the wrapper and add members of its own.
    document.Parse<rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
    if (document.HasParseError()) throw ModelJsonError("Can't use that " + std::string(what) + ": it is not valid JSON.");
}

// For pieces that sit in their slot as they are; list slots wrap the piece and call checkOneValue
// themselves.
Project readPiece(const Slot& slot, std::string_view json, std::string_view what, std::string_view piecePath) {
    checkOneValue(json, what);
    return readSlot(slot, json, what, piecePath);
}

// Writes the value compactly, without whitespace.
std::string stringify(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

std::string typeJson(const ObjectType& type) {
    Project game = emptyGame();
    // Filed under "t" so it matches the `"t":` that typeSlot's prefix ends with.
    game.objectTypes.set("t", type);
    return cut(writeCompact(game), typeSlot());
}

std::string frameJson(const Frame& frame) {
    Project game = emptyGame();
    // Replaces the single frame, keeping the list one long so the suffix is the assets tail.
    game.frames = {frame};
    return cut(writeCompact(game), frameSlot());
}

std::string instancesJson(const std::vector<Instance>& instances) {
    Project game = emptyGame();
    game.frames[0].instances = instances;
    return cut(writeCompact(game), instancesSlot());
}

std::string eventRowsJson(const std::vector<EventRow>& rows) {
    Project game = emptyGame();
    game.frames[0].events = rows;
    return cut(writeCompact(game), eventsSlot());
}

// Writes a one-row list and drops its brackets: "[{...}]" becomes "{...}".
std::string eventRowJson(const EventRow& row) {
    std::string list = eventRowsJson({row});
    return list.substr(1, list.size() - 2);
}

std::string settingsJson(const Settings& settings) {
    Project game = emptyGame();
    game.settings = settings;
    return cut(writeCompact(game), settingsSlot());
}

// The type's written JSON is parsed back and only its movement member is kept, so the movement's
// layout is the writer's; the type's other default fields are dropped.
std::string movementJson(const Movement& movement) {
    ObjectType type;
    ActiveType active;
    active.movement = movement;
    type.fields = std::move(active);
    rapidjson::Document document;
    std::string text = typeJson(type);
    document.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    return stringify(document["movement"]);
}

// Written directly rather than through the game writer: id, name and the size, with width and
// height as JSON numbers.
std::string imageInfoJson(const ImageAsset& image) {
    JsonOut out(false);
    out.beginObject();
    out.member("id", image.id);
    out.member("name", image.name);
    out.member("width", static_cast<double>(image.width));
    out.member("height", static_cast<double>(image.height));
    out.endObject();
    return out.take();
}

std::string soundInfoJson(const SoundAsset& sound) {
    JsonOut out(false);
    out.beginObject();
    out.member("id", sound.id);
    out.member("name", sound.name);
    out.member("mime", wordOf(sound.mime));
    out.endObject();
    return out.take();
}

ObjectType typeFromJson(std::string_view json) {
    // The read game's type map holds only the "t" entry, so entry 0 is the piece.
    return readPiece(typeSlot(), json, "object", "objectTypes.t").objectTypes.at(0).second;
}

Instance instanceFromJson(std::string_view json) {
    // Checked before wrapping: "{},{}" wrapped becomes "[{},{}]", a valid two-item list, so only
    // the unwrapped check rejects it.
    checkOneValue(json, "object");
    std::string list = "[" + std::string(json) + "]";
    Project game = readSlot(instancesSlot(), list, "object", "frames.0.instances.0");
    return game.frames[0].instances.at(0);
}

Frame frameFromJson(std::string_view json) {
    return readPiece(frameSlot(), json, "level", "frames.0").frames.at(0);
}

EventRow eventRowFromJson(std::string_view json) {
    checkOneValue(json, "event");
    std::string list = "[" + std::string(json) + "]";
    // The path points at row 0 so reader errors are given relative to the row itself.
    return readSlot(eventsSlot(), list, "event", "frames.0.events.0").frames[0].events.at(0);
}

Condition conditionFromJson(std::string_view json) {
    checkOneValue(json, "condition");
    // The condition is the only one of a minimal event row with no actions; the path given to the
    // reader ends at that condition.
    std::string row = R"([{"id":"e","kind":"event","conditions":[)" + std::string(json) + R"(],"actions":[]}])";
    Project game = readSlot(eventsSlot(), row, "condition", "frames.0.events.0.conditions.0");
    return std::get<Event>(game.frames[0].events[0].body).conditions.at(0);
}

Action actionFromJson(std::string_view json) {
    checkOneValue(json, "action");
    std::string row = R"([{"id":"e","kind":"event","conditions":[],"actions":[)" + std::string(json) + "]}]";
    Project game = readSlot(eventsSlot(), row, "action", "frames.0.events.0.actions.0");
    return std::get<Event>(game.frames[0].events[0].body).actions.at(0);
}

OrderedMap<ParamValue> paramsFromJson(std::string_view json) {
    checkOneValue(json, "parameters");
    // The parameter map is placed in a minimal action of a minimal event row.
    std::string row = R"([{"id":"e","kind":"event","conditions":[],"actions":[{"id":"a","def":"","object":null,"params":)" +
                      std::string(json) + "}]}]";
    Project game = readSlot(eventsSlot(), row, "parameters", "frames.0.events.0.actions.0.params");
    return std::get<Event>(game.frames[0].events[0].body).actions.at(0).params;
}

Movement movementFromJson(std::string_view json) {
    checkOneValue(json, "movement");
    ObjectType type;
    type.id = "t";
    type.name = "t";
    type.fields = ActiveType{};
    // The piece replaces the movement member of a written active type, so the type's other members
    // come from the writer; the merged text then goes through the type slot like any typed-in
    // type.
    std::string text = mergeJson(typeJson(type), R"({"movement":)" + std::string(json) + "}");
    Project game = readSlot(typeSlot(), text, "movement", "objectTypes.t.movement");
    return std::get<ActiveType>(game.objectTypes.at(0).second.fields).movement;
}

Settings settingsFromJson(std::string_view json) {
    return readPiece(settingsSlot(), json, "setting", "settings").settings;
}

ImageAsset imageFromJson(std::string_view json) {
    return readPiece(imageSlot(), json, "picture", "assets.images.i").assets.images.at(0).second;
}

SoundAsset soundFromJson(std::string_view json) {
    return readPiece(soundSlot(), json, "sound", "assets.sounds.s").assets.sounds.at(0).second;
}

// Example: target {"a":1,"b":2} and patch {"a":3,"b":null} give {"a":3}. Each patch member first
// removes the target's member of that name, then, unless its value is null, a copy is added. The
// merge is shallow, so nested objects are replaced whole. rapidjson's RemoveMember may move the
// last member into the freed place, so member order can change.
std::string mergeJson(std::string_view json, std::string_view patch) {
    rapidjson::Document target;
    target.Parse<rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
    rapidjson::Document changes;
    changes.Parse<rapidjson::kParseFullPrecisionFlag>(patch.data(), patch.size());
    // A bad target comes from this program, so it is a logic_error; a bad patch comes from the
    // page and gets a user message.
    if (target.HasParseError() || !target.IsObject()) throw std::logic_error("mergeJson needs a JSON object");
    if (changes.HasParseError() || !changes.IsObject()) throw ModelJsonError("The changes must be a JSON object.");
    auto& allocator = target.GetAllocator();
    auto first = changes.MemberBegin();
    for (rapidjson::SizeType i = 0; i < changes.MemberCount(); ++i) {
        auto& member = first[static_cast<std::ptrdiff_t>(i)];
        target.RemoveMember(member.name);
        if (member.value.IsNull()) continue;
        // Name and value are deep-copied into the target's allocator because the changes document
        // is freed on return.
        rapidjson::Value name(member.name, allocator);
        rapidjson::Value value(member.value, allocator);
        target.AddMember(name, value, allocator);
    }
    return stringify(target);
}

}  // namespace marzipod
