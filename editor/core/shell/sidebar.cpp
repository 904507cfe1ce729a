/*
 * Computes the sidebar's level and object lists from the project and the view, and carries out the
 * sidebar's clicks by changing the view's current frame, tab and selection. Adding a level goes
 * through applyEdit, so it becomes one undoable step, and then the new frame is selected. The
 * object list and the heading find the current level through currentFrameIndex and handle a
 * project with no frames without indexing it.
 */
#include "sidebar.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "editor/core/edits/edit_operations.hpp"

namespace marzipod {

std::vector<LevelRow> levelRows(const Editor& editor) {
    const Project& project = editor.store.project;
    std::string current = currentFrameId(editor.view, project);
    std::vector<LevelRow> rows;
    // Numbers follow the order of project.frames from 1: the first frame is level 1, and the third
    // is level 3.
    std::int64_t number = 0;
    for (const Frame& frame : project.frames)
        rows.push_back({frame.id, ++number, frame.name, frame.view == LevelView::FirstPerson, frame.id == current});
    return rows;
}

bool offersNew3dLevel(const Editor& editor) { return editor.view.mode != CatalogueMode::Simple; }

void chooseLevel(Editor& editor, const std::string& frameId) {
    // Only the Events tab is kept; from any other tab the click shows the Level (Frame) tab.
    selectFrame(editor.view, frameId, editor.view.tab == EditorTab::Events ? EditorTab::Events : EditorTab::Frame);
}

std::string addLevelFromSidebar(Editor& editor, bool firstPerson) {
    // Both branches go through applyEdit with a named step, and the edit's result is the new
    // frame's id, which is then made current.
    std::string id = firstPerson ? applyEdit(editor.store, "Add 3D level", [](Project& p) { return add3dLevel(p); })
                                 : applyEdit(editor.store, "Add level", [](Project& p) { return addLevel(p); });
    selectFrame(editor.view, id, EditorTab::Frame);
    return id;
}

std::vector<ObjectRow> objectRows(const Editor& editor) {
    const Project& project = editor.store.project;
    // With no frames there is no current level, so the list comes back empty.
    const Frame* frame = project.frames.empty() ? nullptr : &project.frames[currentFrameIndex(editor.view, project)];
    std::vector<ObjectRow> rows;
    if (!frame) return rows;
    // One pass over the level, however many objects and selected ones it has.
    const std::unordered_set<std::string_view> selected(editor.view.selectedInstanceIds.begin(),
                                                        editor.view.selectedInstanceIds.end());
    struct Tally {
        std::int64_t count = 0;
        bool anySelected = false;
    };
    // Keys view the instances' own strings, so they stay valid only while the frame is left
    // unchanged during this call.
    std::unordered_map<std::string_view, Tally> byType;
    for (const Instance& instance : frame->instances) {
        Tally& tally = byType[instance.typeId];
        ++tally.count;
        // Once a type has a selected copy, the set lookup is skipped for that type's later copies.
        if (!tally.anySelected && selected.contains(instance.id)) tally.anySelected = true;
    }
    // Rows follow the order of project.objectTypes, not the order copies appear in. For example,
    // with two balls and one selected brick, the rows are ball {2, false} and brick {1, true}. A
    // type with no copy here gets no row.
    for (const auto& [typeId, type] : project.objectTypes) {
        auto found = byType.find(typeId);
        if (found != byType.end())
            rows.push_back({typeId, type.name, found->second.count, found->second.anySelected, objectIcon(project, type)});
    }
    return rows;
}

std::string objectsHeading(const Editor& editor) {
    const Project& project = editor.store.project;
    if (project.frames.empty()) return "Objects";
    return "Objects in " + project.frames[currentFrameIndex(editor.view, project)].name;
}

namespace {

// The Level tab with the object's copies in this level selected: the first, or all.
void selectCopies(Editor& editor, std::string_view typeId, bool all) {
    const Project& project = editor.store.project;
    const Frame& frame = project.frames[currentFrameIndex(editor.view, project)];
    // The tab switches first so the selection shows where it applies.
    editor.view.tab = EditorTab::Frame;
    // The selection is cleared even when no copy matches, so a type with no copies here leaves
    // nothing selected.
    editor.view.selectedInstanceIds.clear();
    for (const Instance& instance : frame.instances) {
        if (instance.typeId != typeId) continue;
        editor.view.selectedInstanceIds.push_back(instance.id);
        // For a single click, stop at the first copy in instance order.
        if (!all) return;
    }
}

}  // namespace

void chooseObjectRow(Editor& editor, std::string_view typeId) { selectCopies(editor, typeId, false); }

void selectEveryCopy(Editor& editor, std::string_view typeId) { selectCopies(editor, typeId, true); }

}  // namespace marzipod
