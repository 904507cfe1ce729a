// The map view's pointer: what a press does with each tool (and with the
// middle and right buttons), what moving does during each drag, and what
// the release finishes.
#include <algorithm>
#include <cmath>

#include "editor/core/document/current_level.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"
#include "map_palette.hpp"
#include "map_view.hpp"
#include "model/model_queries.hpp"
#include "editor/core/level/move_drag.hpp"

namespace marzipod {

namespace {

// A sprite is hit within this many level pixels of its position.
constexpr double spriteReach = 25.6;

// Drags record the frame id at the press, so the level is looked up again by id; null when that
// frame is gone or has no map.
const LevelMap* mapOfLevel(const Editor& editor, const std::string& frameId) {
    for (const Frame& frame : editor.store.project.frames)
        if (frame.id == frameId) return frame.map ? &*frame.map : nullptr;
    return nullptr;
}

// Paints every square of the stroke from its last position to `to` that
// does not hold the stroke's value yet, under the stroke's merge key.
bool paintAlong(Editor& editor, StrokeDrag& stroke, Point to) {
    const LevelMap* map = mapOfLevel(editor, stroke.frameId);
    // stroke.last moves on even when nothing is painted, so the next segment starts where the
    // pointer is now rather than repeating this one.
    const std::vector<Square> crossed = squaresCrossed(stroke.last, to);
    stroke.last = to;
    if (!map) return false;
    std::vector<std::int64_t> indices;
    // Squares outside the map have no cell index and drop out; squares that already hold the
    // stroke's value, or are already listed, are skipped.
    for (const Square& square : crossed)
        if (auto index = cellIndex(*map, square))
            if (map->cells[static_cast<std::size_t>(*index)] != stroke.value &&
                std::find(indices.begin(), indices.end(), *index) == indices.end())
                indices.push_back(*index);
    if (indices.empty()) return false;
    // The merge key joins every move of one stroke into a single undo step until release calls
    // sealEdit.
    applyEdit(editor.store, stroke.value.empty() ? "Rub out blocks" : "Paint blocks",
              [&](Project& project) { paintCells(project, stroke.frameId, indices, stroke.value); }, stroke.mergeKey);
    return true;
}

void fillAt(Editor& editor, const Frame& frame, Square square, LevelAnswer& answer) {
    const std::optional<std::string> block = chosenBlock(editor.store.project, editor.view);
    const std::optional<std::int64_t> index = frame.map ? cellIndex(*frame.map, square) : std::nullopt;
    if (!block || !index) return;
    // Filling with the block the region already has empties it.
    const std::string value = frame.map->cells[static_cast<std::size_t>(*index)] == *block ? "" : *block;
    const std::string frameId = frame.id;
    // The id is copied out first so the lambda does not read through `frame`, which points into
    // the project being edited.
    applyEdit(editor.store, "Fill blocks", [&](Project& project) { return fillCells(project, frameId, *index, value); });
    answer.changed = answer.redraw = true;
}

void finishBox(Editor& editor, const BoxDrag& box, LevelAnswer& answer) {
    const std::optional<std::string> block = chosenBlock(editor.store.project, editor.view);
    const LevelMap* map = mapOfLevel(editor, box.frameId);
    if (!block || !map) return;
    std::vector<std::int64_t> indices;
    // The box's squares come from boxSquares, with the view's filled setting choosing a solid box
    // or only its edge.
    for (const Square& square : boxSquares(*map, box.from, box.to, editor.mapView.filled))
        if (auto index = cellIndex(*map, square))
            if (map->cells[static_cast<std::size_t>(*index)] != *block) indices.push_back(*index);
    // A box whose squares all hold the block already makes no edit.
    if (indices.empty()) return;
    applyEdit(editor.store, "Box of blocks", [&](Project& project) { paintCells(project, box.frameId, indices, *block); });
    answer.changed = true;
}

void pressObjects(Editor& editor, const PointerEvent& event, Point at, LevelAnswer& answer) {
    MapViewState& view = editor.mapView;
    const Frame& frame = currentLevel(editor);
    std::vector<std::string>& selection = editor.view.selectedInstanceIds;
    // A sprite under the pointer is picked before anything is placed, so clicking an existing
    // object never drops a new one on top of it.
    if (const std::optional<std::string> hit = spriteAt(editor.store.project, frame, at)) {
        if (event.shift) {
            // Shift adds the hit to the selection without repeating it; a plain click makes it the
            // only selected object.
            if (std::find(selection.begin(), selection.end(), *hit) == selection.end()) selection.push_back(*hit);
        } else {
            selection = {*hit};
        }
        view.strokeCount += 1;
        // The drag keeps the press position in canvas pixels for the move threshold, plus a fresh
        // merge key so the whole move is one undo step.
        view.drag = SpriteDrag{frame.id, *hit, event.x, event.y, "stroke-" + std::to_string(view.strokeCount)};
        answer.changed = answer.redraw = true;
        return;
    }
    const std::optional<std::string> sprite = chosenSprite(editor.store.project, editor.view);
    const Square square = squareAt(at);
    if (sprite && frame.map && insideMap(*frame.map, square)) {
        // A new object goes to the centre of the clicked square, on the view's current layer, and
        // becomes the only selected object.
        const Point centre = squareCentre(square);
        const std::optional<std::string> layer = currentLayerFor(editor.view, frame);
        const std::string frameId = frame.id;
        const std::string placed = applyEdit(editor.store, "Place object", [&](Project& project) {
            return addInstance(project, frameId, *sprite, centre.x, centre.y, layer);
        });
        selection = {placed};
        answer.changed = answer.redraw = true;
        return;
    }
    // A click on empty ground, or off the map, clears the selection and asks for a redraw only if
    // something was selected.
    if (!selection.empty()) {
        selection.clear();
        answer.changed = answer.redraw = true;
    }
}

void press(Editor& editor, const PointerEvent& event, LevelAnswer& answer) {
    MapViewState& view = editor.mapView;
    const auto button = static_cast<PointerButton>(event.button);
    if (button == PointerButton::Middle) {
        // Panning starts even on a level without a map; it records the press and the current pan
        // so later moves pan relative to them.
        view.drag = PanDrag{event.x, event.y, view.camera.panX, view.camera.panY};
        return;
    }
    const Frame& frame = currentLevel(editor);
    // Buttons other than left, right and middle do nothing.
    if (!frame.map || (button != PointerButton::Left && button != PointerButton::Right)) return;
    const Point at = levelPointAt(view.camera, event.x, event.y);
    auto startStroke = [&](std::string value) {
        view.strokeCount += 1;
        StrokeDrag stroke{frame.id, std::move(value), at, "stroke-" + std::to_string(view.strokeCount)};
        // The pressed square is painted at once, so a click with no movement still paints it.
        if (paintAlong(editor, stroke, at)) answer.changed = answer.redraw = true;
        view.drag = std::move(stroke);
    };
    // The right button rubs out, whatever the tool.
    if (button == PointerButton::Right) return startStroke("");
    switch (editor.view.mapTool) {
        case MapTool::Pencil:
            if (auto block = chosenBlock(editor.store.project, editor.view)) return startStroke(*block);
            // Nothing to paint with yet: the library offers its 3D walls.
            editor.view.dialog = DialogState{"library", R"({"tab":"wall"})"};
            answer.changed = true;
            return;
        case MapTool::Eraser: return startStroke("");
        case MapTool::Fill: return fillAt(editor, frame, squareAt(at), answer);
        case MapTool::Rect:
            // A box starts as the single pressed square; moves stretch its `to` corner.
            view.drag = BoxDrag{frame.id, squareAt(at), squareAt(at)};
            answer.redraw = true;
            return;
        case MapTool::Objects: return pressObjects(editor, event, at, answer);
    }
}

void followSprite(Editor& editor, SpriteDrag& drag, const PointerEvent& event, LevelAnswer& answer) {
    MapViewState& view = editor.mapView;
    if (!drag.moving) {
        // moveThresholdPixels is measured in canvas pixels from the press; once crossed, the drag
        // stays moving even if the pointer comes back.
        if (std::hypot(event.x - drag.startX, event.y - drag.startY) < moveThresholdPixels) return;
        drag.moving = true;
    }
    const LevelMap* map = mapOfLevel(editor, drag.frameId);
    const Point at = levelPointAt(view.camera, event.x, event.y);
    // Positions off the map are ignored and leave the object where it was.
    if (!map || !insideMap(*map, squareAt(at))) return;
    // Alt places it exactly; otherwise it sits in the middle of its square.
    const Point to = event.alt ? Point{std::floor(at.x + 0.5), std::floor(at.y + 0.5)} : squareCentre(squareAt(at));
    for (const Frame& frame : editor.store.project.frames) {
        if (frame.id != drag.frameId) continue;
        for (const Instance& instance : frame.instances) {
            if (instance.id != drag.instanceId) continue;
            // No edit is made when the object is already at the target, which avoids empty undo
            // entries during small moves.
            if (instance.x == to.x && instance.y == to.y) return;
            applyEdit(editor.store, "Move object",
                      [&](Project& project) { moveInstances(project, drag.frameId, {{drag.instanceId, to.x, to.y}}); },
                      drag.mergeKey);
            answer.changed = answer.redraw = true;
            return;
        }
    }
}

void move(Editor& editor, const PointerEvent& event, LevelAnswer& answer) {
    MapViewState& view = editor.mapView;
    // With no drag running, the monostate alternative matches no branch and moving does nothing.
    std::visit(
        [&](auto& drag) {
            using Drag = std::decay_t<decltype(drag)>;
            if constexpr (std::is_same_v<Drag, PanDrag>) {
                panTo(view.camera, drag, event.x, event.y);
                answer.redraw = true;
            } else if constexpr (std::is_same_v<Drag, StrokeDrag>) {
                if (paintAlong(editor, drag, levelPointAt(view.camera, event.x, event.y)))
                    answer.changed = answer.redraw = true;
            } else if constexpr (std::is_same_v<Drag, BoxDrag>) {
                const Square to = squareAt(levelPointAt(view.camera, event.x, event.y));
                // A redraw is asked for only when the box's far corner moves to another square.
                answer.redraw = !(to == drag.to);
                drag.to = to;
            } else if constexpr (std::is_same_v<Drag, SpriteDrag>) {
                followSprite(editor, drag, event, answer);
            }
        },
        view.drag);
}

void release(Editor& editor, LevelAnswer& answer, bool cancelled) {
    // The drag is taken out and cleared before it is handled, so whatever runs next starts with no
    // drag.
    MapDrag drag = std::exchange(editor.mapView.drag, std::monostate{});
    std::visit(
        [&](auto& ended) {
            using Drag = std::decay_t<decltype(ended)>;
            if constexpr (std::is_same_v<Drag, BoxDrag>) {
                if (!cancelled) finishBox(editor, ended, answer);
                // A cancelled box paints nothing but is still redrawn so its outline disappears.
                answer.redraw = true;
            } else if constexpr (std::is_same_v<Drag, StrokeDrag> || std::is_same_v<Drag, SpriteDrag>) {
                // The next stroke starts an undo step of its own.
                sealEdit(editor.store);
            }
        },
        drag);
}

}  // namespace

std::optional<std::string> spriteAt(const Project& project, const Frame& frame, Point at) {
    const std::vector<Layer> layers = layersOf(frame);
    const Instance* hit = nullptr;
    std::size_t hitLayer = 0;
    // Later in the level's list, and on a layer further in front, is nearer the front.
    for (const Instance& instance : frame.instances) {
        const ObjectType* type = project.objectTypes.find(instance.typeId);
        if (!type || !fieldsOf<ActiveType>(*type)) continue;
        const std::size_t layer = layerIndexOf(frame, instance.layer);
        // Objects on hidden or locked layers cannot be picked.
        if (layer < layers.size() && (!layers[layer].visible || layers[layer].locked)) continue;
        // The reach is a square around the object, not a circle: a point 20 pixels off on both
        // axes still hits.
        if (std::abs(instance.x - at.x) > spriteReach || std::abs(instance.y - at.y) > spriteReach) continue;
        // The >= lets a later object on the same layer win, so of two stacked objects the one
        // drawn on top is picked.
        if (!hit || layer >= hitLayer) {
            hit = &instance;
            hitLayer = layer;
        }
    }
    if (!hit) return std::nullopt;
    return hit->id;
}

void dropMapDrag(Editor& editor) {
    // The drag ends without finishing a box; strokes and object moves are sealed so the next edit
    // gets its own undo step.
    MapDrag drag = std::exchange(editor.mapView.drag, std::monostate{});
    if (std::holds_alternative<StrokeDrag>(drag) || std::holds_alternative<SpriteDrag>(drag)) sealEdit(editor.store);
}

LevelAnswer mapPointer(Editor& editor, const PointerEvent& event) {
    // The answer starts from syncMapView's result, so changes made while syncing are reported too.
    LevelAnswer answer = syncMapView(editor);
    const bool dragging = !std::holds_alternative<std::monostate>(editor.mapView.drag);
    switch (event.phase) {
        case PointerPhase::Down:
            // A press while a drag runs (a second button) ends that drag first.
            if (dragging) release(editor, answer, false);
            press(editor, event, answer);
            break;
        case PointerPhase::Move: move(editor, event, answer); break;
        case PointerPhase::Up:
            // Up first applies the final position as a move, so the last bit of a stroke or box is
            // not lost, then ends the drag.
            move(editor, event, answer);
            release(editor, answer, false);
            break;
        case PointerPhase::Cancel: release(editor, answer, true); break;
        case PointerPhase::Leave:
        // Leaving the canvas and double clicks leave any running drag as it is.
        case PointerPhase::DoubleClick: break;
    }
    return answer;
}

}  // namespace marzipod
