// The condition picker and the Events tab's menus, per mode.
#include <gtest/gtest.h>

#include "editor/core/events/event_menus.hpp"
#include "editor/core/events/event_picker.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

// Checks what the condition picker offers for each column and catalogue mode, how its search
// reaches every column, and what the Events tab's row, condition and cell menus list. Each test
// builds the ball game from the test helpers and calls eventPicker, rowMenu, conditionMenu or
// cellMenu on level "frame-1". Whole ordered vectors of ids, anchors or labels are compared, so a
// change in order fails just as a change in content does. itemIds flattens the picker's groups
// into their items' definition ids, group by group, keeping each group's item order.
std::vector<std::string> itemIds(const EventPicker& picker) {
    std::vector<std::string> ids;
    for (const PickerGroup& group : picker.groups)
        for (const PickerItem& item : group.items) ids.push_back(item.definitionId);
    return ids;
}

// One column gives a different list per mode: Simple's system column offers three conditions,
// while Expert's adds more, including some whose ids do not start with "system.".
TEST(EventPicker, OffersEachColumnsConditionsByMode) {
    const Project game = testing::ballGame();
    struct Case {
        CatalogueMode mode;
        std::string column;
        std::vector<std::string> ids;
    };
    // Each case names a mode, a chosen column and the exact ids expected, in picker order.
    const Case cases[] = {
        {CatalogueMode::Simple, "system", {"system.always", "system.onlyOnce", "system.onceWhileTrue"}},
        {CatalogueMode::Expert, "system",
         {"system.always", "system.randomChance", "system.groupIsActive", "system.isPaused", "system.onlyOnce",
          "system.onceWhileTrue", "system.notMoreThan", "system.repeat", "system.compareValues", "view3d.doorOpened",
          "global.compare"}},
        {CatalogueMode::Simple, "timer", {"timer.every"}},
    };
    for (const Case& c : cases) {
        // Passing true here goes with the new-event title checked below; the same call with false
        // further down gives "Add a condition" instead.
        EventPicker picker = eventPicker(game, "frame-1", c.mode, true, "", c.column);
        EXPECT_EQ(picker.chosenColumn, c.column);
        // The mode is streamed as its integer value so a failing case shows which mode it was.
        EXPECT_EQ(itemIds(picker), c.ids) << c.column << " at " << static_cast<int>(c.mode);
    }

    // With no column chosen, the picker offers no groups yet, only the list of columns to click.
    EventPicker fresh = eventPicker(game, "frame-1", CatalogueMode::Simple, true, "", std::nullopt);
    EXPECT_EQ(fresh.title, "New event: when what happens?");
    EXPECT_EQ(fresh.hint, "Which thing do you want to test? Click it.");
    EXPECT_TRUE(fresh.groups.empty());
    // A column that cannot be chosen says why in its tooltip.
    std::vector<std::pair<std::string, std::string>> columns;
    // Each column is reduced to its anchor and either "enabled" or its disabled reason, so one
    // comparison covers both the order and the tooltips.
    for (const PickerColumn& column : fresh.columns)
        columns.push_back({column.anchor, column.enabled ? "enabled" : column.disabledReason});
    // Shared tail of the reason given for columns that only have actions.
    const std::string onlyDoes = " only does things. Click its column in the grid to give it an action";
    // Fixed columns come first in this order, then one "pick-obj:" column for each object type of
    // the game.
    EXPECT_EQ(columns, (std::vector<std::pair<std::string, std::string>>{
                           {"pick-system", "enabled"},
                           {"pick-sound", "Add a sound first: Sounds, on the left"},
                           {"pick-storyboard", "enabled"},
                           {"pick-timer", "enabled"},
                           {"pick-create", "Create objects" + onlyDoes},
                           {"pick-keyboardMouse", "enabled"},
                           {"pick-player", "enabled"},
                           {"pick-gravity", "Gravity has tests in Advanced mode: switch at the top"},
                           {"pick-obj:ball", "enabled"},
                           {"pick-obj:brick", "enabled"}}));
    // A column that offers nothing cannot be chosen.
    EXPECT_FALSE(eventPicker(game, "frame-1", CatalogueMode::Simple, false, "", "sound").chosenColumn);

    // Choosing the ball's column switches the title and hint from the new-event wording to the
    // add-condition wording.
    EventPicker ball = eventPicker(game, "frame-1", CatalogueMode::Simple, false, "", "obj:ball");
    EXPECT_EQ(ball.title, "Add a condition");
    EXPECT_EQ(ball.hint, "Now choose what to test:");
    const PickerItem& collides = ball.groups.front().items.front();
    // Item anchors are "cond-" followed by the definition id.
    EXPECT_EQ(collides.anchor, "cond-active.collidesWith");
    EXPECT_EQ(ball.groups.front().heading, "Collisions");
    EXPECT_EQ(collides.objectId, "ball");
    // A triggered condition's helpLine is its help text with the " (red: happens once) " marker
    // put in front.
    EXPECT_TRUE(collides.triggered);
    EXPECT_EQ(collides.helpLine, " (red: happens once) " + collides.help);
}

