#pragma once
// Each record of the game file on its own, for pieces of a game that travel
// alone (the clipboard, the editor bridge, the change report). Reading is the
// game reader's own walk started at the record, so a record has the same
// checks, messages and paths alone as inside a game; writing is the game
// writer's, compact, so a record's text is exactly its text in a compact game
// file. Ids that refer to other records are read as text, as in a game.

#include <stdexcept>
#include <string>
#include <string_view>

#include "project.hpp"

namespace marzipod {

// A record's failure, named from the record as the game file names it from
// the top: "x: Invalid input: expected number, received string", only the
// problem when the record itself is wrong, or "it is not valid JSON.".
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Object types
ObjectType readObjectType(std::string_view json);
std::string writeObjectType(const ObjectType& type);
Movement readMovement(std::string_view json);  // an active object's "movement"
std::string writeMovement(const Movement& movement);

// Levels ("frames" in the file) and what they hold
Frame readFrame(std::string_view json);  // with its instances and events
std::string writeFrame(const Frame& frame);
Layer readLayer(std::string_view json);
std::string writeLayer(const Layer& layer);
Instance readInstance(std::string_view json);
std::string writeInstance(const Instance& instance);

// Events
EventRow readEventRow(std::string_view json);  // an event, a group with its rows, or a comment
std::string writeEventRow(const EventRow& row);
Condition readCondition(std::string_view json);
std::string writeCondition(const Condition& condition);
Action readAction(std::string_view json);
std::string writeAction(const Action& action);
OrderedMap<ParamValue> readParams(std::string_view json);  // a condition's or an action's "params"
std::string writeParams(const OrderedMap<ParamValue>& params);
ParamValue readParamValue(std::string_view json);
std::string writeParamValue(const ParamValue& value);

// Settings and assets
Settings readSettings(std::string_view json);
std::string writeSettings(const Settings& settings);
ImageAsset readImageAsset(std::string_view json);
SoundAsset readSoundAsset(std::string_view json);
// Lists that only name pictures and sounds leave their data URLs out.
enum class AssetData { Included, Omitted };
std::string writeImageAsset(const ImageAsset& image, AssetData data = AssetData::Included);
std::string writeSoundAsset(const SoundAsset& sound, AssetData data = AssetData::Included);

}  // namespace marzipod
