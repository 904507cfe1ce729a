#pragma once
// Putting a library card into the open game, the "New" objects of Add an
// object, and what the library keeps for the run: My library's items and the
// game borrowed from.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "borrowed_game.hpp"
#include "library_entries.hpp"
#include "my_library.hpp"
#include "model/object_type.hpp"

namespace marzipod {

struct Editor;

struct LibraryState {
    bool mineLoaded = false;       // listed once per run, then kept in step with every change
    std::vector<MineItem> mine;    // newest first
    std::optional<BorrowedGame> borrowed;  // until the library dialog closes
};

// The result of a use: the message for the toast, and the notice about a
// sprite that moves by itself (already shown as the toast) when there is one.
struct EntryUse {
    std::string message;
    std::optional<std::string> movingNotice;
};

// Puts the card's part into the game as one labelled edit, at `at` (default:
// the current level's centre) on the layer new objects go on, and selects what
// it placed. Built-in, My library and borrowed objects: "Add {name}", "Added
// {name}"; a background: "Background picture", "{name} is now behind this
// level"; a wall: "Add a 3D block" (the game's wall of that name is reused)
// and the map's brush, "{name} is ready to paint on 3D maps"; a sound: "Add
// sound", "Added the sound “{name}”".
EntryUse useEntry(Editor& editor, const LibraryEntry& entry, std::optional<Point> at = std::nullopt);

// ---- the "New" tab ----
struct NewObjectRow {
    ObjectKind kind;
    std::string_view name;
    std::string_view description;
    CatalogueMode mode;
};
std::span<const NewObjectRow> newObjectRows();
// An empty object of the kind placed like a library item, labelled "Add {name}".
EntryUse placeNewObject(Editor& editor, ObjectKind kind, std::string_view name, std::optional<Point> at = std::nullopt);

// A sound added to the game: new id "snd…", its name made unique among the
// game's sounds ignoring case ("Coin", "Coin 2", …); returns the id.
std::string addSound(Project& project, std::string_view name, SoundMime mime, SharedText data);

// The notice shown when a sprite that moves by itself is placed.
std::string movingNotice(std::string_view name, std::string_view description);

}  // namespace marzipod