// A search ignores the chosen column ("system" here) and lists hits from every column, each tagged
// with its column key.
TEST(EventPicker, SearchListsEveryColumnsMatches) {
    const Project game = testing::ballGame();
    // Surrounding spaces and upper case still match "collidesWith", so the query is trimmed and
    // compared without regard to case.
    EventPicker found = eventPicker(game, "frame-1", CatalogueMode::Simple, true, "  COLLIDES ", "system");
    ASSERT_TRUE(found.searching);
    std::vector<std::string> hits;
    for (const PickerItem& item : found.hits) hits.push_back(item.columnKey + " " + item.definitionId);
    EXPECT_EQ(hits, (std::vector<std::string>{"obj:ball active.collidesWith", "obj:ball active.collidesWithBackdrop",
                                              "obj:brick active.collidesWith", "obj:brick active.collidesWithBackdrop"}));
    // The column's label counts too.
    EXPECT_FALSE(eventPicker(game, "frame-1", CatalogueMode::Simple, true, "timer every", std::nullopt).hits.empty());
    // A query that matches nothing leaves hits empty and fills the nothingFound text.
    EventPicker none = eventPicker(game, "frame-1", CatalogueMode::Simple, true, "zzz", std::nullopt);
    EXPECT_TRUE(none.hits.empty());
    EXPECT_EQ(none.nothingFound, "Nothing found. Try another word.");
}

TEST(EventMenus, RowConditionAndCellMenus) {
    Project game = testing::ballGame();
    // The fourth field marks negation: c2 has it set, which is why its menu offers "Remove “NOT”"
    // rather than "Make it the opposite (NOT)".
    Condition always{"c1", "system.always", std::nullopt, false, {}};
    Condition collides{"c2", "active.collidesWith", "ball", true, {}};
    Action bounce{"a1", "active.bounce", "ball", {}};
    Action setX{"a2", "active.setX", "ball", {}};
    Action score{"a3", "player.addScore", std::nullopt, {}};
    // Row e1 holds two conditions and three actions in the order bounce, score, setX; g1 is a
    // group row.
    game.frames[0].events = {testing::eventRow("e1", {always, collides}, {bounce, score, setX}),
                             EventRow{"g1", EventGroup{}}};
    // Disabling the row is what makes its menu offer "Turn this event back on".
    std::get<Event>(game.frames[0].events[0].body).disabled = true;

    // Flattens a menu into labels tagged " (red)" and " (off)", so colour and enabled state are
    // checked with the text.
    auto labels = [](const EventMenu& menu) {
        std::vector<std::string> out;
        for (const MenuEntry& entry : menu.entries)
            out.push_back(entry.label + (entry.red ? " (red)" : "") + (entry.disabled ? " (off)" : ""));
        return out;
    };
    EXPECT_EQ(labels(rowMenu(game, "frame-1", "e1")),
              (std::vector<std::string>{"Add another condition…", "Turn this event back on", "Duplicate", "Delete (red)"}));
    EXPECT_EQ(rowMenu(game, "frame-1", "g1").title, "Group");
    // "Change settings…" is off for system.always, while the NOT entry and a red delete entry are
    // offered.
    EXPECT_EQ(labels(conditionMenu(game, "frame-1", "e1", "c1")),
              (std::vector<std::string>{"Change settings… (off)", "Make it the opposite (NOT)", "Delete this condition (red)"}));
    EXPECT_EQ(labels(conditionMenu(game, "frame-1", "e1", "c2"))[1], "Remove “NOT”");

    // The ball's cell lists only the row's actions on the ball, so score (no object) is skipped
    // and two lines remain: bounce, then setX.
    EventMenu ball = cellMenu(game, "frame-1", "e1", "obj:ball", CatalogueMode::Simple);
    EXPECT_EQ(ball.title, "Ball actions");
    EXPECT_EQ(ball.doesHeading, "Ball does:");
    ASSERT_EQ(ball.lines.size(), 2u);
    EXPECT_EQ(ball.lines[0].actionId, "a1");
    EXPECT_FALSE(ball.lines[0].canChange);  // Bounce has no settings
    // The first listed line cannot move earlier; the second can, even though score sits between
    // them in the row.
    EXPECT_FALSE(ball.lines[0].canMoveEarlier);
    EXPECT_TRUE(ball.lines[1].canChange);
    EXPECT_TRUE(ball.lines[1].canMoveEarlier);
    EXPECT_EQ(ball.addHeading, "Add an action for Ball");
    // Offered action anchors are "act-" followed by the definition id.
    EXPECT_EQ(ball.offered.front().actions.front().anchor, "act-active.destroy");
    EXPECT_EQ(ball.objectId, "ball");

    // A Lives object also offers its player's lives actions, added with no object.
    ObjectType lives;
    // Registering a type whose fields are LivesType is enough for its column's menu to add the
    // player's lives group.
    lives.id = "lives";
    lives.name = "Lives";
    lives.fields = LivesType{};
    game.objectTypes.set(lives.id, lives);
    EventMenu livesMenu = cellMenu(game, "frame-1", "e1", "obj:lives", CatalogueMode::Simple);
    ASSERT_FALSE(livesMenu.offered.empty());
    const OfferedGroup& players = livesMenu.offered.back();
    EXPECT_EQ(players.heading, "Player 1's lives");
    ASSERT_FALSE(players.actions.empty());
    for (const OfferedAction& action : players.actions) {
        EXPECT_TRUE(action.playerAction) << action.definitionId;
        // rfind with position 0 only matches at the start, so this checks that each id begins with
        // "player.".
        EXPECT_EQ(action.definitionId.rfind("player.", 0), 0u) << action.definitionId;
    }

    // In Simple mode the keyboard-and-mouse cell has no actions, so it shows no "does" heading and
    // says so; in Expert mode it has something to offer.
    EventMenu keys = cellMenu(game, "frame-1", "e1", "keyboardMouse", CatalogueMode::Simple);
    EXPECT_FALSE(keys.doesHeading);
    EXPECT_EQ(keys.nothing, "Nothing to do here.");
    EXPECT_FALSE(cellMenu(game, "frame-1", "e1", "keyboardMouse", CatalogueMode::Expert).nothing);
}

}  // namespace
}  // namespace marzipod
