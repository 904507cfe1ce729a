/*
 * Writes pieces of a game with the model's record writers and reads them with its record readers.
 * readPiece turns a reader's RecordError into a ModelJsonError that names the piece, and every
 * other exception passes through unchanged. mergeJson parses both texts, changes the first
 * document's members in place and writes the result back out compactly.
 */
#include "model_json.hpp"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "model/json_out.hpp"
#include "model/record_json.hpp"

namespace marzipod {

namespace {

// A piece read with the game file's checks; its failure tells the user which
// piece could not be used: "Can't use that object: x: Invalid input: ...".
template <typename Read>
auto readPiece(std::string_view json, std::string_view what, Read read) -> decltype(read(json)) {
    // Only RecordError is reworded; any other exception from the reader reaches the caller as it
    // was.
    try {
        return read(json);
    } catch (const RecordError& error) {
        throw ModelJsonError("Can't use that " + std::string(what) + ": " + error.what());
    }
}

template <typename Item, typename Write>
std::string list(const std::vector<Item>& items, Write write) {
    // Each item's text goes in raw as one array element, so two instances give "[{…},{…}]" with
    // each item exactly as its writer produced it.
    JsonOut out(false);
    out.beginArray();
    for (const Item& item : items) {
        out.element();
        out.raw(write(item));
    }
    out.endArray();
    return out.take();
}

// rapidjson's Writer adds no whitespace, so the text is compact.
std::string stringify(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

std::string typeJson(const ObjectType& type) { return writeObjectType(type); }
std::string frameJson(const Frame& frame) { return writeFrame(frame); }
std::string instancesJson(const std::vector<Instance>& instances) {
    return list(instances, [](const Instance& instance) { return writeInstance(instance); });
}
std::string eventRowsJson(const std::vector<EventRow>& rows) {
    return list(rows, [](const EventRow& row) { return writeEventRow(row); });
}
std::string eventRowJson(const EventRow& row) { return writeEventRow(row); }
std::string settingsJson(const Settings& settings) { return writeSettings(settings); }
std::string movementJson(const Movement& movement) { return writeMovement(movement); }
// The asset's data is left out of this text.
std::string imageInfoJson(const ImageAsset& image) { return writeImageAsset(image, AssetData::Omitted); }
std::string soundInfoJson(const SoundAsset& sound) { return writeSoundAsset(sound, AssetData::Omitted); }

// Types and instances both read as "object" in the failure message.
ObjectType typeFromJson(std::string_view json) { return readPiece(json, "object", readObjectType); }
Instance instanceFromJson(std::string_view json) { return readPiece(json, "object", readInstance); }
Frame frameFromJson(std::string_view json) { return readPiece(json, "level", readFrame); }
EventRow eventRowFromJson(std::string_view json) { return readPiece(json, "event", readEventRow); }
Condition conditionFromJson(std::string_view json) { return readPiece(json, "condition", readCondition); }
Action actionFromJson(std::string_view json) { return readPiece(json, "action", readAction); }
OrderedMap<ParamValue> paramsFromJson(std::string_view json) { return readPiece(json, "parameters", readParams); }
Movement movementFromJson(std::string_view json) { return readPiece(json, "movement", readMovement); }
Settings settingsFromJson(std::string_view json) { return readPiece(json, "setting", readSettings); }
ImageAsset imageFromJson(std::string_view json) { return readPiece(json, "picture", readImageAsset); }
SoundAsset soundFromJson(std::string_view json) { return readPiece(json, "sound", readSoundAsset); }

std::string mergeJson(std::string_view json, std::string_view patch) {
    rapidjson::Document target;
    // Full-precision parsing keeps numbers from being rounded on their way through the merge.
    target.Parse<rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
    rapidjson::Document changes;
    changes.Parse<rapidjson::kParseFullPrecisionFlag>(patch.data(), patch.size());
    // A target that is not an object is treated as the caller's mistake, while a bad patch is the
    // input's fault and gets the user-facing error type.
    if (target.HasParseError() || !target.IsObject()) throw std::logic_error("mergeJson needs a JSON object");
    if (changes.HasParseError() || !changes.IsObject()) throw ModelJsonError("The changes must be a JSON object.");
    auto& allocator = target.GetAllocator();
    auto first = changes.MemberBegin();
    for (rapidjson::SizeType i = 0; i < changes.MemberCount(); ++i) {
        auto& member = first[static_cast<std::ptrdiff_t>(i)];
        // RemoveMember moves the last member into the removed one's place, so the order can
        // change. For example, {"a":1,"b":2,"c":3} with patch {"a":9} gives {"c":3,"b":2,"a":9}.
        // With patch {"a":null} it gives {"c":3,"b":2}.
        target.RemoveMember(member.name);
        if (member.value.IsNull()) continue;
        // The name and value are copied into the target's allocator because `changes` and its
        // memory go away when the function returns.
        rapidjson::Value name(member.name, allocator);
        rapidjson::Value value(member.value, allocator);
        target.AddMember(name, value, allocator);
    }
    return stringify(target);
}

}  // namespace marzipod
