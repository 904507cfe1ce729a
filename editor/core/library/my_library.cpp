/*
 * Converts My library items to and from JSON text and builds them from a game's types.
 * mineItemText writes the id, name, tags, savedAt and the created type with its images;
 * readMineItem reads this back, rejecting only bad JSON, a missing or empty id, a missing type or
 * a reader that throws, and readMineItems keeps the readable items, newest first. mineItemFor
 * snapshots a sprite or backdrop type with the images it uses, and freshCopy gives a saved item
 * new type and image ids and points its pictures at them. The message helpers build the texts
 * shown around saving, renaming and removing.
 */
#include "my_library.hpp"

#include <algorithm>
#include <map>

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/document/json_lookup.hpp"
#include "model/ids.hpp"
#include "model/json_out.hpp"
#include "model/model_queries.hpp"
#include "model/record_json.hpp"
#include "model/typed_text.hpp"

namespace marzipod {

namespace {

// Turns a parsed sub-value back into compact JSON text, because the record readers take text.
std::string textOf(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

// Points every picture reference of a type at the picture's new id.
void renamePictures(ObjectType& type, const std::map<std::string, std::string, std::less<>>& newIds) {
    // Ids missing from the map are left as they are.
    auto renamed = [&](std::string& id) {
        if (auto it = newIds.find(id); it != newIds.end()) id = it->second;
    };
    // Only these five kinds have their picture ids rewritten; other kinds pass through unchanged.
    if (auto* active = fieldsOf<ActiveType>(type)) {
        for (auto& [name, animation] : active->animations)
            for (auto& [key, direction] : animation.directions)
                for (AnimationFrame& frame : direction.frames) renamed(frame.imageId);
    } else if (auto* backdrop = fieldsOf<BackdropType>(type)) {
        renamed(backdrop->imageId);
    } else if (auto* wall = fieldsOf<WallType>(type)) {
        renamed(wall->imageId);
    } else if (auto* lives = fieldsOf<LivesType>(type)) {
        if (lives->iconImageId) renamed(*lives->iconImageId);
    } else if (auto* button = fieldsOf<ButtonType>(type)) {
        if (button->imageId) renamed(*button->imageId);
    }
}

}  // namespace

// Writes {"id", "name", "tags", "savedAt", "created": {"type", "images"}}, splicing the type and
// images in raw from their own writers, the layout readMineItem reads.
std::string mineItemText(const MineItem& item) {
    JsonOut out(false);
    out.beginObject();
    out.member("id", item.id);
    out.member("name", item.name);
    out.key("tags");
    out.beginArray();
    for (const std::string& tag : item.tags) {
        out.element();
        out.string(tag);
    }
    out.endArray();
    out.member("savedAt", item.savedAt);
    out.key("created");
    out.beginObject();
    out.key("type");
    out.raw(writeObjectType(item.created.type));
    out.key("images");
    out.beginArray();
    for (const ImageAsset& image : item.created.images) {
        out.element();
        out.raw(writeImageAsset(image));
    }
    out.endArray();
    out.endObject();
    out.endObject();
    return out.take();
}

std::optional<MineItem> readMineItem(std::string_view text) {
    rapidjson::Document document;
    // Numbers are parsed at full precision, keeping savedAt as written.
    document.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return std::nullopt;
    const rapidjson::Value* id = findMember(document, "id");
    const rapidjson::Value* created = findMember(document, "created");
    const rapidjson::Value* type = created ? findMember(*created, "type") : nullptr;
    // Rejected: an id that is missing, not a string or empty, and a missing created.type.
    if (!id || !id->IsString() || id->GetStringLength() == 0 || !type) return std::nullopt;
    try {
        MineItem item;
        item.id = id->GetString();
        // The type and image readers may throw; the catch below turns any such failure into no
        // item rather than an error.
        item.created.type = readObjectType(textOf(*type));
        if (const rapidjson::Value* images = findMember(*created, "images"); images && images->IsArray())
            for (const rapidjson::Value& image : images->GetArray())
                item.created.images.push_back(readImageAsset(textOf(image)));
        const rapidjson::Value* name = findMember(document, "name");
        // The name falls back to the type's own name when missing or not a string.
        item.name = name && name->IsString() ? name->GetString() : item.created.type.name;
        if (const rapidjson::Value* tags = findMember(document, "tags"); tags && tags->IsArray())
            for (const rapidjson::Value& tag : tags->GetArray())
                if (tag.IsString()) item.tags.emplace_back(tag.GetString());
        const rapidjson::Value* savedAt = findMember(document, "savedAt");
        // A missing savedAt reads as 0, which sorts the item last.
        item.savedAt = savedAt && savedAt->IsNumber() ? savedAt->GetDouble() : 0;
        return item;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<MineItem> readMineItems(const std::vector<std::string>& texts) {
    std::vector<MineItem> items;
    for (const std::string& text : texts)
        if (auto item = readMineItem(text)) items.push_back(std::move(*item));
    // Newest first; items with equal times keep their input order, and unreadable texts are
    // dropped without notice.
    std::stable_sort(items.begin(), items.end(),
                     [](const MineItem& a, const MineItem& b) { return a.savedAt > b.savedAt; });
    return items;
}

bool savableToMine(const ObjectType& type) {
    // Only Active and Backdrop kinds qualify; a QuickBackdrop block does not.
    return type.kind() == ObjectKind::Active || type.kind() == ObjectKind::Backdrop;
}

MineItem mineItemFor(const Project& project, std::string_view typeId, double savedAt) {
    const ObjectType* type = project.objectTypes.find(typeId);
    if (!type) throw EditError("That object is gone.");
    if (!savableToMine(*type)) throw EditError("Only sprites and background pictures can be saved.");
    MineItem item;
    item.id = makeId("mine");
    item.name = type->name;
    item.savedAt = savedAt;
    item.created.type = *type;
    if (auto* active = fieldsOf<ActiveType>(item.created.type))
        if (auto* follow = std::get_if<FollowMovement>(&active->movement)) follow->targetTypeId.clear();
    // Each image is copied once even if listed twice, and ids with no image in the project are
    // skipped.
    for (const std::string& imageId : imagesUsedBy(*type)) {
        const ImageAsset* image = project.assets.images.find(imageId);
        bool listed = std::any_of(item.created.images.begin(), item.created.images.end(),
                                  [&](const ImageAsset& saved) { return saved.id == imageId; });
        if (image && !listed) item.created.images.push_back(*image);
    }
    return item;
}

std::vector<std::string> savableTypeIds(const Project& project) {
    std::vector<std::string> ids;
    for (const auto& [id, type] : project.objectTypes)
        if (savableToMine(type)) ids.push_back(id);
    return ids;
}

std::string savedToMineMessage(std::string_view name, std::size_t textLength) {
    std::string start = "Saved “" + std::string(name) + "” to My library. ";
    // Texts longer than bigMineItemLength get the warning instead of the pointer to where the item
    // is found.
    return start + (textLength > bigMineItemLength ? "It's quite big, so it may slow the library down."
                                                   : "Find it in 📚 Library → ⭐ My library.");
}
std::string savedAllMessage(std::size_t count) {
    JsonOut number(false);
    number.number(static_cast<double>(count));
    return "Saved " + number.take() + " objects to My library.";
}
std::string saveFailedMessage(std::string_view error) { return "Couldn't save it: " + std::string(error); }
std::string removeMineQuestion(std::string_view name) {
    return "Remove “" + std::string(name) + "” from My library? Games that use it keep their copy.";
}

std::optional<MineItem> renamedMineItem(const MineItem& item, std::string_view newName) {
    // The name is trimmed first; an empty or all-space name gives no item, and both the item's and
    // its type's names are set so they stay equal.
    std::string name = trimmed(newName);
    if (name.empty()) return std::nullopt;
    MineItem renamed = item;
    renamed.name = name;
    renamed.created.type.name = name;
    return renamed;
}

NewObjectType freshCopy(const NewObjectType& saved) {
    NewObjectType copy;
    std::map<std::string, std::string, std::less<>> newIds;
    for (const ImageAsset& image : saved.images) {
        ImageAsset renamed = image;
        // Every image gets a new "img" id, and the old-to-new map is used below to repoint the
        // type's pictures; picture ids not among the saved images keep their value.
        renamed.id = makeId("img");
        newIds[image.id] = renamed.id;
        copy.images.push_back(std::move(renamed));
    }
    copy.type = saved.type;
    copy.type.id = makeId("obj");
    renamePictures(copy.type, newIds);
    return copy;
}

}  // namespace marzipod
