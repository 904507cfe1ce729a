/*
 * Builds the Game tab's level cards and their JSON, and carries out the card actions: add, move,
 * duplicate, delete and drag-and-drop. Each change runs through applyEdit with its own label, so
 * it becomes one undo step and the label becomes the undo label. The local helper indexOf throws
 * EditError for an unknown frame id, and the actions call it before they change anything. Actions
 * that create a level select it with the Storyboard tab, after the edit has finished. Each card's
 * text comes from cardLine and countEvents, and its picture key comes from levelPictureKey.
 */
#include "storyboard.hpp"

#include <algorithm>

#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/level/level_picture.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// A linear scan over the frames in playing order. It throws "No frame {id}" rather than returning
// a sentinel, so one call both finds the level and aborts the command with a message the bridge
// can pass on.
std::int64_t indexOf(const Project& project, std::string_view frameId) {
    for (std::size_t i = 0; i < project.frames.size(); ++i)
        if (project.frames[i].id == frameId) return static_cast<std::int64_t>(i);
    throw EditError("No frame " + std::string(frameId));
}

// Selects a level while the Game tab stays.
void selectOnStoryboard(Editor& editor, const std::string& frameId) {
    selectFrame(editor.view, frameId, EditorTab::Storyboard);
}

}  // namespace

// Recurses into every group, however deep. Rows that are neither events nor groups, such as
// comments, add nothing. Example: e1, group(e2, group(e3, comment)), comment gives 1 + (1 + 1) =
// 3.
std::int64_t countEvents(const std::vector<EventRow>& rows) {
    std::int64_t count = 0;
    for (const EventRow& row : rows) {
        if (std::holds_alternative<Event>(row.body)) ++count;
        else if (const auto* group = std::get_if<EventGroup>(&row.body)) count += countEvents(group->rows);
    }
    return count;
}

std::string cardLine(const Frame& frame) {
    // Example: a 640×480 level with 3 instances and 3 events gives "640×480 · 3 objects · 3
    // events". The object count is the number of placed instances, not the number of object types.
    return std::to_string(frame.width) + "\u00d7" + std::to_string(frame.height) + " \u00b7 " +
           std::to_string(frame.instances.size()) + " objects \u00b7 " + std::to_string(countEvents(frame.events)) +
           " events";
}

std::vector<LevelCard> levelCards(const Editor& editor) {
    const Project& project = editor.store.project;
    // Computed once, outside the loop, so that each card only compares its id with it to set
    // `selected`.
    const std::string current = currentFrameId(editor.view, project);
    const auto count = static_cast<std::int64_t>(project.frames.size());
    std::vector<LevelCard> cards;
    cards.reserve(project.frames.size());
    for (std::int64_t i = 0; i < count; ++i) {
        const Frame& frame = project.frames[static_cast<std::size_t>(i)];
        // With three levels, card 1 has canMoveUp false and card 3 has canMoveDown false.
        // canDelete is false on every card when only one level exists, which matches the guard in
        // deleteCard. The number is the index plus 1.
        cards.push_back({frame.id, i + 1, frame.name, cardLine(frame), frame.view == LevelView::FirstPerson,
                         frame.id == current, i > 0, i < count - 1, count > 1,
                         levelPictureKey(editor.store, frame.id)});
    }
    return cards;
}

