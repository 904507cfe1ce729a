// The Events tab's grid: numbering, columns, cells, the filter, drops and the list.
#include <gtest/gtest.h>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/events/event_grid.hpp"
#include "editor/core/events/event_tab.hpp"
#include "model/ids.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

using testing::eventRow;

// Small builders so that the sheet below reads as data.
ParamValue objectParam(const std::string& typeId) { return ObjectRefParam{typeId}; }
ParamValue numberParam(double n) { return ExprParam{makeExpression(NumberExpr{n})}; }

// Conditions built here are never negated.
Condition cond(const std::string& id, const std::string& def, std::optional<std::string> object = std::nullopt,
               OrderedMap<ParamValue> params = {}) {
    return Condition{id, def, std::move(object), false, std::move(params)};
}
Action act(const std::string& id, const std::string& def, std::optional<std::string> object = std::nullopt,
           OrderedMap<ParamValue> params = {}) {
    return Action{id, def, std::move(object), std::move(params)};
}
// The list test turns activeAtStart off and expects "(off at start)", which relies on groups made
// here starting on.
EventRow groupRow(const std::string& id, const std::string& name, std::vector<EventRow> rows, bool collapsed = false) {
    return EventRow{id, EventGroup{name, true, collapsed, std::nullopt, std::move(rows)}};
}
EventRow commentRow(const std::string& id, const std::string& text) { return EventRow{id, Comment{text, "#fff6a8"}}; }

// Ball collides with Brick → destroy Brick, add 10 to score; Always → Ball's X
// from a formula naming Paddle (no instance, so no column); a group "Bonus"
// with one event; a comment.
Project sheetGame() {
    // Paddle and Ghost are sprite types added with no instances. Ghost then appears only as a
    // row's object and Paddle only inside a formula, which the column and filter tests depend on.
    Project game = testing::ballGame();
    testing::spriteType(game, "paddle", "Paddle");
    testing::spriteType(game, "ghost", "Ghost");
    OrderedMap<ParamValue> other;
    other.set("other", objectParam("brick"));
    OrderedMap<ParamValue> ten;
    ten.set("value", numberParam(10));
    OrderedMap<ParamValue> paddleX;
    paddleX.set("value", ExprParam{makeExpression(ObjectExpr{"paddle", ObjectProperty::X, {}})});
    game.frames[0].events = {
        eventRow("e1", {cond("c1", "active.collidesWith", "ball", other)},
                 {act("a1", "active.destroy", "brick"), act("a2", "player.addScore", std::nullopt, ten),
                  act("a3", "active.bounce", "ball"), act("a4", "active.stop", "ball")}),
        eventRow("e2", {cond("c2", "system.always")}, {act("a5", "active.setX", "ball", paddleX)}),
        groupRow("g1", "Bonus", {eventRow("e3", {cond("c3", "active.collidesWith", "ghost", other)}),
                                 groupRow("g2", "Inner", {eventRow("e4", {cond("c4", "system.always")})})}),
        commentRow("n1", "Remember the ball"),
        eventRow("e5", {cond("c5", "system.always")}),
    };
    return game;
}

// Flattens the visible rows to their ids so whole grids compare in one assertion.
std::vector<std::string> rowIds(const EventGrid& grid) {
    std::vector<std::string> ids;
    for (const EventGridRow& row : grid.rows) ids.push_back(row.id);
    return ids;
}

