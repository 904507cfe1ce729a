#pragma once
// The edits the views make to a game, each run inside applyEdit. They change
// the project in place and may return a value. Addressing a missing level
// throws EditError "No frame {id}", a missing event row "No event {id}", a
// map edit on a level without a map "That level has no map."; applyEdit
// then records nothing.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/defaults.hpp"
#include "model/project.hpp"

namespace marzipod {

struct EditError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Lookups shared by the operations (throwing EditError)
Frame& frameById(Project& project, std::string_view frameId);
ObjectType& typeById(Project& project, std::string_view typeId);
EventRow& rowById(Frame& frame, std::string_view rowId);
Event& eventById(Frame& frame, std::string_view eventId);

// ---- Levels ----
// A new level after position `after` (default: the last); returns its id.
std::string addLevel(Project& project, std::optional<std::int64_t> after = std::nullopt);
std::string duplicateLevel(Project& project, std::string_view frameId);
// False for the only level.
bool deleteLevel(Project& project, std::string_view frameId);
void moveLevel(Project& project, std::int64_t from, std::int64_t to);
// Sets the members of `fields` (JSON object); null removes a field.
void patchLevel(Project& project, std::string_view frameId, std::string_view fields);
// The fields (JSON object) that make a level scroll, for patchLevel; and
// those that turn scrolling off again.
std::string makeLevelScroll(const Project& project, std::string_view frameId);
std::string levelScrollOffFields();
// With a picture: adds it and uses it as the background; without: removes the background.
void setBackground(Project& project, std::string_view frameId, std::optional<ImageAsset> picture,
                   BackgroundMode mode = BackgroundMode::Stretch);

// ---- Objects placed in a level ----
struct InstancePosition { std::string id; double x = 0, y = 0; };
struct AddedObject { std::string typeId, instanceId; };

std::string addInstance(Project& project, std::string_view frameId, std::string_view typeId, double x, double y,
                        const std::optional<std::string>& layerId = std::nullopt);
// Adds a library item's type (renamed if its name is taken) and pictures, and places one.
AddedObject addFromLibrary(Project& project, std::string_view frameId, const NewObjectType& item, double x,
                           double y, const std::optional<std::string>& layerId = std::nullopt);
void moveInstances(Project& project, std::string_view frameId, const std::vector<InstancePosition>& moves);
void deleteInstances(Project& project, std::string_view frameId, const std::vector<std::string>& ids);
std::vector<std::string> duplicateInstances(Project& project, std::string_view frameId,
                                            const std::vector<std::string>& ids, double dx = 16, double dy = 16);
std::vector<std::string> makeGrid(Project& project, std::string_view frameId, std::string_view instanceId,
                                  std::int64_t columns, std::int64_t rows, double stepX, double stepY);
void bringToFront(Project& project, std::string_view frameId, const std::vector<std::string>& ids);
void sendToBack(Project& project, std::string_view frameId, const std::vector<std::string>& ids);
void patchInstance(Project& project, std::string_view frameId, std::string_view instanceId, std::string_view fields);

// ---- Object types ----
std::string renameType(Project& project, std::string_view typeId, std::string_view name);
void patchType(Project& project, std::string_view typeId, std::string_view fields);
void setMovement(Project& project, std::string_view typeId, const Movement& movement);
void setLivesIcon(Project& project, std::string_view typeId, std::optional<ImageAsset> picture);
std::string addGroupType(Project& project, std::string_view name);
void setGroupMember(Project& project, std::string_view groupId, std::string_view typeId, bool inGroup);
// `look`: "checkbox", the id of a sprite whose first picture the button shows, or anything else for a plain button.
void setButtonLook(Project& project, std::string_view typeId, std::string_view look);
// Removes pictures no background and no object type uses.
void pruneImages(Project& project);

// ---- Layers ----
struct LayerPatch {
    std::optional<bool> visible, locked;
    std::optional<std::string> name;
};
std::string addLayer(Project& project, std::string_view frameId, std::optional<std::string> name = std::nullopt);
void patchLayer(Project& project, std::string_view frameId, std::string_view layerId, const LayerPatch& patch);
void moveLayer(Project& project, std::string_view frameId, std::string_view layerId, std::int64_t step);
// False for an unknown layer or the last one.
bool deleteLayer(Project& project, std::string_view frameId, std::string_view layerId);
void moveToLayer(Project& project, std::string_view frameId, const std::vector<std::string>& ids,
                 std::string_view layerId);

// ---- Event rows ----
Condition newCondition(std::string def, std::optional<std::string> object, const OrderedMap<ParamValue>& params,
                       bool negated = false);
Action newAction(std::string def, std::optional<std::string> object, const OrderedMap<ParamValue>& params);
std::string addEvent(Project& project, std::string_view frameId, Condition condition,
                     const std::optional<std::string>& groupId = std::nullopt);
// A condition whose definition is a triggered one (true at one moment) goes
// first, any other last.
void addCondition(Project& project, std::string_view frameId, std::string_view eventId, Condition condition);
void setConditionParams(Project& project, std::string_view frameId, std::string_view eventId,
                        std::string_view conditionId, const OrderedMap<ParamValue>& params);
void setActionParams(Project& project, std::string_view frameId, std::string_view eventId,
                     std::string_view actionId, const OrderedMap<ParamValue>& params);
void toggleNegated(Project& project, std::string_view frameId, std::string_view eventId, std::string_view conditionId);
// An event left without conditions is deleted.
void deleteCondition(Project& project, std::string_view frameId, std::string_view eventId,
                     std::string_view conditionId);
void addAction(Project& project, std::string_view frameId, std::string_view eventId, Action action);
void deleteAction(Project& project, std::string_view frameId, std::string_view eventId, std::string_view actionId);
void moveAction(Project& project, std::string_view frameId, std::string_view eventId, std::string_view actionId,
                std::int64_t step);
void deleteRow(Project& project, std::string_view frameId, std::string_view rowId);
std::string duplicateRow(Project& project, std::string_view frameId, std::string_view rowId);
enum class RowPlace { Before, After, Inside };
void moveRow(Project& project, std::string_view frameId, std::string_view rowId, std::string_view targetId,
             RowPlace where);
std::string addEventGroup(Project& project, std::string_view frameId, std::string_view name = "New group");
struct EventGroupPatch {
    std::optional<std::string> name;
    std::optional<bool> activeAtStart, collapsed, everyLevel;
};
void patchEventGroup(Project& project, std::string_view frameId, std::string_view groupId,
                     const EventGroupPatch& patch);
std::string addComment(Project& project, std::string_view frameId, std::string_view text = "Write a note here");
void setCommentText(Project& project, std::string_view frameId, std::string_view rowId, std::string_view text);
void setEventDisabled(Project& project, std::string_view frameId, std::string_view eventId, bool disabled);
// A copy of a row with new ids for it and everything inside it.
EventRow renewedRow(const EventRow& row);

// ---- 3D maps ----
// The built-in items a new 3D level is made from; they come from the
// built-in item list, which the caller provides.
// A first-person level walled in by the built-in "Grey Stone", with a walker
// (the game's own, or the built-in Hero as "Player"); returns its id.
std::string add3dLevel(Project& project, std::int64_t cols = 16, std::int64_t rows = 16);
void paintCells(Project& project, std::string_view frameId, const std::vector<std::int64_t>& indices,
                std::string_view value);
// Flood fill; returns the number of cells changed.
std::int64_t fillCells(Project& project, std::string_view frameId, std::int64_t index, std::string_view value);
void resizeMap(Project& project, std::string_view frameId, double cols, double rows);

}  // namespace marzipod
