// The level view's pointer: what a press starts (pan, path, marquee or
// move), what moving does during each drag, and what the release finishes.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "editor/core/document/current_level.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"
#include "level_hit_test.hpp"
#include "level_view.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool namesInstanceOf(const Frame& frame, const std::optional<std::string>& id) {
    return id && std::any_of(frame.instances.begin(), frame.instances.end(),
                             [&](const Instance& instance) { return instance.id == *id; });
}

// The selected objects a drag can move: those shown (on visible layers) and
// not on locked layers.
std::vector<std::string> movableSelection(Editor& editor) {
    // Filtering through the draw order keeps the result in draw order. Selected ids that are not
    // in that order are left out.
    const LevelScene& level = levelScene(editor.levelView.scene, editor.store, editor.view);
    const std::unordered_set<std::string_view> selected(editor.view.selectedInstanceIds.begin(),
                                                        editor.view.selectedInstanceIds.end());
    std::vector<std::string> ids;
    for (const RuntimeInstance* inst : level.order)
        if (inst->placedId && !level.locked(*inst) && selected.contains(*inst->placedId)) ids.push_back(*inst->placedId);
    return ids;
}

// Normalises a drag in any direction: a (10,10) and b (4,2) give x 4, y 2, w 6, h 8.
Rect spanned(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void press(Editor& editor, const PointerEvent& event, LevelAnswer& answer) {
    LevelViewState& view = editor.levelView;
    const auto button = static_cast<PointerButton>(event.button);
    // Panning wins over every other press. It keeps the press point and the camera's pan at that
    // moment so that later moves can pan relative to them.
    if (view.spaceHeld || button == PointerButton::Middle) {
        view.drag = PanDrag{event.x, event.y, view.camera.panX, view.camera.panY};
        return;
    }
    if (button != PointerButton::Left) return;
    const Frame& frame = currentLevel(editor);
    const Point at = levelPointAt(view.camera, event.x, event.y);
    // Path drawing only takes the press while its id still names an instance of the current level;
    // otherwise the press falls through to selection.
    if (namesInstanceOf(frame, editor.view.pathDrawingInstanceId)) {
        PathDrag path{frame.id, *editor.view.pathDrawingInstanceId, {}};
        addPathPoint(path, at);
        view.drag = std::move(path);
        answer.redraw = true;
        return;
    }
    std::vector<std::string>& selection = editor.view.selectedInstanceIds;
    const std::optional<std::string> hit =
        hitTest(levelScene(view.scene, editor.store, editor.view), at, view.camera.zoom);
    // A press on empty space starts a marquee. A plain press clears the selection first, while a
    // shift press keeps it and the marquee adds to it.
    if (!hit) {
        if (!event.shift && !selection.empty()) {
            selection.clear();
            answer.changed = answer.redraw = true;
        }
        view.drag = MarqueeDrag{at, at, event.shift};
        return;
    }
    // Shift-click toggles the hit object in the selection and starts no drag.
    if (event.shift) {
        auto found = std::find(selection.begin(), selection.end(), *hit);
        if (found == selection.end()) selection.push_back(*hit);
        else selection.erase(found);
        answer.changed = answer.redraw = true;
        return;
    }
    // Pressing an object already selected keeps the whole selection, so several objects can be
    // dragged together.
    if (!contains(selection, *hit)) {
        selection = {*hit};
        answer.changed = answer.redraw = true;
    }
    // The counter gives each move drag its own name: drag-1, drag-2 and so on.
    view.dragCount += 1;
    view.drag = startMoveDrag(frame, movableSelection(editor), event.x, event.y,
                              "drag-" + std::to_string(view.dragCount), event.alt || event.command, event.alt);
}

void move(Editor& editor, const PointerEvent& event, LevelAnswer& answer) {
    LevelViewState& view = editor.levelView;
    std::visit(
        [&](auto& drag) {
            using Drag = std::decay_t<decltype(drag)>;
            if constexpr (std::is_same_v<Drag, PanDrag>) {
                panTo(view.camera, drag, event.x, event.y);
                answer.redraw = true;
            } else if constexpr (std::is_same_v<Drag, PathDrag>) {
                answer.redraw = addPathPoint(drag, levelPointAt(view.camera, event.x, event.y));
            } else if constexpr (std::is_same_v<Drag, MarqueeDrag>) {
                drag.end = levelPointAt(view.camera, event.x, event.y);
                answer.redraw = true;
            } else if constexpr (std::is_same_v<Drag, MoveDrag>) {
                // The change count before the step lets followMoves bring the scene up to date
                // with only the changes this step made.
                const std::int64_t before = editor.store.changeCount;
                const DragStep step = followPointer(drag, editor.store, editor.view, event.x, event.y, view.camera.zoom);
                // Only the copies of a copy drag change what the rest of the page shows before the release.
                answer.changed = step.copied;
                answer.redraw = step.copied || step.moved;
                // The scene only catches up on a plain move. When copies were made, the changed
                // flag is raised instead.
                if (step.moved && !step.copied) followMoves(view.scene, editor.store, before);
            }
        },
        view.drag);
}

void release(Editor& editor, LevelAnswer& answer) {
    LevelViewState& view = editor.levelView;
    // The drag state is cleared before the ended drag is handled, so the view is idle afterwards
    // whatever kind of drag it was. An idle state matches no branch.
    LevelDrag drag = std::exchange(view.drag, std::monostate{});
    std::visit(
        [&](auto& ended) {
            using Drag = std::decay_t<decltype(ended)>;
            if constexpr (std::is_same_v<Drag, PathDrag>) {
                finishPath(ended, editor.store, editor.view);
                answer.changed = answer.redraw = true;
            } else if constexpr (std::is_same_v<Drag, MarqueeDrag>) {
                std::vector<std::string> hits =
                    marqueeHits(levelScene(view.scene, editor.store, editor.view), spanned(ended.start, ended.end));
                std::vector<std::string>& selection = editor.view.selectedInstanceIds;
                // Example: a selection of [a] with marquee hits [b, a] becomes [a, b] when adding,
                // and [b, a] otherwise. The set drops repeats.
                if (!ended.adding) selection.clear();
                std::unordered_set<std::string> chosen(selection.begin(), selection.end());
                for (std::string& id : hits)
                    if (chosen.insert(id).second) selection.push_back(std::move(id));
                answer.changed = answer.redraw = true;
            } else if constexpr (std::is_same_v<Drag, MoveDrag>) {
                // The drag's step is recorded now: the page catches up with the moved objects.
                const std::int64_t before = editor.store.changeCount;
                endMoveDrag(ended, editor.store);
                // If ending the drag recorded no change, nothing is reported and the scene is not
                // touched.
                if (editor.store.changeCount != before) {
                    followMoves(view.scene, editor.store, before);
                    answer.changed = answer.redraw = true;
                }
            } else if constexpr (std::is_same_v<Drag, PanDrag>) {
                // Ending a pan changes no document state, so it only asks for a redraw.
                answer.redraw = true;
            }
        },
        drag);
}

// A double click opens what was hit in the picture editor, or offers to add
// an object where nothing was.
void doubleClick(Editor& editor, const PointerEvent& event, LevelAnswer& answer) {
    if (static_cast<PointerButton>(event.button) != PointerButton::Left) return;
    LevelViewState& view = editor.levelView;
    const Point at = levelPointAt(view.camera, event.x, event.y);
    const std::optional<std::string> hit =
        hitTest(levelScene(view.scene, editor.store, editor.view), at, view.camera.zoom);
    if (hit) {
        // Only a hit that names an instance of the current level opens the picture editor, for
        // that instance's type.
        for (const Instance& instance : currentLevel(editor).instances)
            if (instance.id == *hit) answer.changed = editPictures(editor.view, editor.store.project, instance.typeId);
        return;
    }
    JsonOut fields(false);
    fields.beginObject();
    fields.key("at");
    fields.beginObject();
    // Rounds to the nearest whole level pixel with halves going up: 3.5 gives 4 and -2.5 gives -2.
    fields.member("x", std::floor(at.x + 0.5));
    fields.member("y", std::floor(at.y + 0.5));
    fields.endObject();
    fields.endObject();
    // The insert dialog receives the point as {"at":{"x":…,"y":…}}.
    editor.view.dialog = DialogState{"insert", fields.take()};
    answer.changed = true;
}

}  // namespace

