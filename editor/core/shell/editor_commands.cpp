/*
 * Turns the current selection into undo steps through applyEdit on the store, then updates the
 * view's selection to match the outcome. Object commands need the frame tab and a non-empty
 * selection, and row commands need a selected row id. Each command reads the frame id and
 * selection before the edit, and the edit lambda captures them by reference. The clipboard lives
 * in the view as either copied objects or copied rows. Paste switches to the tab that fits the
 * content, and cut is a copy followed by the matching delete.
 */
#include "editor_commands.hpp"

#include "editor/core/document/clipboard.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

namespace {

// The shared gate for the object commands and for the object branch of copy and cut.
bool objectsSelected(const Editor& editor) {
    return editor.view.tab == EditorTab::Frame && !editor.view.selectedInstanceIds.empty();
}

// Comma-separated with no trailing comma: {"i1", "i2"} gives "i1,i2", and an empty list gives "".
std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        if (!text.empty()) text += ',';
        text += id;
    }
    return text;
}

}  // namespace

bool deleteObjects(Editor& editor) {
    if (!objectsSelected(editor)) return false;
    // A copy, because the selection is cleared after the edit while the lambda still refers to
    // these ids.
    std::vector<std::string> ids = editor.view.selectedInstanceIds;
    std::string frameId = currentFrameId(editor.view, editor.store.project);
    // One id gives "Delete object", and three give "Delete 3 objects".
    std::string label = ids.size() == 1 ? "Delete object" : "Delete " + std::to_string(ids.size()) + " objects";
    applyEdit(editor.store, label, [&](Project& project) { deleteInstances(project, frameId, ids); });
    editor.view.selectedInstanceIds.clear();
    return true;
}

bool duplicateObjects(Editor& editor) {
    if (!objectsSelected(editor)) return false;
    std::string frameId = currentFrameId(editor.view, editor.store.project);
    // The lambda reads the old selection. The assignment only happens after applyEdit returns the
    // new copies' ids, each offset by 16, 16.
    editor.view.selectedInstanceIds = applyEdit(editor.store, "Duplicate", [&](Project& project) {
        return duplicateInstances(project, frameId, editor.view.selectedInstanceIds, 16, 16);
    });
    return true;
}

bool nudge(Editor& editor, double dx, double dy) {
    const std::vector<std::string>& ids = editor.view.selectedInstanceIds;
    // Unlike the other object commands, nudge does not check the tab.
    if (ids.empty()) return false;
    std::string frameId = currentFrameId(editor.view, editor.store.project);
    applyEdit(
        editor.store, "Nudge",
        [&](Project& project) {
            // Each selected instance found in the frame moves to its old position plus dx, dy. Ids
            // missing from the frame are skipped.
            std::vector<InstancePosition> moves;
            for (const Instance& instance : frameById(project, frameId).instances)
                for (const std::string& id : ids)
                    if (instance.id == id) moves.push_back({id, instance.x + dx, instance.y + dy});
            moveInstances(project, frameId, moves);
        },
        "nudge:" + joined(ids));
    return true;
}

bool selectAll(Editor& editor) {
    if (editor.view.tab != EditorTab::Frame) return false;
    const Project& project = editor.store.project;
    const Frame& frame = project.frames[currentFrameIndex(editor.view, project)];
    std::vector<Layer> layers = layersOf(frame);
    std::vector<std::string> ids;
    for (const Instance& instance : frame.instances) {
        // Maps the instance's layer to its place in layersOf, so hidden or locked layers leave
        // their objects unselected.
        const Layer& layer = layers[layerIndexOf(frame, instance.layer)];
        if (layer.visible && !layer.locked) ids.push_back(instance.id);
    }
    editor.view.selectedInstanceIds = std::move(ids);
    return true;
}

bool deleteEventRow(Editor& editor) {
    if (!editor.view.selectedRowId) return false;
    // A copy, because the selected row id is reset after the edit.
    std::string rowId = *editor.view.selectedRowId;
    std::string frameId = currentFrameId(editor.view, editor.store.project);
    applyEdit(editor.store, "Delete event", [&](Project& project) { deleteRow(project, frameId, rowId); });
    editor.view.selectedRowId.reset();
    return true;
}

bool duplicateEventRow(Editor& editor) {
    if (!editor.view.selectedRowId) return false;
    std::string rowId = *editor.view.selectedRowId;
    std::string frameId = currentFrameId(editor.view, editor.store.project);
    // The new selection is the duplicated row's id that the edit returns.
    editor.view.selectedRowId =
        applyEdit(editor.store, "Duplicate", [&](Project& project) { return duplicateRow(project, frameId, rowId); });
    return true;
}

bool copySelection(Editor& editor) {
    Project& project = editor.store.project;
    Frame& frame = project.frames[currentFrameIndex(editor.view, project)];
    // Object copy needs the frame tab and row copy needs the events tab, so at most one branch can
    // apply.
    if (objectsSelected(editor)) {
        CopiedObjects copied = copyObjects(project, frame, editor.view.selectedInstanceIds);
        if (copied.instances.empty()) return false;  // the selection names objects that are gone
        std::size_t count = copied.instances.size();
        editor.view.clipboard = std::move(copied);
        // One object gives "Copied it.", and three give "Copied 3 objects.".
        showToast(editor.view, "Copied " + (count == 1 ? std::string("it") : std::to_string(count) + " objects") +
                                   ". Press \u2318V to paste.");
        return true;
    }
    if (editor.view.tab == EditorTab::Events && editor.view.selectedRowId) {
        auto copied = copyRow(project, frame, *editor.view.selectedRowId);
        // An empty result means the row could not be copied, and the clipboard is left as it was.
        if (!copied) return false;
        editor.view.clipboard = std::move(*copied);
        showToast(editor.view, "Copied the event. Press \u2318V to paste.");
        return true;
    }
    return false;
}

bool cutSelection(Editor& editor) {
    // Read before copying, so the matching delete runs. If the copy fails, nothing is deleted.
    bool objects = objectsSelected(editor);
    if (!copySelection(editor)) return false;
    return objects ? deleteObjects(editor) : deleteEventRow(editor);
}

bool paste(Editor& editor) {
    if (!editor.view.clipboard) return false;
    const ClipboardContent& clipboard = *editor.view.clipboard;
    std::string frameId = currentFrameId(editor.view, editor.store.project);
    if (const auto* objects = std::get_if<CopiedObjects>(&clipboard)) {
        editor.view.tab = EditorTab::Frame;
        // The layer is worked out from the current frame before the edit, so the pasted objects
        // land on the current layer.
        std::optional<std::string> layer =
            currentLayerFor(editor.view, editor.store.project.frames[currentFrameIndex(editor.view, editor.store.project)]);
        editor.view.selectedInstanceIds = applyEdit(editor.store, "Paste", [&](Project& project) {
            return pasteObjects(project, frameId, *objects, layer);
        });
        return true;
    }
    // Any clipboard content that is not objects is read as rows.
    const auto& rows = std::get<CopiedRows>(clipboard);
    editor.view.tab = EditorTab::Events;
    // The rows go after the selected row, or are given no position when none is selected. The
    // selection then becomes the id that pasteRows returns.
    std::optional<std::string> after = editor.view.selectedRowId;
    editor.view.selectedRowId = applyEdit(editor.store, "Paste event", [&](Project& project) {
        return pasteRows(project, frameId, rows, after);
    });
    return true;
}

}  // namespace marzipod
