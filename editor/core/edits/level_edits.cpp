// Level operations, and the lookups every operation shares.
#include <algorithm>

#include "edit_operations.hpp"
#include "model/ids.hpp"
#include "model/json_out.hpp"
#include "model/model_queries.hpp"
#include "editor/core/document/model_json.hpp"

namespace marzipod {

// The first frame with that id wins; the error text is what callers and tests see.
Frame& frameById(Project& project, std::string_view frameId) {
    for (Frame& frame : project.frames)
        if (frame.id == frameId) return frame;
    throw EditError("No frame " + std::string(frameId));
}

ObjectType& typeById(Project& project, std::string_view typeId) {
    if (ObjectType* type = project.objectTypes.find(typeId)) return *type;
    throw EditError("No object type " + std::string(typeId));
}

std::string addLevel(Project& project, std::optional<std::int64_t> after) {
    std::int64_t count = static_cast<std::int64_t>(project.frames.size());
    Frame frame = newFrame(uniqueFrameName(project, "Level " + std::to_string(count + 1)));
    frame.width = project.settings.width;
    frame.height = project.settings.height;
    // By default the level goes after the last one; after + 1 is clamped to 0..count. With 3
    // levels, after 0 inserts at 1, after -5 at 0, after 10 at 3.
    std::int64_t position = std::clamp<std::int64_t>(after.value_or(count - 1) + 1, 0, count);
    std::string id = frame.id;
    // The id is copied before the frame is moved into the list.
    project.frames.insert(project.frames.begin() + position, std::move(frame));
    return id;
}

std::string duplicateLevel(Project& project, std::string_view frameId) {
    // The whole frame is copied, layers and events included; only the level id, its name and its
    // instance ids are renewed.
    Frame copy = frameById(project, frameId);
    copy.id = makeId("frame");
    copy.name = uniqueFrameName(project, copy.name + " copy");
    for (Instance& instance : copy.instances) instance.id = makeId("inst");
    std::string id = copy.id;
    auto original = std::find_if(project.frames.begin(), project.frames.end(),
                                 [&](const Frame& frame) { return frame.id == frameId; });
    // The copy is inserted right after the original.
    project.frames.insert(original + 1, std::move(copy));
    return id;
}

bool deleteLevel(Project& project, std::string_view frameId) {
    // Called only so an unknown id throws.
    frameById(project, frameId);
    if (project.frames.size() <= 1) return false;
    // The first level of that id only: a game never loses its last level, even with ids repeated.
    project.frames.erase(std::find_if(project.frames.begin(), project.frames.end(),
                                      [&](const Frame& frame) { return frame.id == frameId; }));
    return true;
}

void moveLevel(Project& project, std::int64_t from, std::int64_t to) {
    std::int64_t last = static_cast<std::int64_t>(project.frames.size()) - 1;
    if (from < 0 || from > last) return;
    to = std::clamp<std::int64_t>(to, 0, last);
    // to is an index in the list after the removal, so 0..last stays valid. With 3 levels,
    // moveLevel(2, -5) clamps to 0 and the last level becomes the first.
    Frame frame = std::move(project.frames[from]);
    project.frames.erase(project.frames.begin() + from);
    project.frames.insert(project.frames.begin() + to, std::move(frame));
}

void patchLevel(Project& project, std::string_view frameId, std::string_view fields) {
    Frame& frame = frameById(project, frameId);
    // The lists travel separately; leaving them out keeps the text small.
    Frame fieldsOnly = frame;
    fieldsOnly.instances.clear();
    fieldsOnly.events.clear();
    // The caller's JSON is merged over the frame's current JSON, then read back as a whole frame.
    Frame patched = frameFromJson(mergeJson(frameJson(fieldsOnly), fields));
    // The check comes before the assignment, so a rejected patch leaves the frame unchanged.
    if (patched.id != frame.id) throw EditError("A level's id can't be changed.");
    // The live lists are moved back in, so a patch can never replace them.
    patched.instances = std::move(frame.instances);
    patched.events = std::move(frame.events);
    frame = std::move(patched);
}

// Builds JSON fields meant to be merged by patchLevel.
std::string makeLevelScroll(const Project& project, std::string_view frameId) {
    auto found = std::find_if(project.frames.begin(), project.frames.end(),
                              [&](const Frame& frame) { return frame.id == frameId; });
    if (found == project.frames.end()) throw EditError("No frame " + std::string(frameId));
    const Frame& frame = *found;
    // The screen is the game's screen size, cut down to the level's size when the level is
    // smaller.
    std::int64_t screenWidth = std::min(project.settings.width, frame.width);
    std::int64_t screenHeight = std::min(project.settings.height, frame.height);
    JsonOut out(false);
    out.beginObject();
    out.key("screen");
    out.beginObject();
    out.member("width", static_cast<double>(screenWidth));
    out.member("height", static_cast<double>(screenHeight));
    out.endObject();
    // A level wider than the screen keeps its width; otherwise it becomes twice the screen: a 640
    // level on a 640 screen gets 1280.
    out.member("width", static_cast<double>(frame.width > screenWidth ? frame.width : screenWidth * 2));
    out.key("follow");
    // The target is the type of the first instance whose type is active and moves in one of four
    // kinds; when none qualifies, a null is written, which clears any earlier target once merged.
    std::optional<std::string> follow;
    for (const Instance& instance : frame.instances) {
        const ObjectType* type = project.objectTypes.find(instance.typeId);
        const ActiveType* active = type ? fieldsOf<ActiveType>(*type) : nullptr;
        if (!active) continue;
        MovementKind kind = movementKind(active->movement);
        if (kind == MovementKind::EightDirections || kind == MovementKind::Platform || kind == MovementKind::Racer ||
            kind == MovementKind::Mouse) {
            follow = instance.typeId;
            break;
        }
    }
    if (follow) out.string(*follow);
    else out.null();
    // The background's mode is set to "across" only when the level has a background; otherwise the
    // key is left out and nothing changes.
    if (frame.background) {
        out.key("background");
        out.beginObject();
        out.member("imageId", frame.background->imageId);
        out.member("mode", "across");
        out.endObject();
    }
    out.endObject();
    return out.take();
}

// Nulls for these three keys clear them when merged by patchLevel; width and height are untouched.
std::string levelScrollOffFields() { return R"({"screen":null,"follow":null,"followAxes":null})"; }

void setBackground(Project& project, std::string_view frameId, std::optional<ImageAsset> picture,
                   BackgroundMode mode) {
    Frame& frame = frameById(project, frameId);
    if (picture) {
        std::string id = picture->id;
        // The picture is stored under its own id, replacing any asset with that id.
        project.assets.images.set(id, std::move(*picture));
        frame.background = BackgroundPicture{id, mode};
    } else {
        frame.background.reset();
    }
    // Pruning removes the previous background picture if nothing else shows it.
    pruneImages(project);
}

}  // namespace marzipod