TEST(EventGrid, NumbersEventsThroughGroupsAndHidesClosedOnes) {
    Project game = sheetGame();
    EventGrid open = eventGrid(game, "frame-1", {});
    EXPECT_EQ(open.corner, "Events for " + game.frames[0].name);
    // Groups and comments have number 0. Events are numbered 1 to 5 in document order through
    // nested groups, and depth counts the groups around each row.
    EXPECT_EQ(rowIds(open), (std::vector<std::string>{"e1", "e2", "g1", "e3", "g2", "e4", "n1", "e5"}));
    std::vector<std::pair<std::int64_t, std::int64_t>> numbersAndDepths;
    for (const EventGridRow& row : open.rows) numbersAndDepths.push_back({row.number, row.depth});
    EXPECT_EQ(numbersAndDepths, (std::vector<std::pair<std::int64_t, std::int64_t>>{
                                    {1, 0}, {2, 0}, {0, 0}, {3, 1}, {0, 1}, {4, 2}, {0, 0}, {5, 0}}));
    // total counts events (5), not rows (8).
    EXPECT_EQ(open.total, 5);
    EXPECT_FALSE(open.showing);

    std::get<EventGroup>(game.frames[0].events[2].body).collapsed = true;
    // With g1 closed, its rows vanish but e5 is still 5, so numbering counts hidden events too.
    EventGrid closed = eventGrid(game, "frame-1", {});
    EXPECT_EQ(rowIds(closed), (std::vector<std::string>{"e1", "e2", "g1", "n1", "e5"}));
    EXPECT_FALSE(closed.rows[2].open);
    EXPECT_EQ(closed.rows.back().number, 5);
}

TEST(EventGrid, ColumnsCellsAndConditionMarks) {
    Project game = sheetGame();
    EventGrid grid = eventGrid(game, "frame-1", {});
    std::vector<std::string> keys;
    for (const EventColumn& column : grid.columns) keys.push_back(column.key);
    // Ghost has no instance but is the object of a condition; Paddle is only
    // in a formula; Player 2 needs a two-player game.
    EXPECT_EQ(keys, (std::vector<std::string>{"system", "sound", "storyboard", "timer", "create", "keyboardMouse",
                                              "player", "gravity", "obj:ball", "obj:brick", "obj:ghost"}));

    const EventGridRow& first = grid.rows[0];
    ASSERT_EQ(first.conditions.size(), 1u);
    EXPECT_EQ(first.conditions[0].text, "Ball collides with Brick");
    EXPECT_EQ(first.conditions[0].columnKey, "obj:ball");
    EXPECT_TRUE(first.conditions[0].triggered);
    EXPECT_FALSE(grid.rows[1].conditions[0].triggered);
    std::vector<std::string> cellKeys;
    for (const EventCell& cell : first.cells) cellKeys.push_back(cell.columnKey);
    // A row has cells only for columns holding its actions, in column order: the score action,
    // Ball's two, then Brick's destroy.
    EXPECT_EQ(cellKeys, (std::vector<std::string>{"player", "obj:ball", "obj:brick"}));
    const EventCell& ball = first.cells[1];
    ASSERT_EQ(ball.sentences.size(), 2u);
    // Each sentence's action, for the grid's Delete key.
    EXPECT_EQ(ball.actionIds, (std::vector<std::string>{"a3", "a4"}));
    EXPECT_EQ(first.cells[0].actionIds, (std::vector<std::string>{"a2"}));
    const EventColumn& ballColumn = grid.columns[8];
    // A count above one shows as the tick followed by the count; zero shows nothing.
    EXPECT_EQ(cellMark(ball.sentences.size()), "✓2");
    EXPECT_EQ(cellMark(1), "✓");
    EXPECT_EQ(cellMark(0), "");
    EXPECT_EQ(cellTooltip(ballColumn, ball.sentences), "• " + ball.sentences[0] + "\n• " + ball.sentences[1]);
    EXPECT_EQ(cellAccessibleName(ballColumn, ball.sentences), "Ball: " + ball.sentences[0] + "; " + ball.sentences[1]);
    EXPECT_EQ(cellTooltip(ballColumn, {}), "Click to make Ball do something");
    EXPECT_EQ(cellAccessibleName(ballColumn, {}), "Ball: no actions");
    EXPECT_EQ(columnTooltip(ballColumn), "Ball: click to show only its events");
    EXPECT_EQ(columnTooltip(grid.columns[0]), "Special");

    // An unknown definition id is named in the text, falls into the system column and is marked
    // unknown.
    game.frames[0].events[0].body = Event{{Condition{"c1", "gone.condition", std::nullopt, true, {}}}, {}, std::nullopt};
    const EventGridCondition unknown = eventGrid(game, "frame-1", {}).rows[0].conditions[0];
    EXPECT_EQ(unknown.text, "(unknown condition gone.condition)");
    EXPECT_EQ(unknown.columnKey, "system");
    EXPECT_FALSE(unknown.known);
}

