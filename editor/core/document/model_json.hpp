#pragma once
// Pieces of a game as JSON text, exactly as the game file writes them, and
// pieces read back from JSON with the game file's own checks. Used by the
// clipboard (which looks for ids in a row's text), the command bridge and
// the change report. Reading goes through the model's record readers, so
// what the page sends is held to the same rules as a file.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.hpp"

namespace marzipod {

// Writing (compact)
std::string typeJson(const ObjectType& type);
std::string frameJson(const Frame& frame);  // with whatever instances and events it holds
std::string instancesJson(const std::vector<Instance>& instances);
std::string eventRowsJson(const std::vector<EventRow>& rows);
std::string eventRowJson(const EventRow& row);
std::string settingsJson(const Settings& settings);
std::string movementJson(const Movement& movement);
std::string imageInfoJson(const ImageAsset& image);  // without the picture data
std::string soundInfoJson(const SoundAsset& sound);  // without the sound data

// Reading. A failure is a ModelJsonError naming the piece, such as "Can't use
// that object: x: Invalid input: expected number, received string".
struct ModelJsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
ObjectType typeFromJson(std::string_view json);
Instance instanceFromJson(std::string_view json);
Frame frameFromJson(std::string_view json);
EventRow eventRowFromJson(std::string_view json);
Condition conditionFromJson(std::string_view json);
Action actionFromJson(std::string_view json);
OrderedMap<ParamValue> paramsFromJson(std::string_view json);
Movement movementFromJson(std::string_view json);
Settings settingsFromJson(std::string_view json);
ImageAsset imageFromJson(std::string_view json);  // with its "png" data URL
SoundAsset soundFromJson(std::string_view json);  // with its "data" data URL

// Sets the members of `patch` (a JSON object) on the JSON object `json`; a
// member given as null is removed. Throws ModelJsonError when `patch` is not
// a JSON object.
std::string mergeJson(std::string_view json, std::string_view patch);

}  // namespace marzipod
