// Operations on the objects placed in a level.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "edit_operations.hpp"
#include "model/ids.hpp"
#include "model/model_queries.hpp"
#include "model/record_json.hpp"
#include "editor/core/document/model_json.hpp"

namespace marzipod {

namespace {

// Halves go up, as everywhere in the game.
double roundedPixel(double value) { return std::floor(value + 0.5); }

// A type id the project does not know counts as not a backdrop.
bool isBackdropKind(const Project& project, const std::string& typeId) {
    const ObjectType* type = project.objectTypes.find(typeId);
    return type && (type->kind() == ObjectKind::Backdrop || type->kind() == ObjectKind::QuickBackdrop);
}

// Duplicate ids collapse into one entry, so the operations using this act once per id.
std::unordered_set<std::string> idSet(const std::vector<std::string>& ids) { return {ids.begin(), ids.end()}; }

}  // namespace

std::string addInstance(Project& project, std::string_view frameId, std::string_view typeId, double x, double y,
                        const std::optional<std::string>& layerId) {
    Frame& frame = frameById(project, frameId);
    Instance instance;
    instance.id = makeId("inst");
    instance.typeId = std::string(typeId);
    // Rounded with halves going up, for example 10.5 to 11 and -0.5 to 0.
    instance.x = roundedPixel(x);
    instance.y = roundedPixel(y);
    // The layer is kept only if the level has layers and one of them has this id; otherwise the
    // instance is left without a layer.
    if (layerId && frame.layers &&
        std::any_of(frame.layers->begin(), frame.layers->end(), [&](const Layer& l) { return l.id == *layerId; }))
        instance.layer = layerId;
    std::string id = instance.id;
    // Inserted before the first non-backdrop, that is after the existing backdrops: [B1, S1] plus
    // B2 gives [B1, B2, S1].
    if (isBackdropKind(project, instance.typeId)) {
        // Backdrops are drawn behind everything else on their layer.
        auto firstOther = std::find_if(frame.instances.begin(), frame.instances.end(),
                                       [&](const Instance& i) { return !isBackdropKind(project, i.typeId); });
        frame.instances.insert(firstOther, std::move(instance));
    } else {
        frame.instances.push_back(std::move(instance));
    }
    return id;
}

AddedObject addFromLibrary(Project& project, std::string_view frameId, const NewObjectType& item, double x,
                           double y, const std::optional<std::string>& layerId) {
    // Called only so a missing level throws before any picture or type is added.
    frameById(project, frameId);
    // A picture whose id is already in the project is kept, not replaced by the library's copy.
    for (const ImageAsset& image : item.images)
        if (!project.assets.images.contains(image.id)) project.assets.images.set(image.id, image);
    ObjectType type = item.type;
    // Adding the same library item twice must not replace the first copy.
    if (project.objectTypes.contains(type.id)) type.id = makeId(type.kind() == ObjectKind::Group ? "group" : "obj");
    type.name = uniqueTypeName(project, type.name);
    std::string typeId = type.id;
    project.objectTypes.set(typeId, std::move(type));
    // The instance is placed with the type id the project actually stored, which may differ from
    // the library's.
    return AddedObject{typeId, addInstance(project, frameId, typeId, x, y, layerId)};
}

void moveInstances(Project& project, std::string_view frameId, const std::vector<InstancePosition>& moves) {
    Frame& frame = frameById(project, frameId);
    // By id, so that moving thousands of objects stays one pass over the level.
    std::unordered_map<std::string_view, const InstancePosition*> byId;
    byId.reserve(moves.size());
    // With an id listed twice in `moves`, the last position wins.
    for (const InstancePosition& move : moves) byId.insert_or_assign(move.id, &move);
    for (Instance& instance : frame.instances) {
        auto found = byId.find(instance.id);
        if (found == byId.end()) continue;
        instance.x = roundedPixel(found->second->x);
        instance.y = roundedPixel(found->second->y);
        byId.erase(found);  // the first object of an id moves, as ids are one each
    }
}

void deleteInstances(Project& project, std::string_view frameId, const std::vector<std::string>& ids) {
    Frame& frame = frameById(project, frameId);
    auto doomed = idSet(ids);
    std::erase_if(frame.instances, [&](const Instance& instance) { return doomed.contains(instance.id); });
}

std::vector<std::string> duplicateInstances(Project& project, std::string_view frameId,
                                            const std::vector<std::string>& ids, double dx, double dy) {
    Frame& frame = frameById(project, frameId);
    auto chosen = idSet(ids);
    // Collected first and appended afterwards, because pushing onto frame.instances while looping
    // over it would invalidate the loop.
    std::vector<Instance> copies;
    for (const Instance& instance : frame.instances)
        if (chosen.contains(instance.id)) {
            Instance copy = instance;
            copy.id = makeId("inst");
            // The offsets are added unrounded, unlike the positions addInstance and moveInstances
            // store.
            copy.x += dx;
            copy.y += dy;
            copies.push_back(std::move(copy));
        }
    std::vector<std::string> newIds;
    for (Instance& copy : copies) {
        newIds.push_back(copy.id);
        // Copies go to the end of the list, in front of everything, keeping the originals'
        // relative order.
        frame.instances.push_back(std::move(copy));
    }
    return newIds;
}

std::vector<std::string> makeGrid(Project& project, std::string_view frameId, std::string_view instanceId,
                                  std::int64_t columns, std::int64_t rows, double stepX, double stepY) {
    Frame& frame = frameById(project, frameId);
    auto original = std::find_if(frame.instances.begin(), frame.instances.end(),
                                 [&](const Instance& i) { return i.id == instanceId; });
    // An unknown instance yields no copies and no error, unlike patchInstance.
    if (original == frame.instances.end()) return {};
    // Copied, since push_back below may reallocate and invalidate `original`.
    Instance source = *original;
    std::vector<std::string> newIds;
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < columns; ++c) {
            // The origin cell is the original itself, so a 3 by 2 grid adds 5 copies; zero or
            // negative counts add none.
            if (r == 0 && c == 0) continue;
            Instance copy = source;
            copy.id = makeId("inst");
            copy.x = source.x + static_cast<double>(c) * stepX;
            copy.y = source.y + static_cast<double>(r) * stepY;
            newIds.push_back(copy.id);
            frame.instances.push_back(std::move(copy));
        }
    return newIds;
}

