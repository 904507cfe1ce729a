// Operations on object types.
#include <algorithm>
#include <unordered_set>

#include "edit_operations.hpp"
#include "model/ids.hpp"
#include "model/model_queries.hpp"
#include "editor/core/document/model_json.hpp"
#include "model/typed_text.hpp"

namespace marzipod {

namespace {

// The picture a button borrows from a sprite.
const ImageAsset* firstPictureOf(const Project& project, const ActiveType& sprite) {
    // No picture when the sprite has none, or when its id names no stored asset.
    const std::string* id = firstPictureId(sprite);
    return id ? project.assets.images.find(*id) : nullptr;
}

}  // namespace

std::string renameType(Project& project, std::string_view typeId, std::string_view name) {
    ObjectType& type = typeById(project, typeId);
    // A blank name keeps the current one; the type's own id is passed, so its current name does
    // not count as taken.
    std::string wanted = trimmed(name);
    if (wanted.empty()) wanted = type.name;
    type.name = uniqueTypeName(project, wanted, type.id);
    return type.name;
}

void patchType(Project& project, std::string_view typeId, std::string_view fields) {
    ObjectType& type = typeById(project, typeId);
    // The type round-trips through JSON with the caller's fields merged over its current ones.
    ObjectType patched = typeFromJson(mergeJson(typeJson(type), fields));
    if (patched.id != type.id) throw EditError("An object's id can't be changed.");
    if (patched.kind() != type.kind()) throw EditError("An object's kind can't be changed.");
    // Both checks come first, so a rejected patch leaves the type as it was.
    type = std::move(patched);
}

void setMovement(Project& project, std::string_view typeId, const Movement& movement) {
    // Types that are not active ignore the call.
    if (auto* active = fieldsOf<ActiveType>(typeById(project, typeId))) active->movement = movement;
}

void setLivesIcon(Project& project, std::string_view typeId, std::optional<ImageAsset> picture) {
    ObjectType& type = typeById(project, typeId);
    auto* lives = fieldsOf<LivesType>(type);
    if (!lives) return;
    if (picture) {
        // The picture always gets a fresh id, whatever id it came with.
        picture->id = makeId("img");
        picture->name = type.name + " icon";
        lives->iconImageId = picture->id;
        std::string id = picture->id;
        project.assets.images.set(id, std::move(*picture));
    } else {
        lives->iconImageId.reset();
    }
    // Pruning drops the previous icon if nothing else shows it.
    pruneImages(project);
}

std::string addGroupType(Project& project, std::string_view name) {
    std::string wanted = trimmed(name);
    ObjectType group;
    group.id = makeId("group");
    // A blank name gives "Group", made unique like any other.
    group.name = uniqueTypeName(project, wanted.empty() ? "Group" : wanted);
    group.visibleAtStart = true;
    group.fields = GroupType{};
    std::string id = group.id;
    project.objectTypes.set(id, std::move(group));
    return id;
}

void setGroupMember(Project& project, std::string_view groupId, std::string_view typeId, bool inGroup) {
    auto* group = fieldsOf<GroupType>(typeById(project, groupId));
    if (!group) return;
    // Erasing first keeps each member at most once; adding an existing member moves it to the end.
    std::erase(group->members, std::string(typeId));
    if (inGroup) group->members.emplace_back(typeId);
}

void setButtonLook(Project& project, std::string_view typeId, std::string_view look) {
    ObjectType& type = typeById(project, typeId);
    auto* button = fieldsOf<ButtonType>(type);
    if (!button) return;
    // Both looks are cleared first, so a look that is neither "checkbox" nor a type with a picture
    // leaves a plain button.
    button->checkbox.reset();
    button->imageId.reset();
    if (look == "checkbox") {
        button->checkbox = true;
    } else if (const ObjectType* source = project.objectTypes.find(look)) {
        const ActiveType* sprite = fieldsOf<ActiveType>(*source);
        const ImageAsset* picture = sprite ? firstPictureOf(project, *sprite) : nullptr;
        if (picture) {
            // The sprite's picture is copied under a new id, so the button owns its own asset and
            // its size follows that picture.
            ImageAsset copy = *picture;
            copy.id = makeId("img");
            copy.name = type.name + " picture";
            button->imageId = copy.id;
            button->width = static_cast<double>(copy.width);
            button->height = static_cast<double>(copy.height);
            std::string id = copy.id;
            project.assets.images.set(id, std::move(copy));
        }
    }
    // Pruning drops the button's previous picture if nothing else shows it.
    pruneImages(project);
}

void pruneImages(Project& project) {
    std::unordered_set<std::string> used;
    for (const Frame& frame : project.frames)
        if (frame.background) used.insert(frame.background->imageId);
    for (const auto& [id, type] : project.objectTypes)
        for (std::string& image : imagesUsedBy(type)) used.insert(std::move(image));
    // Unused ids are gathered first and erased afterwards, so images are never erased while being
    // iterated.
    std::vector<std::string> unused;
    for (const auto& [id, image] : project.assets.images)
        if (!used.contains(id)) unused.push_back(id);
    for (const std::string& id : unused) project.assets.images.erase(id);
}

}  // namespace marzipod
