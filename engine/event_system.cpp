#include "event_system.hpp"

namespace marzipod {

std::vector<const EventRow*> levelRows(const Project& project, std::size_t frameIndex) {
    std::vector<const EventRow*> rows;
    const Frame& frame = project.frames.at(frameIndex);
    for (const EventRow& row : frame.events) rows.push_back(&row);
    // Only groups standing directly in another level's list travel; the
    // level's own every-level groups are already in place above.
    for (std::size_t i = 0; i < project.frames.size(); ++i) {
        if (i == frameIndex) continue;
        for (const EventRow& row : project.frames[i].events) {
            const EventGroup* group = std::get_if<EventGroup>(&row.body);
            if (group && group->everyLevel.value_or(false)) rows.push_back(&row);
        }
    }
    return rows;
}

}  // namespace marzipod