TEST(EventGrid, FilterShowsMatchingRowsAndSaysSo) {
    const Project game = sheetGame();
    struct Case {
        std::string search;
        std::optional<std::string> object;
        std::vector<std::string> rows;
        std::optional<std::string> showing;
    };
    // Whitespace-only search means no filter. The search is trimmed and case-insensitive: " SCORE
    // " finds "Add 10 to score" and is quoted trimmed. The count covers matching events only, so
    // rows shown as a group or a comment add nothing.
    const Case cases[] = {
        {"", std::nullopt, {"e1", "e2", "g1", "e3", "g2", "e4", "n1", "e5"}, std::nullopt},
        {"   ", std::nullopt, {"e1", "e2", "g1", "e3", "g2", "e4", "n1", "e5"}, std::nullopt},
        // An object parameter, a formula and a row's own object all count.
        {"", "brick", {"e1", "g1", "e3"}, "Showing 2 of 5 events that use Brick."},
        {"", "paddle", {"e2"}, "Showing 1 of 5 events that use Paddle."},
        {"", "ghost", {"g1", "e3"}, "Showing 1 of 5 events that use Ghost."},
        {" SCORE ", std::nullopt, {"e1"}, "Showing 1 of 5 events matching “SCORE”."},
        // A group whose name matches shows with all its rows; a comment by its text.
        {"bonus", std::nullopt, {"g1", "e3", "g2", "e4"}, "Showing 2 of 5 events matching “bonus”."},
        {"remember", std::nullopt, {"n1"}, "Showing 0 of 5 events matching “remember”."},
        // With an object chosen, comments and group names no longer match.
        {"remember", "ball", {}, "Showing 0 of 5 events that use Ball matching “remember”."},
        {"always", "ball", {"e2"}, "Showing 1 of 5 events that use Ball matching “always”."},
    };
    for (const Case& c : cases) {
        EventGrid grid = eventGrid(game, "frame-1", EventFilter{c.search, c.object});
        EXPECT_EQ(rowIds(grid), c.rows) << c.search << " / " << c.object.value_or("");
        EXPECT_EQ(grid.showing, c.showing) << c.search << " / " << c.object.value_or("");
    }
    // A closed group opens while a filter shows its rows.
    Project closed = sheetGame();
    std::get<EventGroup>(closed.frames[0].events[2].body).collapsed = true;
    // The filter reaches e3 inside the closed g1, so g1 is shown open.
    EventGrid grid = eventGrid(closed, "frame-1", EventFilter{"", "ghost"});
    EXPECT_EQ(rowIds(grid), (std::vector<std::string>{"g1", "e3"}));
    EXPECT_TRUE(grid.rows[0].open);
}

TEST(EventGrid, DropTargetsByPlaceAndNeverIntoItself) {
    const Project game = sheetGame();
    struct Case {
        std::string dragged, target;
        double fraction;
        std::optional<std::string> where;  // before, after, inside; none: no drop
    };
    // Over a group, 0.3 to 0.7 is inside, below that is before and above it is after; over an
    // event the split is at 0.5. Dropping a row onto itself or a group onto its own descendant
    // gives none, but g2 onto its parent g1 is allowed.
    const Case cases[] = {
        {"e1", "g1", 0.5, "inside"}, {"e1", "g1", 0.3, "inside"}, {"e1", "g1", 0.7, "inside"},
        {"e1", "g1", 0.29, "before"}, {"e1", "g1", 0.71, "after"}, {"e1", "e2", 0.5, "after"},
        {"e1", "e2", 0.49, "before"}, {"e1", "e1", 0.5, std::nullopt}, {"g1", "e3", 0.2, std::nullopt},
        {"g1", "g2", 0.5, std::nullopt}, {"g1", "e4", 0.9, std::nullopt}, {"g2", "g1", 0.5, "inside"},
        {"e1", "nowhere", 0.5, std::nullopt},
    };
    // Indexed by the place's enum value, so the order must stay before, after, inside.
    const char* names[] = {"before", "after", "inside"};
    for (const Case& c : cases) {
        auto target = dropTargetFor(game, "frame-1", c.dragged, c.target, c.fraction);
        std::optional<std::string> where;
        if (target) where = names[static_cast<int>(target->place)];
        EXPECT_EQ(where, c.where) << c.dragged << " over " << c.target << " at " << c.fraction;
    }

    Editor editor;
    Project closed = sheetGame();
    std::get<EventGroup>(closed.frames[0].events[2].body).collapsed = true;
    showDocument(editor, std::move(closed), "Sheet", std::nullopt);
    // A refused drop records no undo step.
    EXPECT_FALSE(dropEventRow(editor, "g1", "e4", 0.5));
    EXPECT_FALSE(undoLabel(editor.store));
    ASSERT_TRUE(dropEventRow(editor, "e1", "g1", 0.5));
    EXPECT_EQ(undoLabel(editor.store), "Move event");
    // After e1 leaves the top level, g1 moves up to index 1. The drop opened it and appended e1
    // last.
    const auto& group = std::get<EventGroup>(editor.store.project.frames[0].events[1].body);
    EXPECT_FALSE(group.collapsed);
    EXPECT_EQ(group.rows.back().id, "e1");
}