// Abandons the current drag. Only a move drag is ended through endMoveDrag; a path, marquee or pan
// is dropped without finishing it.
void dropLevelDrag(Editor& editor) {
    LevelDrag drag = std::exchange(editor.levelView.drag, std::monostate{});
    if (const auto* moving = std::get_if<MoveDrag>(&drag)) endMoveDrag(*moving, editor.store);
}

LevelAnswer levelPointer(Editor& editor, const PointerEvent& event) {
    // The answer starts from what syncing the view reports, and each phase adds to it.
    LevelAnswer answer = syncLevelView(editor);
    LevelViewState& view = editor.levelView;
    // The last pointer position is kept in screen coordinates and forgotten when the pointer
    // leaves.
    if (event.phase == PointerPhase::Leave) view.pointer.reset();
    else view.pointer = Point{event.x, event.y};
    switch (event.phase) {
        case PointerPhase::Down:
            // A press while a drag runs (a second button) ends that drag first.
            if (levelDragging(editor)) release(editor, answer);
            press(editor, event, answer);
            break;
        case PointerPhase::Move: move(editor, event, answer); break;
        case PointerPhase::Up:
            // The release point counts as a last move, so a drag ends exactly where the pointer
            // was let go.
            move(editor, event, answer);
            release(editor, answer);
            break;
        // A cancelled pointer (the browser took it over) ends the drag where it last was.
        case PointerPhase::Cancel: release(editor, answer); break;
        case PointerPhase::Leave: break;
        case PointerPhase::DoubleClick: doubleClick(editor, event, answer); break;
    }
    return answer;
}

}  // namespace marzipod
