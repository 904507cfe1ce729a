/*
 * Backs the "Make a grid" dialog. typedGridValue turns typed text into a bounded integer,
 * gridCellOf measures the placed object, and gridSummary describes the result. makeGridFromDialog
 * closes the dialog and applies one undoable "Make grid" edit whose copies, with the original,
 * become the selection.
 */
#include "grid_dialog.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "editor/core/edits/edit_operations.hpp"
#include "level_scene.hpp"
#include "model/js_number.hpp"

namespace marzipod {

std::int64_t typedGridValue(const GridField& field, std::string_view typed, std::int64_t previous) {
    const std::string text(typed);
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod skips leading spaces; trailing spaces are skipped below, so "  7 " reads while "7x"
    // or "" keeps the previous value.
    const double value = std::strtod(begin, &end);
    while (end && *end != '\0' && std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (end == begin || !end || *end != '\0' || !std::isfinite(value)) return previous;
    // Rounds halves up (2.5 → 3, −2.5 → −2) and caps at ±1e9 before the cast, so huge inputs like
    // 1e20 stay in range before the field's limits apply.
    const auto rounded = static_cast<std::int64_t>(std::clamp(std::floor(value + 0.5), -1e9, 1e9));
    return std::clamp(rounded, field.least, field.most);
}

GridCell gridCellOf(Editor& editor, const std::string& instanceId) {
    const LevelScene& level = levelScene(editor.levelView.scene, editor.store, editor.view);
    for (const auto& inst : level.scene->instances) {
        if (inst->placedId != instanceId) continue;
        const Rect box = level.scene->bounds(*inst);
        // Uses the first matching instance with a non-empty box; otherwise the 32 × 32 default
        // cell is returned.
        if (box.w > 0 && box.h > 0) return {box.w, box.h};
    }
    return {};
}

std::string gridSummary(const GridChoice& choice, const GridCell& cell) {
    const auto columns = static_cast<double>(choice.columns), gap = static_cast<double>(choice.gap);
    // Gaps fall only between columns. With 10 columns of 32 px and gap 4: 10 × 36 − 4 = 356,
    // giving "40 objects, 356 pixels wide." for 4 rows.
    const double width = columns * (cell.width + gap) - gap;
    return jsNumber(columns * static_cast<double>(choice.rows)) + " objects, " + jsNumber(width) + " pixels wide.";
}

std::vector<std::string> makeGridFromDialog(Editor& editor, const std::string& instanceId, const GridChoice& choice) {
    const GridCell cell = gridCellOf(editor, instanceId);
    const std::string frameId = currentFrameId(editor.view, editor.store.project);
    const auto gap = static_cast<double>(choice.gap);
    const std::int64_t columns = std::clamp(choice.columns, gridFields[0].least, gridFields[0].most);
    const std::int64_t rows = std::clamp(choice.rows, gridFields[1].least, gridFields[1].most);
    // The dialog closes even when the object has since vanished and nothing is made.
    editor.view.dialog.reset();
    const Frame& frame = editor.store.project.frames.at(currentFrameIndex(editor.view, editor.store.project));
    const bool exists = std::any_of(frame.instances.begin(), frame.instances.end(),
                                    [&](const Instance& instance) { return instance.id == instanceId; });
    if (!exists) return {};
    std::vector<std::string> copies;
    // A 1 × 1 grid makes no copies and records no edit, but the object is still selected.
    if (columns * rows > 1)
        copies = applyEdit(editor.store, "Make grid", [&](Project& p) {
            return makeGrid(p, frameId, instanceId, columns, rows, cell.width + gap, cell.height + gap);
        });
    editor.view.selectedInstanceIds = {instanceId};
    editor.view.selectedInstanceIds.insert(editor.view.selectedInstanceIds.end(), copies.begin(), copies.end());
    return copies;
}

}  // namespace marzipod
