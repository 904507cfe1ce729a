/*
 * Builds a small game around an 8 x 8 sprite, opens the picture editor on it, and drives the
 * editor through simulated pointer presses, key presses and commands. Each test checks the live
 * editing grid, the PNG stored in the game, the undo label and any toast. Grid cells are turned
 * into canvas points by the fixture's press helper. Stored pictures are decoded back through the
 * editor's picture cache. A separate test covers that cache's size limit and its hand-out of
 * copies.
 */
#include <gtest/gtest.h>

#include "editor/core/document/document_store.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/picture/picture_cache.hpp"
#include "editor/core/picture/picture_editor.hpp"
#include "editor/core/edits/picture_edits.hpp"
#include "model/defaults.hpp"
#include "model/direction.hpp"

namespace marzipod {
namespace {

constexpr Rgba red{255, 0, 77, 255};

ImageAsset asset(const std::string& id, const PixelImage& image) {
    // The PNG data URL is built from the pixels, so a blank picture stores a decodable transparent
    // image of the right size.
    return ImageAsset{id, id, image.width, image.height, shareText(pngDataUrl(toRgba(image)))};
}

// A game with the sprite "hero" (one 8 x 8 picture facing right in "stopped")
// and the background tile "wall"; the picture editor open on the hero,
// showing its picture at zoom 10 on a 200 x 200 canvas (the picture at 60, 60).
struct PictureEditorTest : ::testing::Test {
    Editor editor;
    PictureEditorTest() {
        Project game = newProject("Drawing");
        const ImageAsset hero = asset("img-hero", blankImage(8, 8));
        const ImageAsset wall = asset("img-wall", blankImage(4, 4));
        game.assets.images.set(hero.id, hero);
        game.assets.images.set(wall.id, wall);
        ActiveType sprite;
        // The 8 here ends up as the animation's speed; HotSpotsAndAnimationSettings undoes back to
        // fps 8.
        sprite.animations.set("stopped", defaultAnimation(hero, 8));
        game.objectTypes.set("hero", ObjectType{"hero", "Hero", true, sprite});
        game.objectTypes.set("wall", ObjectType{"wall", "Wall", true, BackdropType{"img-wall"}});
        loadDocument(editor.store, std::move(game), "Drawing");
        // The editor is opened only after loadDocument, because syncPictureEditor reads the
        // picture from the loaded store.
        open("hero");
    }
    void open(const std::string& typeId) {
        editor.view.pictureTypeId = typeId;
        syncPictureEditor(editor);
        resizePictureCanvas(editor, 200, 200);
        pictureEditor(editor).zoom = 10;
    }
    PictureEditorState& state() { return pictureEditor(editor); }
    PictureAnswer press(PicturePhase phase, int px, int py, int button = 0) {
        // Cell (px, py) becomes the canvas point at its centre, 60 + px * 10 + 5, so cell (1, 1)
        // is pressed at (75, 75).
        return picturePointer(editor, PicturePointer{phase, 60 + px * 10 + 5.0, 60 + py * 10 + 5.0, button, false});
    }
    PixelImage stored(const std::string& imageId) {
        // Pictures are read back from the stored PNG, not from state().image, so checks see what
        // the undoable game holds.
        return *cachedPicture(state().cache, *editor.store.project.assets.images.find(imageId)->png);
    }
    const ActiveType& hero() { return *fieldsOf<ActiveType>(*editor.store.project.objectTypes.find("hero")); }
    std::size_t pictures(const std::string& animation, int direction) {
        const auto* frames = directionFrames(hero(), animation, direction);
        // A direction with no frame list counts as zero pictures.
        return frames ? frames->size() : 0;
    }
};

TEST_F(PictureEditorTest, AStrokeChangesOnlyTheGridUntilReleaseThenIsOneUndoStep) {
    const std::int64_t before = editor.store.changeCount;
    press(PicturePhase::Down, 1, 1);
    press(PicturePhase::Move, 4, 1);
    press(PicturePhase::Move, 4, 3);
    // The drag from (1, 1) across to (4, 1) and down to (4, 3) already paints (3, 1) in the grid,
    // yet changeCount stays put until release.
    EXPECT_EQ(editor.store.changeCount, before);  // previews never touch the game
    EXPECT_EQ(get(state().image, 3, 1), red);
    press(PicturePhase::Up, 4, 3);
    EXPECT_EQ(undoLabel(editor.store), "Pencil");
    EXPECT_EQ(get(stored("img-hero"), 2, 1), red);
    EXPECT_EQ(get(stored("img-hero"), 4, 2), red);
    undo(editor.store);
    // After an undo the editor grid is re-synced from the store before it is checked.
    syncPictureEditor(editor);
    EXPECT_EQ(get(state().image, 2, 1), transparent);
    EXPECT_EQ(get(stored("img-hero"), 2, 1), transparent);
}

TEST_F(PictureEditorTest, ToolsAndTheirUndoLabels) {
    struct Case { PictureTool tool; int button; const char* label; Rgba at22; };
    const Case cases[]{
        {PictureTool::Line, 0, "Line", red},
        {PictureTool::RectFill, 0, "Filled box", red},
        {PictureTool::EllipseFill, 0, "Filled circle", red},
        {PictureTool::Fill, 0, "Fill", red},
        {PictureTool::Pencil, 0, "Pencil", red},
    };
    // Every case drags from (1, 1) to (3, 3), so cell (2, 2) lies on the line, in the filled box,
    // in the filled circle and in the flood-filled region. Each case is then undone so the next
    // starts blank.
    for (const Case& c : cases) {
        setPictureTool(editor, c.tool);
        press(PicturePhase::Down, 1, 1, c.button);
        press(PicturePhase::Move, 3, 3, c.button);
        press(PicturePhase::Up, 3, 3, c.button);
        EXPECT_EQ(undoLabel(editor.store), c.label);
        // The pencil case also gets (2, 2), because the Move to (3, 3) draws through it.
        EXPECT_EQ(get(stored("img-hero"), 2, 2), c.at22) << c.label;
        undo(editor.store);
    }
    // Nothing stored: a cancelled stroke, and the right colour (see-through at first) on see-through pixels.
    const std::int64_t before = editor.store.changeCount;
    setPictureTool(editor, PictureTool::Eraser);
    press(PicturePhase::Down, 1, 1);
    press(PicturePhase::Cancel, 1, 1);
    setPictureTool(editor, PictureTool::Pencil);
    press(PicturePhase::Down, 1, 1, 2);
    press(PicturePhase::Up, 1, 1, 2);
    EXPECT_EQ(editor.store.changeCount, before);
}

TEST_F(PictureEditorTest, SelectionMovesPixelsAndTheClipboardPastesWithTransparency) {
    // The pencil click paints cell (0, 0) red before the selection test begins.
    press(PicturePhase::Down, 0, 0);
    press(PicturePhase::Up, 0, 0);
    setPictureTool(editor, PictureTool::Select);
    press(PicturePhase::Down, 0, 0);
    press(PicturePhase::Move, 1, 1);
    press(PicturePhase::Up, 1, 1);
    ASSERT_TRUE(state().selection);
    // The drag from (0, 0) to (1, 1) includes both end cells, so the selection is 2 wide.
    EXPECT_EQ(state().selection->width, 2);
    press(PicturePhase::Down, 0, 0);  // inside: lifts the pixels
    press(PicturePhase::Move, 3, 2);
    press(PicturePhase::Up, 3, 2);
    EXPECT_EQ(undoLabel(editor.store), "Move pixels");
    // Dragging the lifted selection by (3, 2) carries the red pixel from (0, 0) to (3, 2) and
    // leaves the old spot transparent.
    EXPECT_EQ(get(stored("img-hero"), 3, 2), red);
    EXPECT_EQ(get(stored("img-hero"), 0, 0), transparent);

    ASSERT_TRUE(pictureKey(editor, {"c", true, false}));
    EXPECT_EQ(editor.view.toast, "Copied. Press ⌘V to paste.");
    clearPictureSelection(editor);
    ASSERT_TRUE(pictureKey(editor, {"v", true, false}));
    EXPECT_EQ(undoLabel(editor.store), "Paste");
    EXPECT_EQ(get(stored("img-hero"), 0, 0), red);
    EXPECT_EQ(state().tool, PictureTool::Select);
    // After a paste the tool is Select, so Delete rubs out the pasted area.
    EXPECT_TRUE(pictureKey(editor, {"Delete", false, false}));
    EXPECT_EQ(undoLabel(editor.store), "Rub out");
    EXPECT_EQ(get(stored("img-hero"), 0, 0), transparent);
}

TEST_F(PictureEditorTest, KeysChooseToolsSizesAndColours) {
    struct Case { const char* key; PictureTool tool; int brush; };
    // Shifted letters choose the filled shapes. "]" and "[" step the brush size, and the second
    // "[" shows it stays at 1, while a change of tool keeps the size.
    const Case cases[]{{"R", PictureTool::RectFill, 1}, {"r", PictureTool::Rect, 1}, {"]", PictureTool::Rect, 2},
                       {"O", PictureTool::EllipseFill, 2}, {"[", PictureTool::EllipseFill, 1},
                       {"[", PictureTool::EllipseFill, 1}, {"i", PictureTool::Picker, 1}};
    for (const Case& c : cases) {
        EXPECT_TRUE(pictureKey(editor, {c.key, false, false})) << c.key;
        EXPECT_EQ(state().tool, c.tool) << c.key;
        EXPECT_EQ(state().brushSize, c.brush) << c.key;
    }
    EXPECT_TRUE(pictureKey(editor, {"x", false, false}));
    EXPECT_EQ(state().leftColour, transparent);
    // A key with no meaning reports false, so the caller can handle it elsewhere.
    EXPECT_FALSE(pictureKey(editor, {"q", false, false}));
}

TEST_F(PictureEditorTest, TransformsAndSizes) {
    // Going from 8 x 8 to 12 x 10 with the default anchor offsets the old pixels by (2, 1), and
    // the hot spot (4, 4) moves with them to (6, 5).
    changePictureSize(editor, 12, 10);
    EXPECT_EQ(undoLabel(editor.store), "Resize picture");
    EXPECT_EQ(editor.store.project.assets.images.find("img-hero")->width, 12);
    const AnimationFrame& frame = directionFrames(hero(), "stopped", 0)->front();
    EXPECT_EQ(frame.hotspot.x, 6);  // moved with the pixels: 4 + 2
    EXPECT_EQ(frame.hotspot.y, 5);
    transformPicture(editor, PictureTransform::Turn);
    EXPECT_EQ(undoLabel(editor.store), "Rotate");
    // The turn swaps the sides, so 12 x 10 becomes 10 wide and 12 high.
    EXPECT_EQ(editor.store.project.assets.images.find("img-hero")->width, 10);
    transformPicture(editor, PictureTransform::Clear);  // a blank start, keeping the size
    EXPECT_EQ(undoLabel(editor.store), "Clear picture");
    EXPECT_EQ(state().image, blankImage(10, 12));
    const std::int64_t before = editor.store.changeCount;
    // A zero side is refused with a toast and records nothing.
    changePictureSize(editor, 0, 5);
    EXPECT_EQ(editor.view.toast, "Pick a size from 1 to 1024");
    EXPECT_EQ(editor.store.changeCount, before);
}

TEST_F(PictureEditorTest, StripAddsMovesAndKeepsTheLastPicture) {
    // Deleting the only picture is refused.
    deletePicture(editor);
    EXPECT_EQ(editor.view.toast, "An object needs at least one picture.");
    addPicture(editor, false);
    EXPECT_EQ(undoLabel(editor.store), "Add picture");
    EXPECT_EQ(pictures("stopped", 0), 2u);
    EXPECT_EQ(state().pictureIndex, 1);
    EXPECT_EQ(editor.store.project.assets.images.find(*state().imageId)->name, "Hero 2");
    // Moving the added picture left makes it the first, and the selection follows it.
    movePicture(editor, -1);
    EXPECT_EQ(state().pictureIndex, 0);
    const std::string added = *state().imageId;
    deletePicture(editor);
    EXPECT_EQ(pictures("stopped", 0), 1u);
    EXPECT_FALSE(editor.store.project.assets.images.contains(added));  // no longer used anywhere
}

TEST_F(PictureEditorTest, EmptyDirectionsMirrorAcrossTheUprightAxis) {
    struct Case { int direction, source; };
    // Slanted directions pair as (16 - d) mod 32, for example 4 with 12 and 20 with 28, while 8
    // and 24 pair with each other.
    const Case cases[]{{16, 0}, {0, 16}, {8, 24}, {24, 8}, {4, 12}, {20, 28}, {2, 14}};
    for (const Case& c : cases) EXPECT_EQ(mirrorSource(c.direction), c.source) << c.direction;

    // A red pixel goes at (0, 3) in direction 0, so its mirror in direction 16 lands at (8 - 1 -
    // 0, 3) = (7, 3).
    press(PicturePhase::Down, 0, 3);
    press(PicturePhase::Up, 0, 3);
    choosePictureDirection(editor, 16);
    EXPECT_EQ(state().imageId, std::nullopt);
    startEmptyDirection(editor, EmptyDirectionStart::Mirror);
    EXPECT_EQ(undoLabel(editor.store), "Mirror pictures");
    ASSERT_EQ(pictures("stopped", 16), 1u);
    EXPECT_EQ(get(state().image, 7, 3), red);
    EXPECT_EQ(directionFrames(hero(), "stopped", 16)->front().hotspot.x, 3);  // 8 - 1 - 4

    choosePictureAnimation(editor, "walking");
    startEmptyDirection(editor, EmptyDirectionStart::Copy);
    EXPECT_EQ(undoLabel(editor.store), "Copy pictures");
    // The direction is still 16 when the animation changes, so the copy fills 16 of "walking".
    EXPECT_EQ(pictures("walking", 16), 1u);  // the first direction of "stopped", copied to the one shown
    EXPECT_TRUE(hero().animations.find("walking")->loop);
}

TEST_F(PictureEditorTest, EightDirectionsFillOnlyTheEmptyMainDirections) {
    choosePictureDirection(editor, 16);
    startEmptyDirection(editor, EmptyDirectionStart::Mirror);
    choosePictureDirection(editor, 0);
    // Directions 0 and 16 already have pictures, so only 6 of the 8 main directions (multiples of
    // 4) are made.
    makeDirections(editor, 8);
    EXPECT_EQ(undoLabel(editor.store), "Turn into 8 directions");
    EXPECT_EQ(editor.view.toast, "Made pictures for 6 more directions.");
    for (int direction = 0; direction < 32; direction += 4) EXPECT_EQ(pictures("stopped", direction), 1u) << direction;
    EXPECT_EQ(hero().animations.find("stopped")->directions.size(), 8u);
    // A quarter turn up keeps an 8 x 8 picture 8 x 8 and carries the hot spot (4, 4) to (4, 3).
    const AnimationFrame& up = directionFrames(hero(), "stopped", 8)->front();
    EXPECT_EQ(editor.store.project.assets.images.find(up.imageId)->width, 8);
    EXPECT_EQ(up.hotspot.x, 4);
    EXPECT_EQ(up.hotspot.y, 3);
    makeDirections(editor, 8);
    EXPECT_EQ(editor.view.toast, "Every direction already has pictures.");
}

// The spin adds 7 turned copies after picture 0, giving 8. From the last picture morphing is
// refused, since it needs a following picture.
TEST_F(PictureEditorTest, SpinShrinkAndMorphAddPicturesAfterTheCurrentOne) {
    makeSpin(editor);
    EXPECT_EQ(pictures("stopped", 0), 8u);
    EXPECT_EQ(editor.view.toast, "Added 7 pictures.");
    choosePicture(editor, 7);
    makeMorph(editor);
    EXPECT_EQ(editor.view.toast, "Morphing needs a picture after this one.");
    choosePicture(editor, 0);
    makeShrink(editor);
    EXPECT_EQ(undoLabel(editor.store), "Make shrinking pictures");
    // The shrink adds 5 pictures after picture 0 and moves to the first added one. The morph then
    // blends between that picture and the next.
    EXPECT_EQ(pictures("stopped", 0), 13u);
    EXPECT_EQ(editor.store.project.assets.images.find(*state().imageId)->name, "Hero shrink 1");
    makeMorph(editor);
    EXPECT_EQ(editor.view.toast, "Added 4 in-between pictures.");
}

TEST_F(PictureEditorTest, ImportingASheetAddsOnePicturePerPiece) {
    // Opaque black fills the whole sheet, and the true flag slices it into 32 x 32 pieces. The
    // black becomes see-through, which is why (0, 0) of a piece ends with alpha 0.
    PixelImage sheet = blankImage(128, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 128; ++x) set(sheet, x, y, Rgba{0, 0, 0, 255});  // the see-through colour
    set(sheet, 40, 3, red);
    state().importPixels = sheet.data;
    importPicture(editor, 128, 32, "walk.png", true);
    EXPECT_EQ(editor.view.toast, "Added 4 pictures");
    EXPECT_EQ(undoLabel(editor.store), "Import pictures");
    ASSERT_EQ(pictures("stopped", 0), 5u);
    EXPECT_EQ(state().pictureIndex, 1);
    // Frame 1 is the first piece and frame 2 the second, which covers sheet columns 32 to 63, so
    // the red at sheet x 40 lands at x 8.
    const PixelImage second = stored(directionFrames(hero(), "stopped", 0)->at(2).imageId);
    EXPECT_EQ(second.width, 32);
    EXPECT_EQ(get(second, 8, 3), red);
    EXPECT_EQ(get(second, 0, 0)[3], 0);
    EXPECT_EQ(editor.store.project.assets.images.find(*state().imageId)->name, "walk");

    open("wall");
    state().importPixels = sheet.data;
    // Without slicing, the whole sheet replaces the wall picture, so its width becomes 128.
    importPicture(editor, 128, 32, "wide.png", false);
    EXPECT_EQ(undoLabel(editor.store), "Import picture");
    EXPECT_EQ(editor.store.project.assets.images.find("img-wall")->width, 128);
    importPicture(editor, 5000, 1, "huge.png", false);
    EXPECT_EQ(editor.view.toast, pictureTooBigMessage);
    importPicture(editor, 2, 2, "short.png", false);  // fewer pixels than its size needs
    EXPECT_EQ(editor.view.toast, "That file could not be read.");
    // Neither failed import records a step, so the last undo label is still the earlier one.
    EXPECT_EQ(undoLabel(editor.store), "Import picture");
}

TEST_F(PictureEditorTest, HotSpotsAndAnimationSettings) {
    editor.view.mode = CatalogueMode::Expert;
    addPicture(editor, false);
    setPictureTool(editor, PictureTool::Hotspot);
    press(PicturePhase::Down, 2, 7);
    EXPECT_EQ(undoLabel(editor.store), "Move hot spot");
    // A single press with the hot spot tool sets the hot spot of every picture in the direction,
    // including the one just added.
    for (const AnimationFrame& frame : *directionFrames(hero(), "stopped", 0)) EXPECT_EQ(frame.hotspot.y, 7);
    setHotspotToCentre(editor, true);
    EXPECT_EQ(undoLabel(editor.store), "Hot spot at feet");
    setAnimationSpeed(editor, 12);
    setAnimationSpeed(editor, 40);
    // A speed of 40 is stored as 30.
    EXPECT_EQ(hero().animations.find("stopped")->fps, 30);
    undo(editor.store);  // one drag of the slider is one step
    EXPECT_EQ(hero().animations.find("stopped")->fps, 8);
}

TEST_F(PictureEditorTest, WhatEachModeOffers) {
    struct Case { CatalogueMode mode; bool pointTools, makers, thirtyTwo; };
    // Each mode is identified by text that only its JSON contains: the hotspot tool, the "Make"
    // row and the 32-direction choice.
    const Case cases[]{{CatalogueMode::Simple, false, false, false},
                       {CatalogueMode::Advanced, false, true, false},
                       {CatalogueMode::Expert, true, true, true}};
    for (const Case& c : cases) {
        editor.view.mode = c.mode;
        const std::string json = pictureEditorJson(editor, {});
        EXPECT_EQ(json.find(R"("name":"hotspot")") != std::string::npos, c.pointTools);
        EXPECT_EQ(json.find("✨ Make:") != std::string::npos, c.makers);
        EXPECT_EQ(json.find("32 directions") != std::string::npos, c.thirtyTwo);
    }
    choosePictureDirection(editor, 12);
    startEmptyDirection(editor, EmptyDirectionStart::Draw);
    choosePictureDirection(editor, 4);
    const std::string json = pictureEditorJson(editor, {});
    // Direction 4 mirrors from 12, which has pictures once drawing has started there, so the offer
    // names up-left.
    EXPECT_NE(json.find("Mirror the up-left pictures"), std::string::npos) << json;  // not down-left
    EXPECT_EQ(json.find("Mirror the down-left pictures"), std::string::npos);
    open("wall");
    // The backdrop "wall" gets a JSON with a null panel.
    EXPECT_NE(pictureEditorJson(editor, {}).find(R"("panel":null)"), std::string::npos);
}

TEST(PictureCache, KeepsFourHundredDropsTheOldestAndHandsOutCopies) {
    PictureCache cache;
    // Keeping 401 pictures holds 400, and the first one kept is the one dropped.
    for (int i = 0; i < 401; ++i) keepPicture(cache, "url-" + std::to_string(i), blankImage(1, 1));
    EXPECT_EQ(cache.pictures.size(), 400u);
    EXPECT_FALSE(cache.pictures.contains("url-0"));
    const std::string url = pngDataUrl(toRgba(blankImage(2, 2)));
    // The URL was never kept, so it is decoded on demand.
    std::optional<PixelImage> first = cachedPicture(cache, url);
    ASSERT_TRUE(first);
    set(*first, 0, 0, red);
    // Changing the returned picture leaves the cached one untouched, so the next lookup still
    // reads transparent.
    EXPECT_EQ(get(*cachedPicture(cache, url), 0, 0), transparent);
    EXPECT_FALSE(cachedPicture(cache, "data:image/png;base64,AAAA"));
}

}  // namespace
}  // namespace marzipod
