#pragma once
// The library's cards: every ready-made part the user can put into a game, in
// the order the library lists them, with the keys, tabs, category chips and
// the ranked search the library browser shows them by.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/definitions.hpp"
#include "model/project.hpp"

namespace marzipod {

struct MineItem;  // my_library.hpp

enum class EntryKind { Sprite, Tile, Background, Sound, Wall };
enum class EntrySource { Builtin, Mine, Game };

// One card. `partId` names the part: a built-in item, background or wall id,
// a sound's name, a My library item's id, or the borrowed type's id.
struct LibraryEntry {
    std::string name;
    EntryKind kind = EntryKind::Sprite;
    std::string category;
    std::vector<std::string> tags;
    std::string description;
    EntrySource source = EntrySource::Builtin;
    CatalogueMode mode = CatalogueMode::Simple;  // the least mode that offers it
    std::string partId;
    std::string gameName;  // the borrowed game's name, for source Game
};

// Kinds: "sprite" … "wall", and their tab labels "Sprites" … "3D walls".
const char* entryKindName(EntryKind kind);
const char* entryKindLabel(EntryKind kind);
std::optional<EntryKind> entryKindFromName(std::string_view name);
const char* entrySourceName(EntrySource source);

// The card's key, the same for the whole run: "sprite:{id}", "tile:{id}",
// "background:{id}", "sound:{name}", "wall:{id}", "mine:{id}", "game:{game}:{id}".
std::string cardKey(const LibraryEntry& entry);
// Its tutorial anchor: "library-{id}" for built-in sprites and tiles, else "lib-{key}".
std::string cardAnchor(const LibraryEntry& entry);

// The built-in items, backgrounds, sounds and walls, then the My library
// items (newest first), keeping those `mode` offers.
std::vector<LibraryEntry> libraryEntries(CatalogueMode mode, const std::vector<MineItem>& mine = {});
LibraryEntry mineEntry(const MineItem& item);

// Kind tabs offered: each of `allowed` that has a built-in entry in `mode`, in kind order.
std::vector<EntryKind> libraryTabs(CatalogueMode mode, const std::vector<EntryKind>& allowed);
// Category chips of a tab's cards: the categories in the order they first
// occur among the cards sorted by name; none when there is only one.
std::vector<std::string> categoryChips(std::vector<LibraryEntry> cards);

// The search. Words are the lower-cased text split at white space; each word
// scores 4 when the name or a word of it starts with it, 3 when the name
// contains it, 2 when a tag equals it, 1 when a tag starts with it or the
// category, description or kind label contains it; an entry missing a word
// is dropped. `kind` "mine" keeps only My library entries. Best score first,
// ties by name (libraryNameLess).
std::vector<LibraryEntry> searchLibrary(const std::vector<LibraryEntry>& entries, std::string_view text,
                                        std::optional<std::string_view> kind = std::nullopt,
                                        std::optional<std::string_view> category = std::nullopt);
// The name order of the library: names compared letter by letter with ASCII
// letters folded to lower case, other bytes by value, then the unfolded names.
// It is a plain byte rule, so the editor module and the native build agree.
bool libraryNameLess(std::string_view a, std::string_view b);

// A sprite's movement as a short card badge ("🎮 Arrow keys"); empty for none.
std::string movementBadge(const Movement& movement);
// The movement's one-line description, with the game's keys.
std::string movementDescription(const Movement& movement, bool gravity, const Project& project,
                                bool playerTwo = false);

}  // namespace marzipod