void bringToFront(Project& project, std::string_view frameId, const std::vector<std::string>& ids) {
    Frame& frame = frameById(project, frameId);
    auto chosen = idSet(ids);
    // Stable: unchosen objects keep their order at the start and the chosen ones keep theirs at
    // the end, which is drawn in front.
    std::stable_partition(frame.instances.begin(), frame.instances.end(),
                          [&](const Instance& i) { return !chosen.contains(i.id); });
}

void sendToBack(Project& project, std::string_view frameId, const std::vector<std::string>& ids) {
    Frame& frame = frameById(project, frameId);
    auto chosen = idSet(ids);
    // The reverse partition: chosen objects move to the start of the list, keeping their relative
    // order.
    std::stable_partition(frame.instances.begin(), frame.instances.end(),
                          [&](const Instance& i) { return chosen.contains(i.id); });
}

void patchInstance(Project& project, std::string_view frameId, std::string_view instanceId, std::string_view fields) {
    Frame& frame = frameById(project, frameId);
    for (Instance& instance : frame.instances)
        if (instance.id == instanceId) {
            // A round trip through JSON, so `fields` can set any member the instance's JSON form
            // has and a null removes one.
            Instance patched = instanceFromJson(mergeJson(writeInstance(instance), fields));
            // Checked before assigning, so a rejected patch leaves the instance unchanged.
            if (patched.id != instance.id) throw EditError("An object's id can't be changed.");
            instance = std::move(patched);
            return;
        }
    // Reached only when no instance in the level has the id.
    throw EditError("No object " + std::string(instanceId));
}

}  // namespace marzipod
