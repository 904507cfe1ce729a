// Edit operations: their errors, results and the cases that are easy to get wrong.
#include <gtest/gtest.h>

#include <functional>

#include "editor/core/document/document_store.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/tests/test_games.hpp"

namespace marzipod {
namespace {

using testing::ballGame;
using testing::condition;
using testing::eventRow;

// Row 3 covers indices 24 to 31, splitting the map into rows 0-2 (24 cells) and rows 4-7.
Project mapGame() {
    Project game = ballGame();
    Frame& frame = game.frames[0];
    frame.view = LevelView::FirstPerson;
    frame.map = LevelMap{8, 8, std::vector<std::string>(64, "")};
    for (int c = 0; c < 8; ++c) frame.map->cells[static_cast<std::size_t>(3 * 8 + c)] = "wall";  // a wall across row 3
    return game;
}

// Each case gets a fresh game; ADD_FAILURE records an operation that returned without throwing.
TEST(EditOperations, MissingThingsAreReportedInTheGamesOwnWords) {
    struct Case {
        const char* message;
        std::function<void(Project&)> operation;
    };
    const Case cases[] = {
        {"No frame nowhere", [](Project& p) { addInstance(p, "nowhere", "ball", 0, 0); }},
        {"No frame nowhere", [](Project& p) { deleteLevel(p, "nowhere"); }},
        {"No frame nowhere", [](Project& p) { addLayer(p, "nowhere"); }},
        {"No event ghost", [](Project& p) { deleteRow(p, "frame-1", "ghost"); }},
        {"No event ghost", [](Project& p) { toggleNegated(p, "frame-1", "ghost", "c"); }},
        {"No event ghost", [](Project& p) { duplicateRow(p, "frame-1", "ghost"); }},
        {"That level has no map.", [](Project& p) { paintCells(p, "frame-1", {0}, "wall"); }},
        {"That level has no map.", [](Project& p) { fillCells(p, "frame-1", 0, "wall"); }},
        {"That level has no map.", [](Project& p) { resizeMap(p, "frame-1", 10, 10); }},
    };
    for (const Case& c : cases) {
        Project game = ballGame();
        try {
            c.operation(game);
            ADD_FAILURE() << "expected " << c.message;
        } catch (const EditError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Removing c1 leaves e1 with c2; removing c2, its last condition, removes e1 and leaves e2 alone.
TEST(EditOperations, DeletingTheLastConditionDeletesTheEvent) {
    Project game = ballGame();
    game.frames[0].events = {eventRow("e1", {condition("c1", "a"), condition("c2", "b")}), eventRow("e2", {condition("c3", "a")})};
    deleteCondition(game, "frame-1", "e1", "c1");
    ASSERT_EQ(game.frames[0].events.size(), 2u);
    deleteCondition(game, "frame-1", "e1", "c2");
    ASSERT_EQ(game.frames[0].events.size(), 1u);
    EXPECT_EQ(game.frames[0].events[0].id, "e2");
}

TEST(EditOperations, MovingRows) {
    // Top level e1, group g holding inner, then e2.
    auto game = [] {
        Project p = ballGame();
        EventRow inner = eventRow("inner", {condition("c1", "a")});
        EventRow group{"g", EventGroup{"G", true, true, std::nullopt, {inner}}};
        p.frames[0].events = {eventRow("e1", {condition("c2", "a")}), group, eventRow("e2", {condition("c3", "a")})};
        return p;
    };
    auto order = [](const std::vector<EventRow>& rows) {
        std::string text;
        for (const EventRow& r : rows) text += r.id + " ";
        return text;
    };
    {
        Project p = game();
        moveRow(p, "frame-1", "g", "inner", RowPlace::Inside);  // into one of its own rows: nothing
        moveRow(p, "frame-1", "g", "g", RowPlace::After);
        moveRow(p, "frame-1", "g", "missing", RowPlace::Before);  // back where it was
        // The single check after the three moves shows that none of them changed the order.
        EXPECT_EQ(order(p.frames[0].events), "e1 g e2 ");
    }
    {
        Project p = game();
        // Dropped inside, e2 goes after inner, and the group ends up not collapsed.
        moveRow(p, "frame-1", "e2", "g", RowPlace::Inside);
        const auto& group = std::get<EventGroup>(p.frames[0].events[1].body);
        EXPECT_EQ(order(group.rows), "inner e2 ");
        EXPECT_FALSE(group.collapsed);
        // inner leaves its group for the top level, before e1.
        moveRow(p, "frame-1", "inner", "e1", RowPlace::Before);
        EXPECT_EQ(order(p.frames[0].events), "inner e1 g ");
    }
}

TEST(EditOperations, DuplicatingAGroupRenewsEveryId) {
    Project p = ballGame();
    EventRow inner = eventRow("inner", {condition("c1", "a")});
    p.frames[0].events = {EventRow{"g", EventGroup{"G", true, false, std::nullopt, {inner}}}};
    // The copy goes right after the original, so it is row 1.
    std::string copyId = duplicateRow(p, "frame-1", "g");
    ASSERT_EQ(p.frames[0].events.size(), 2u);
    EXPECT_EQ(p.frames[0].events[1].id, copyId);
    const auto& copied = std::get<EventGroup>(p.frames[0].events[1].body).rows.at(0);
    EXPECT_NE(copied.id, "inner");
    EXPECT_NE(std::get<Event>(copied.body).conditions.at(0).id, "c1");
}

TEST(EditOperations, Layers) {
    Project p = ballGame();
    // The first layer edit gives the level its own list and puts everyone on it.
    std::string middle = addLayer(p, "frame-1");
    // The first add turned the level's one layer into a list, so layer-1 exists and the new ones
    // get fresh ids; the first unnamed one counts from 2, and "  Sky  " is trimmed.
    std::string front = addLayer(p, "frame-1", "  Sky  ");
    const auto& layers = *p.frames[0].layers;
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].id, "layer-1");
    EXPECT_EQ(layers[1].name, "Layer 2");
    EXPECT_EQ(layers[2].name, "Sky");
    EXPECT_EQ(p.frames[0].instances[0].layer, "layer-1");
    // i3 goes to the front layer, so that later delete can show where its objects go.
    moveToLayer(p, "frame-1", {"i3"}, front);

    EXPECT_TRUE(deleteLayer(p, "frame-1", "layer-1"));  // the back-most: its objects go to the next one in front
    EXPECT_EQ(p.frames[0].instances[0].layer, middle);
    // After layer-1 is gone the list is [middle, front]; front is at 1, so its heir is middle at
    // 0.
    EXPECT_TRUE(deleteLayer(p, "frame-1", front));  // objects go one layer back
    EXPECT_EQ(p.frames[0].instances[2].layer, middle);
    EXPECT_FALSE(deleteLayer(p, "frame-1", middle));  // the only one left
    EXPECT_FALSE(deleteLayer(p, "frame-1", "unknown"));
    EXPECT_EQ(p.frames[0].layers->size(), 1u);
    // A new layer may take the fixed id again once it is free.
    EXPECT_EQ(addLayer(p, "frame-1"), "layer-1");
}

TEST(EditOperations, MapFillAndResize) {
    Project p = mapGame();
    EXPECT_EQ(fillCells(p, "frame-1", 0, ""), 0);        // already that value
    // Cell 24 already holds "wall".
    EXPECT_EQ(fillCells(p, "frame-1", 24, "wall"), 0);
    EXPECT_EQ(fillCells(p, "frame-1", 0, "stone"), 24);  // rows 0-2, stopped by the wall
    EXPECT_EQ(p.frames[0].map->cells[7], "stone");
    EXPECT_EQ(p.frames[0].map->cells[32], "");
    // -1 and 64 fall outside the 64 cells; 63 is written.
    paintCells(p, "frame-1", {-1, 63, 64}, "x");  // outside indices are skipped
    EXPECT_EQ(p.frames[0].map->cells[63], "x");

    // 100 columns clamp to 64 and 3 rows rise to 8, so 64 * 8 = 512 cells.
    resizeMap(p, "frame-1", 100, 3);
    const LevelMap& map = *p.frames[0].map;
    EXPECT_EQ(map.cols, 64);
    EXPECT_EQ(map.rows, 8);
    ASSERT_EQ(map.cells.size(), 512u);
    EXPECT_EQ(map.cells[7], "stone");             // the old top-left part stays
    EXPECT_EQ(map.cells[3 * 64 + 7], "wall");
    EXPECT_EQ(map.cells[3 * 64 + 8], "");         // new cells are open
    // Old index 63 (row 7, column 7) moves to 7 * 64 + 7.
    EXPECT_EQ(map.cells[7 * 64 + 7], "x");
}

TEST(EditOperations, PlacingObjects) {
    Project p = ballGame();
    ObjectType backdrop;
    backdrop.id = "sky";
    backdrop.name = "Sky";
    backdrop.fields = QuickBackdropType{};
    p.objectTypes.set("sky", backdrop);
    // The expected values show positions rounded: 0.5 becomes 1, and later -2.5 becomes -2.
    std::string sky = addInstance(p, "frame-1", "sky", 0.5, 2.4);
    std::string ball = addInstance(p, "frame-1", "ball", 3.5, -2.5, "layer-1");
    EXPECT_EQ(p.frames[0].instances.front().id, sky);  // backdrops go behind
    EXPECT_EQ(p.frames[0].instances.front().x, 1);
    EXPECT_EQ(p.frames[0].instances.back().id, ball);
    EXPECT_EQ(p.frames[0].instances.back().y, -2);
    EXPECT_FALSE(p.frames[0].instances.back().layer);  // the level has no layer list

    EXPECT_EQ(makeGrid(p, "frame-1", "i2", 3, 2, 32, 16).size(), 5u);
    EXPECT_EQ(p.frames[0].instances.back().x, 164);
    EXPECT_EQ(p.frames[0].instances.back().y, 36);
    EXPECT_TRUE(makeGrid(p, "frame-1", "missing", 3, 2, 32, 16).empty());

    // Passed as i3 then i2, they end at the back as i2 then i3.
    sendToBack(p, "frame-1", {"i3", "i2"});
    EXPECT_EQ(p.frames[0].instances[0].id, "i2");
    EXPECT_EQ(p.frames[0].instances[1].id, "i3");
}

TEST(EditOperations, LevelsAndTypes) {
    Project p = ballGame();
    // A game's only level can't be deleted.
    EXPECT_FALSE(deleteLevel(p, "frame-1"));
    std::string second = addLevel(p);
    EXPECT_EQ(p.frames[1].name, "Level 2");
    // The duplicate is inserted right after frame-1, so it takes index 1.
    std::string copy = duplicateLevel(p, "frame-1");
    EXPECT_EQ(p.frames[1].id, copy);
    EXPECT_EQ(p.frames[1].name, "Level 1 copy");
    EXPECT_NE(p.frames[1].instances[0].id, "i1");
    // Index 2 now holds the added level; -5 clamps to 0, moving it to the front.
    moveLevel(p, 2, -5);
    EXPECT_EQ(p.frames[0].id, second);

    // "ball" is taken by another type, so the trimmed name becomes "ball 2"; a blank name then
    // keeps "ball 2", since the type's own name does not clash with itself.
    EXPECT_EQ(renameType(p, "brick", "  ball "), "ball 2");
    EXPECT_EQ(renameType(p, "brick", "   "), "ball 2");
    patchType(p, "ball", R"({"visibleAtStart":false,"name":"Bouncer"})");
    EXPECT_FALSE(p.objectTypes.find("ball")->visibleAtStart);
    // Changing the kind is refused.
    EXPECT_THROW(patchType(p, "ball", R"({"kind":"counter"})"), std::exception);
    EXPECT_EQ(p.assets.images.size(), 2u);
    p.objectTypes.erase("brick");
    // Once brick is gone, its picture is no longer used and is pruned.
    pruneImages(p);
    EXPECT_EQ(p.assets.images.size(), 1u);
}

TEST(EditOperations, MakingALevelScrollAndStopping) {
    Project p = ballGame();
    // Platform movement makes ball a type the level can follow.
    std::get<ActiveType>(p.objectTypes.find("ball")->fields).movement = PlatformMovement{};
    p.frames[0].background = BackgroundPicture{"img-brick", BackgroundMode::Stretch};
    patchLevel(p, "frame-1", makeLevelScroll(p, "frame-1"));
    const Frame& frame = p.frames[0];
    ASSERT_TRUE(frame.screen);
    EXPECT_EQ(frame.screen->width, 640);
    EXPECT_EQ(frame.screen->height, 480);
    // The screen comes from the game's 640 by 480 settings; the level was no wider, so it is
    // doubled.
    EXPECT_EQ(frame.width, 1280);  // not wider than the screen: twice the screen
    EXPECT_EQ(frame.follow, "ball");
    EXPECT_EQ(frame.background->mode, BackgroundMode::Across);
    EXPECT_EQ(frame.instances.size(), 3u);  // the lists are untouched

    p.frames[0].width = 2000;
    // followAxes is set so the check after levelScrollOffFields shows it cleared.
    p.frames[0].followAxes = FollowAxes::X;
    patchLevel(p, "frame-1", makeLevelScroll(p, "frame-1"));
    EXPECT_EQ(p.frames[0].width, 2000);
    patchLevel(p, "frame-1", levelScrollOffFields());
    EXPECT_FALSE(p.frames[0].screen);
    EXPECT_FALSE(p.frames[0].follow);
    EXPECT_FALSE(p.frames[0].followAxes);
    EXPECT_EQ(p.frames[0].width, 2000);

    std::get<ActiveType>(p.objectTypes.find("ball")->fields).movement = StaticMovement{};
    p.frames[0].follow = "ball";
    patchLevel(p, "frame-1", makeLevelScroll(p, "frame-1"));
    // With static movement no type qualifies; the null follow overwrites the "ball" set just
    // before.
    EXPECT_FALSE(p.frames[0].follow);  // nothing the player moves
}

TEST(EditOperations, AddingTheSameLibraryItemTwiceKeepsBoth) {
    Project p = ballGame();
    NewObjectType item;
    // The library item is a copy of brick under the id lib-star.
    item.type = p.objectTypes.find("brick") ? *p.objectTypes.find("brick") : ObjectType{};
    item.type.id = "lib-star";
    item.type.name = "Star";
    AddedObject first = addFromLibrary(p, "frame-1", item, 5, 5);
    AddedObject second = addFromLibrary(p, "frame-1", item, 9, 9);
    EXPECT_EQ(first.typeId, "lib-star");
    // The second add can't reuse lib-star, so it gets a new id and the name "Star 2".
    EXPECT_NE(second.typeId, first.typeId);
    EXPECT_EQ(p.objectTypes.find(second.typeId)->name, "Star 2");
    EXPECT_EQ(p.frames[0].instances.back().typeId, second.typeId);
}

}  // namespace
}  // namespace marzipod