std::string storyboardJson(const Editor& editor) {
    JsonOut out(false);
    out.beginObject();
    out.key("texts");
    out.beginObject();
    out.member("addLevel", addLevelButton);
    out.member("note", storyboardNote);
    out.member("cardTooltip", cardTooltip);
    out.member("edit", "Edit");
    out.member("moveUp", "Move up");
    out.member("moveDown", "Move down");
    out.member("duplicate", "Duplicate");
    out.member("delete", "Delete");
    out.endObject();
    out.key("add3dLevel");
    // Null rather than a missing key, so the page always finds the field and hides the 3D button
    // in Simple mode.
    if (editor.view.mode == CatalogueMode::Simple) out.null();
    else out.string(add3dLevelButton);
    out.key("cards");
    out.beginArray();
    for (const LevelCard& card : levelCards(editor)) {
        out.element();
        out.beginObject();
        out.member("frameId", card.frameId);
        // Cast to double to use JsonOut's number member. Level counts are far below the range
        // where a double stops being exact.
        out.member("number", static_cast<double>(card.number));
        out.member("name", card.name);
        out.member("line", card.line);
        out.key("is3d");
        out.boolean(card.is3d);
        out.key("selected");
        out.boolean(card.selected);
        out.key("canMoveUp");
        out.boolean(card.canMoveUp);
        out.key("canMoveDown");
        out.boolean(card.canMoveDown);
        out.key("canDelete");
        out.boolean(card.canDelete);
        out.member("pictureKey", card.pictureKey);
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.take();
}

std::string addLevelFromStoryboard(Editor& editor, bool firstPerson) {
    // The label is the undo label: "Add 3D level" for a first-person level, and "Add frame" for a
    // 2D one. The lambda returns the new id, which applyEdit hands back.
    std::string id = firstPerson ? applyEdit(editor.store, "Add 3D level", [](Project& p) { return add3dLevel(p); })
                                 : applyEdit(editor.store, "Add frame", [](Project& p) { return addLevel(p); });
    // The selection happens after applyEdit because the id only exists once the edit has run.
    selectOnStoryboard(editor, id);
    return id;
}

bool moveCard(Editor& editor, std::string_view frameId, std::int64_t step) {
    // An unknown id throws here, before any change is made.
    const std::int64_t from = indexOf(editor.store.project, frameId);
    // Only the sign of step counts: any negative value moves up one place, and zero or any
    // positive value moves down one. For example, step 5 still moves only one place.
    const std::int64_t to = from + (step < 0 ? -1 : 1);
    // At either end the function returns false without calling applyEdit, so no empty undo step is
    // recorded.
    if (to < 0 || to >= static_cast<std::int64_t>(editor.store.project.frames.size())) return false;
    applyEdit(editor.store, "Move level", [&](Project& p) { moveLevel(p, from, to); });
    return true;
}

std::string duplicateCard(Editor& editor, std::string_view frameId) {
    std::string id = applyEdit(editor.store, "Duplicate level", [&](Project& p) { return duplicateLevel(p, frameId); });
    selectOnStoryboard(editor, id);
    return id;
}

std::string deleteCardQuestion(const Editor& editor, std::string_view frameId) {
    const Project& project = editor.store.project;
    // indexOf throws for an unknown id, so the index used here is always in range.
    const Frame& frame = project.frames[static_cast<std::size_t>(indexOf(project, frameId))];
    return "Delete the level \u201c" + frame.name + "\u201d?";
}

bool deleteCard(Editor& editor, std::string_view frameId) {
    // Called only for its throw. An unknown id raises EditError even when there is just one level,
    // before the size check can return false.
    indexOf(editor.store.project, frameId);
    // The game always keeps at least one level. Deleting the only one returns false and records no
    // undo step.
    if (editor.store.project.frames.size() <= 1) return false;
    applyEdit(editor.store, "Delete level", [&](Project& p) { return deleteLevel(p, frameId); });
    showToast(editor.view, std::string(levelDeletedToast));
    return true;
}

bool dropCard(Editor& editor, std::int64_t from, std::int64_t to, bool copy) {
    const auto count = static_cast<std::int64_t>(editor.store.project.frames.size());
    // Both indices are checked before any edit. An out-of-range drop returns false and leaves
    // history untouched.
    if (from < 0 || from >= count || to < 0 || to >= count) return false;
    if (!copy) {
        // Moving a card onto itself does nothing. A copy with from == to still goes ahead, and the
        // copy lands just above the dragged card.
        if (from == to) return false;
        applyEdit(editor.store, "Move level", [&](Project& p) { moveLevel(p, from, to); });
        return true;
    }
    // Held by value because duplicateLevel adds to frames inside the edit, and a reference into
    // the vector could then dangle.
    const std::string dragged = editor.store.project.frames[static_cast<std::size_t>(from)].id;
    // Worked examples with three levels. Dropping 0 onto 2 puts the copy at 1, then moveLevel(1,
    // 3) leaves it last. Dropping 2 onto 0 puts the copy at 3, then moveLevel(3, 0) puts it first.
    // Both steps sit inside one applyEdit, so a single undo removes the copy.
    std::string id = applyEdit(editor.store, "Copy level", [&](Project& p) {
        std::string copyId = duplicateLevel(p, dragged);
        // The copy sits just below the dragged card; dropped below it, the
        // drop card has moved down one place too.
        moveLevel(p, from + 1, to > from ? to + 1 : to);
        return copyId;
    });
    // The copy is selected only after the edit has finished, so the selection is not part of the
    // undo step.
    selectOnStoryboard(editor, id);
    return true;
}

}  // namespace marzipod
