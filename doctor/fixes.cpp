#include "fixes.hpp"

#include <algorithm>

#include "doctor/static_rules.hpp"
#include "model/ids.hpp"

namespace marzipod {

namespace {

// A new event at the end of the level's list: the object leaves the play
// area at any edge → it bounces back.
bool bounceAtEdges(Project& project, std::size_t level, const std::string& typeId) {
    if (!project.objectTypes.find(typeId)) return false;
    Condition leaves{makeId("cond"), "active.leavesPlayArea", typeId, false, {}};
    leaves.params.set("edges", PlayAreaParam{PlayAreaEdges{true, true, true, true}});
    Action bounce{makeId("act"), "active.bounce", typeId, {}};
    EventRow row;
    row.id = makeId("ev");
    row.body = Event{{std::move(leaves)}, {std::move(bounce)}, std::nullopt};
    project.frames[level].events.push_back(std::move(row));
    return true;
}

// Moves the copy by the least that puts its whole box inside the area (its
// top-left corner inside, when it is bigger than the area).
bool moveInside(Project& project, std::size_t level, const std::string& instanceId) {
    for (const PlacedBox& box : placedBoxes(project, level)) {
        if (box.instanceId != instanceId) continue;
        auto shift = [](double start, double size, double area) {
            if (start < 0 || size > area) return -start;
            if (start + size > area) return area - (start + size);
            return 0.0;
        };
        for (Instance& instance : project.frames[level].instances) {
            if (instance.id != instanceId) continue;
            instance.x += shift(box.x, box.w, box.areaWidth);
            instance.y += shift(box.y, box.h, box.areaHeight);
            return true;
        }
    }
    return false;
}

}  // namespace

bool applyFix(Project& project, const Finding& finding) {
    if (!finding.fix || !finding.place.level || *finding.place.level >= project.frames.size()) return false;
    const std::size_t level = *finding.place.level;
    switch (finding.fix->kind) {
        case FixKind::BounceAtEdges:
            return finding.place.typeId && bounceAtEdges(project, level, *finding.place.typeId);
        case FixKind::MoveInside:
            return finding.place.instanceId && moveInside(project, level, *finding.place.instanceId);
    }
    return false;
}

}  // namespace marzipod
