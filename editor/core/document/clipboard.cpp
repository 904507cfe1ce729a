/*
 * Carries copied objects and event rows between games together with the object types, pictures and
 * sounds they refer to, then puts them into a project. collectNeeds finds those references;
 * copyObjects feeds it type ids and copyRow feeds it the row's JSON. pasteObjects and pasteRows
 * first call addNeeds, then insert copies under new ids. References are found in text, by
 * searching for an id written as a quoted JSON string.
 */
#include "clipboard.hpp"

#include <unordered_set>

#include "editor/core/edits/edit_operations.hpp"
#include "model/ids.hpp"
#include "model/model_queries.hpp"
#include "model_json.hpp"

namespace marzipod {

namespace {

// Searching for the id with its quotes keeps id cat from matching inside the text "cats".
bool mentions(std::string_view text, const std::string& id) {
    std::string quoted;
    quoted.reserve(id.size() + 2);
    quoted += '"';
    quoted += id;
    quoted += '"';
    return text.find(quoted) != std::string_view::npos;
}

}  // namespace

// Starts from the given type ids plus every type id quoted in `text`.
ClipboardNeeds collectNeeds(const Project& project, const std::vector<std::string>& typeIds, std::string_view text) {
    std::unordered_set<std::string> included(typeIds.begin(), typeIds.end());
    for (const auto& [id, type] : project.objectTypes)
        if (mentions(text, id)) included.insert(id);
    // Types name other types (a spawner's, a follower's target, a group's
    // members): follow them until nothing new turns up.
    std::vector<std::string> toVisit(included.begin(), included.end());
    // Worklist: each type's JSON is searched for other type ids, and a type is queued only when
    // first added, so the loop ends even when types name each other. Ids with no type in the
    // project are skipped.
    while (!toVisit.empty()) {
        std::string id = std::move(toVisit.back());
        toVisit.pop_back();
        const ObjectType* type = project.objectTypes.find(id);
        if (!type) continue;
        std::string json = typeJson(*type);
        for (const auto& [otherId, other] : project.objectTypes)
            if (!included.contains(otherId) && mentions(json, otherId)) {
                included.insert(otherId);
                toVisit.push_back(otherId);
            }
    }
    ClipboardNeeds needs;
    std::unordered_set<std::string> images;
    // Types follow the project's order; each picture is added once even when several types use it,
    // and picture ids with no asset are left out.
    for (const auto& [id, type] : project.objectTypes) {
        if (!included.contains(id)) continue;
        needs.types.push_back(type);
        for (const std::string& imageId : imagesUsedBy(type))
            if (images.insert(imageId).second)
                if (const ImageAsset* image = project.assets.images.find(imageId)) needs.images.push_back(*image);
    }
    // Sounds are searched for only in `text`, not in the types' JSON.
    for (const auto& [id, sound] : project.assets.sounds)
        if (mentions(text, id)) needs.sounds.push_back(sound);
    return needs;
}

// Instances come out in level order, not in the order of `ids`; ids not in the level are ignored.
CopiedObjects copyObjects(const Project& project, const Frame& frame, const std::vector<std::string>& ids) {
    std::unordered_set<std::string> chosen(ids.begin(), ids.end());
    CopiedObjects copied;
    std::vector<std::string> typeIds;
    for (const Instance& instance : frame.instances)
        if (chosen.contains(instance.id)) {
            copied.instances.push_back(instance);
            typeIds.push_back(instance.typeId);
        }
    // Empty text: the needs are the instances' types, the types they name, and their pictures,
    // with no sounds.
    copied.needs = collectNeeds(project, typeIds, "");
    return copied;
}

// rowById throws EditError for an unknown id; that becomes no result.
std::optional<CopiedRows> copyRow(const Project& project, Frame& frame, std::string_view rowId) {
    const EventRow* row = nullptr;
    try {
        row = &rowById(frame, rowId);
    } catch (const EditError&) {
        return std::nullopt;
    }
    CopiedRows copied;
    copied.rows.push_back(*row);
    // The row's JSON is the text searched, so types and sounds named anywhere in it, nested group
    // rows included, are taken along.
    copied.needs = collectNeeds(project, {}, eventRowJson(*row));
    return copied;
}

// Pictures, then sounds, then types; an id the game already has keeps the game's own version.
void addNeeds(Project& project, const ClipboardNeeds& needs) {
    for (const ImageAsset& image : needs.images)
        if (!project.assets.images.contains(image.id)) project.assets.images.set(image.id, image);
    for (const SoundAsset& sound : needs.sounds)
        if (!project.assets.sounds.contains(sound.id)) project.assets.sounds.set(sound.id, sound);
    for (const ObjectType& type : needs.types)
        if (!project.objectTypes.contains(type.id)) project.objectTypes.set(type.id, type);
}

std::vector<std::string> pasteObjects(Project& project, std::string_view frameId, const CopiedObjects& objects,
                                      const std::optional<std::string>& layer) {
    Frame& frame = frameById(project, frameId);
    addNeeds(project, objects.needs);
    // Every copy must have an instance of the same type at exactly the same x and y; one miss ends
    // the check.
    bool allInPlace = !objects.instances.empty();
    for (const Instance& copy : objects.instances) {
        bool found = false;
        for (const Instance& instance : frame.instances)
            if (instance.typeId == copy.typeId && instance.x == copy.x && instance.y == copy.y) {
                found = true;
                break;
            }
        if (!found) {
            allInPlace = false;
            break;
        }
    }
    // Example: a copy at (32, 48) whose original is still there is pasted at (48, 64); if any one
    // original moved or is gone, all paste at their own places.
    double offset = allInPlace ? 16 : 0;
    std::vector<std::string> newIds;
    for (const Instance& original : objects.instances) {
        Instance copy = original;
        // Only id, position and, when given, layer change; every other field of the copy stays as
        // copied.
        copy.id = makeId("inst");
        copy.x += offset;
        copy.y += offset;
        if (layer) copy.layer = layer;
        newIds.push_back(copy.id);
        frame.instances.push_back(std::move(copy));
    }
    return newIds;
}

std::string pasteRows(Project& project, std::string_view frameId, const CopiedRows& rows,
                      const std::optional<std::string>& afterRowId) {
    Frame& frame = frameById(project, frameId);
    addNeeds(project, rows.needs);
    std::vector<EventRow> copies;
    // renewedRow gives each row a new id, so pasting the same rows twice does not clash.
    for (const EventRow& row : rows.rows) copies.push_back(renewedRow(row));
    // Empty string when there are no rows to paste.
    std::string firstId = copies.empty() ? std::string() : copies.front().id;

    // Default place: the end of the level's top-level list; an `afterRowId` not found anywhere
    // leaves it there.
    std::vector<EventRow>* list = &frame.events;
    std::size_t at = frame.events.size();
    if (afterRowId) {
        // Find the selected row's list by searching, depth first.
        auto find = [&](std::vector<EventRow>& rowsIn, auto& self) -> bool {
            for (std::size_t i = 0; i < rowsIn.size(); ++i) {
                if (rowsIn[i].id == *afterRowId) {
                    list = &rowsIn;
                    at = i + 1;
                    return true;
                }
                if (auto* group = std::get_if<EventGroup>(&rowsIn[i].body))
                    if (self(group->rows, self)) return true;
            }
            return false;
        };
        find(frame.events, find);
    }
    // `list` points into frame.events or a group's rows; nothing changes the rows between the
    // search and this insert, so the pointer still holds.
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(copies.begin()),
                 std::make_move_iterator(copies.end()));
    return firstId;
}

}  // namespace marzipod