TEST(EventGrid, ListViewReadsAsSentences) {
    Project game = sheetGame();
    std::get<EventGroup>(game.frames[0].events[2].body).activeAtStart = false;
    std::vector<ListRow> list = eventList(game, "frame-1");
    // The list nests groups, so the top level has five entries: e1, e2, g1, n1, e5.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].number, 1);
    EXPECT_EQ(list[0].when, "Ball collides with Brick");
    EXPECT_EQ(list[0].actions.size(), 4u);
    EXPECT_EQ(list[0].actions[1], "Add 10 to score");
    EXPECT_EQ(list[2].title, "Group: Bonus (off at start)");
    EXPECT_EQ(list[2].rows[1].title, "Group: Inner");
    EXPECT_EQ(list[2].rows[1].rows[0].number, 4);
    EXPECT_EQ(list[3].text, "Remember the ball");
    EXPECT_EQ(list[4].number, 5);

    game.frames[0].events[1].body = Event{{cond("x", "system.always"), cond("y", "system.always")}, {}, std::nullopt};
    // Several conditions are joined with "and".
    EXPECT_EQ(eventList(game, "frame-1")[1].when, "Always and Always");
}

TEST(EventGrid, TabEditsKeepTheSelectionInStep) {
    // Seeding makes generated ids repeatable from run to run.
    seedIds(5);
    Editor editor;
    showDocument(editor, sheetGame(), "Sheet", std::nullopt);
    std::string group = newEventGroup(editor);
    EXPECT_EQ(editor.view.selectedRowId, group);
    EXPECT_EQ(undoLabel(editor.store), "Add group");
    renameEventGroup(editor, group, "");
    EXPECT_EQ(std::get<EventGroup>(editor.store.project.frames[0].events.back().body).name, "Group");
    setGroupSwitch(editor, group, GroupSwitch::Open, false);
    EXPECT_EQ(undoLabel(editor.store), "Close group");
    std::string note = newEventComment(editor);
    // Two edits of the same comment merge into one undo step, so a single undo restores the
    // original text.
    editComment(editor, note, "H");
    editComment(editor, note, "Hi");
    EXPECT_EQ(undoLabel(editor.store), "Edit comment");
    undo(editor.store);
    EXPECT_EQ(std::get<Comment>(editor.store.project.frames[0].events.back().body).text, "Write a note here");
    redo(editor.store);
    std::string copy = duplicateEventRowById(editor, "e1");
    EXPECT_EQ(editor.view.selectedRowId, copy);
    // The copy is placed right after the original, at index 1.
    EXPECT_EQ(editor.store.project.frames[0].events[1].id, copy);
    deleteEventRowById(editor, copy);
    // Deleting the selected row clears the selection.
    EXPECT_FALSE(editor.view.selectedRowId);
    EXPECT_EQ(undoLabel(editor.store), "Delete event");
}

}  // namespace
}  // namespace marzipod
