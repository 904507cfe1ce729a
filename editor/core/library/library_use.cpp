/*
 * Turns a library card or a "New" object kind into a change to the open game. useEntry works by
 * kind: a background, a wall or a sound becomes one labelled edit of its own, while sprites and
 * tiles are turned, by their source (built-in, My library or a borrowed game), into a
 * NewObjectType and handed to placeObject. placeObject finds the landing spot and the current
 * frame's layer, adds the object as one edit, selects the placed copy and, for a sprite whose
 * movement is not static, builds the moving notice and shows it as a toast. placeNewObject takes
 * the same path for empty objects, and a borrowed placement records its new type id in the
 * borrowed game.
 */
#include "library_use.hpp"

#include <array>
#include <cmath>

#include "editor/core/builtin/backgrounds.hpp"
#include "editor/core/builtin/builtin_items.hpp"
#include "editor/core/builtin/builtin_sounds.hpp"
#include "editor/core/builtin/walls.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"
#include "model/ids.hpp"
#include "model/json_out.hpp"
#include "model/typed_text.hpp"

namespace marzipod {

namespace {

// The "New" tab's rows in the order newObjectRows hands them out; being a namespace-scope
// constexpr array, the span it returns stays valid for the whole run.
constexpr std::array newObjects{
    NewObjectRow{ObjectKind::Active, "Sprite", "A character or thing that moves and animates: a player, enemy or ball.", CatalogueMode::Simple},
    NewObjectRow{ObjectKind::QuickBackdrop, "Block", "A coloured block: walls, floors and sky.", CatalogueMode::Simple},
    NewObjectRow{ObjectKind::Counter, "Counter", "Shows a number you can add to or take away from.", CatalogueMode::Advanced},
    NewObjectRow{ObjectKind::Score, "Score", "Shows the player's score.", CatalogueMode::Simple},
    NewObjectRow{ObjectKind::Lives, "Lives", "Shows how many lives are left.", CatalogueMode::Simple},
    NewObjectRow{ObjectKind::String, "Text", "Words on the screen, like \"Game Over\".", CatalogueMode::Simple},
    NewObjectRow{ObjectKind::TimerDisplay, "Timer display", "A clock on the screen. Count down to zero for a race against time.", CatalogueMode::Simple},
    NewObjectRow{ObjectKind::Bar, "Health bar", "A bar that shows how much health or energy is left.", CatalogueMode::Advanced},
    NewObjectRow{ObjectKind::Button, "Button", "Something to click, like \"Start\" or \"Play again\".", CatalogueMode::Simple},
    NewObjectRow{ObjectKind::TextInput, "Text box", "A box the player types into, like their name or a quiz answer.", CatalogueMode::Advanced},
    NewObjectRow{ObjectKind::Quiz, "Question", "A quiz question with answers to click. One is right!", CatalogueMode::Simple},
    NewObjectRow{ObjectKind::Hiscores, "High scores", "A table of the best scores. It remembers them on this computer.", CatalogueMode::Simple},
    NewObjectRow{ObjectKind::Spawner, "Spawner", "Invisible. Makes a new copy of a sprite every few seconds, right where it is.", CatalogueMode::Simple},
};

// Appends n as JsonOut number text after a space, e.g. numbered("Coin", 2) gives "Coin 2".
std::string numbered(std::string_view name, int n) {
    JsonOut number(false);
    number.number(n);
    return std::string(name) + " " + number.take();
}

// Where a new object lands: the given spot, else the middle of the level.
Point landing(const Editor& editor, std::optional<Point> at) {
    if (at) return *at;
    const Frame* frame = editor.store.project.frames.data() + currentFrameIndex(editor.view, editor.store.project);
    // Halves are rounded with std::round, e.g. a 641 by 480 frame gives (320.5 → 321, 240).
    return {std::round(static_cast<double>(frame->width) / 2), std::round(static_cast<double>(frame->height) / 2)};
}

// Adds the object as one edit, selects the placed copy and tells about a
// sprite that moves by itself.
EntryUse placeObject(Editor& editor, const NewObjectType& made, std::string_view name, std::optional<Point> at) {
    // The frame id and its current layer are read from the view before the edit, so the edit
    // lambda places into what the user is looking at; if no frame matches, layerId stays empty.
    std::string frameId = currentFrameId(editor.view, editor.store.project);
    Point spot = landing(editor, at);
    std::optional<std::string> layerId;
    for (const Frame& frame : editor.store.project.frames)
        if (frame.id == frameId) layerId = currentLayerFor(editor.view, frame);
    // applyEdit hands back the lambda's AddedObject, whose instance and type ids are used below.
    AddedObject added = applyEdit(editor.store, "Add " + std::string(name), [&](Project& project) {
        return addFromLibrary(project, frameId, made, spot.x, spot.y, layerId);
    });
    // Replaces the whole selection with just the new instance.
    editor.view.selectedInstanceIds = {added.instanceId};
    EntryUse use{"Added " + std::string(name), std::nullopt};
    // Only Active types with non-static movement get a notice; a missing gravity setting counts as
    // no gravity.
    if (const auto* active = fieldsOf<ActiveType>(made.type); active && movementKind(active->movement) != MovementKind::Static) {
        // Looks up the type as stored in the project by the id addFromLibrary returned, so the
        // notice uses the placed type's name rather than the card's.
        const ObjectType& placed = *editor.store.project.objectTypes.find(added.typeId);
        use.movingNotice = movingNotice(placed.name, movementDescription(active->movement, active->gravity.value_or(false),
                                                                         editor.store.project, active->playerTwo));
        // The notice is both shown here and returned, so callers need not show it again.
        showToast(editor.view, *use.movingNotice);
    }
    return use;
}

// Throws when the card's item has been removed from My library since the cards were listed.
const MineItem& mineItemById(const LibraryState& library, std::string_view id) {
    for (const MineItem& item : library.mine)
        if (item.id == id) return item;
    throw EditError("That item is no longer in My library.");
}

}  // namespace

std::span<const NewObjectRow> newObjectRows() { return newObjects; }

// E.g. ("Ball", "Bounces around.") gives "Ball moves by itself: Bounces around. Change it in its
// settings on the right."; no full stop is added, so the description brings its own.
std::string movingNotice(std::string_view name, std::string_view description) {
    return std::string(name) + " moves by itself: " + std::string(description) + " Change it in its settings on the right.";
}

std::string addSound(Project& project, std::string_view name, SoundMime mime, SharedText data) {
    // Names are compared lower-cased against every sound in the game.
    auto taken = [&](const std::string& candidate) {
        for (const auto& [id, sound] : project.assets.sounds)
            if (lowerCase(sound.name) == lowerCase(candidate)) return true;
        return false;
    };
    std::string unique(name);
    // Each try is built from the original name, not the last candidate: with "Coin" and "coin 2"
    // taken, the result is "Coin 3".
    for (int n = 2; taken(unique); ++n) unique = numbered(name, n);
    std::string id = makeId("snd");
    project.assets.sounds.set(id, SoundAsset{id, unique, mime, std::move(data)});
    return id;
}

EntryUse useEntry(Editor& editor, const LibraryEntry& entry, std::optional<Point> at) {
    switch (entry.kind) {
        // A background ignores `at`; the picture is built from the part id before the edit and
        // always stretched.
        case EntryKind::Background: {
            std::string frameId = currentFrameId(editor.view, editor.store.project);
            ImageAsset picture = makeBackground(entry.partId);
            applyEdit(editor.store, "Background picture",
                      [&](Project& project) { setBackground(project, frameId, picture, BackgroundMode::Stretch); });
            return {entry.name + " is now behind this level", std::nullopt};
        }
        case EntryKind::Wall: {
            // The edit returns the wall type's id, which becomes the map's block brush with the
            // pencil tool chosen.
            std::string typeId = applyEdit(editor.store, "Add a 3D block",
                                           [&](Project& project) { return ensureWallType(project, entry.partId); });
            editor.view.mapBlockTypeId = typeId;
            editor.view.mapTool = MapTool::Pencil;
            return {entry.name + " is ready to paint on 3D maps", std::nullopt};
        }
        case EntryKind::Sound: {
            // The sound data is fetched outside the edit and always stored as WAV.
            SharedText data = builtinSoundData(entry.partId);
            applyEdit(editor.store, "Add sound",
                      [&](Project& project) { return addSound(project, entry.name, SoundMime::Wav, data); });
            return {"Added the sound “" + entry.name + "”", std::nullopt};
        }
        // Sprites and tiles fall through to the source switch below, where the card's source picks
        // how the type is made.
        case EntryKind::Sprite:
        case EntryKind::Tile: break;
    }
    switch (entry.source) {
        case EntrySource::Builtin: return placeObject(editor, makeBuiltinItem(entry.partId), entry.name, at);
        case EntrySource::Mine:
            // A saved item is copied with fresh type and image ids, so placing it twice gives two
            // separate types.
            return placeObject(editor, freshCopy(mineItemById(editor.library, entry.partId).created), entry.name, at);
        case EntrySource::Game: {
            if (!editor.library.borrowed) throw EditError("That game is no longer open in the library.");
            BorrowedGame& game = *editor.library.borrowed;
            NewObjectType copy = borrowedCopy(game, entry.partId);
            std::string newId = copy.type.id;
            // The borrowed id is mapped to the copy's id only after placeObject returns, so a
            // placement that throws records nothing.
            EntryUse use = placeObject(editor, copy, entry.name, at);
            // addFromLibrary keeps a fresh id, so later borrowed types can point at this copy.
            game.placedTypeIds[entry.partId] = newId;
            return use;
        }
    }
    // Reached only for a source outside the listed cases; returns an empty message.
    return {};
}

EntryUse placeNewObject(Editor& editor, ObjectKind kind, std::string_view name, std::optional<Point> at) {
    std::optional<NewObjectType> made = newObjectType(kind);
    // newObjectType gives nothing for kinds that have no empty form.
    if (!made) throw EditError("An empty object of that kind can't be made.");
    // A new text reads centred on its spot: its words centred in their box,
    // the box's middle on the spot.
    if (auto* words = fieldsOf<StringType>(made->type)) {
        words->display.align = TextAlign::Center;
        Point spot = landing(editor, at);
        // E.g. spot (320, 240), width 200, size 24 gives (220, 228); placeObject's own landing
        // call then returns this point unchanged.
        at = Point{std::round(spot.x - words->width / 2), std::round(spot.y - words->display.size / 2)};
    }
    return placeObject(editor, *made, name, at);
}

}  // namespace marzipod
