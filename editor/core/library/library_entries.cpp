/*
 * Builds the library's entries from built-in items, backgrounds, sounds, walls and My library. It
 * also names kinds and sources, makes card keys and anchors, derives category chips, ranks
 * searches, and words movement badges and descriptions. kindRows is indexed by the EntryKind
 * value, so its order must follow the enum. A search splits the query into lower-case words and
 * scores each word against every entry. An entry with any zero-scoring word is dropped, and the
 * rest are sorted by total score and then by name.
 */
#include "library_entries.hpp"

#include <algorithm>
#include <array>

#include "editor/core/builtin/backgrounds.hpp"
#include "editor/core/builtin/builtin_items.hpp"
#include "editor/core/builtin/builtin_sounds.hpp"
#include "editor/core/builtin/walls.hpp"
#include "model/json_out.hpp"
#include "model/model_queries.hpp"
#include "my_library.hpp"
#include "model/typed_text.hpp"

namespace marzipod {

namespace {

// One row per kind. Row i must describe the kind whose value is i, because entryKindName and
// entryKindLabel index by that value.
struct KindRow { EntryKind kind; const char* name; const char* label; };
constexpr std::array kindRows{
    KindRow{EntryKind::Sprite, "sprite", "Sprites"},
    KindRow{EntryKind::Tile, "tile", "Tiles"},
    KindRow{EntryKind::Background, "background", "Backgrounds"},
    KindRow{EntryKind::Sound, "sound", "Sounds"},
    KindRow{EntryKind::Wall, "wall", "3D walls"},
};

std::vector<std::string> texts(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

// Splits on ASCII spaces and lower-cases, so "  Big  Cat " gives {"big", "cat"}; an all-space text
// gives none.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (isAsciiSpace(c)) {
            if (!word.empty()) out.push_back(std::move(word));
            word.clear();
        } else {
            word += lowerCase(c);
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Ranks one query word by tiers. A prefix of the name or of a name word scores 4, anywhere in the
// name 3, an exact tag 2, a tag prefix 1, and anywhere in the context 1. For example, "cat" on
// "bobcat" scores 3. All inputs arrive already lower-cased.
int wordScore(const std::string& name, const std::vector<std::string>& tags, const std::string& context,
              const std::string& word) {
    if (startsWith(name, word)) return 4;
    for (const std::string& nameWord : words(name))
        if (startsWith(nameWord, word)) return 4;
    if (name.find(word) != std::string::npos) return 3;
    for (const std::string& tag : tags)
        if (tag == word) return 2;
    for (const std::string& tag : tags)
        if (startsWith(tag, word)) return 1;
    return context.find(word) != std::string::npos ? 1 : 0;
}

}  // namespace

// Indexes kindRows directly, relying on each kind's value matching its row.
const char* entryKindName(EntryKind kind) { return kindRows[static_cast<std::size_t>(kind)].name; }
const char* entryKindLabel(EntryKind kind) { return kindRows[static_cast<std::size_t>(kind)].label; }
std::optional<EntryKind> entryKindFromName(std::string_view name) {
    for (const KindRow& row : kindRows)
        if (name == row.name) return row.kind;
    return std::nullopt;
}
const char* entrySourceName(EntrySource source) {
    switch (source) {
        case EntrySource::Builtin: return "builtin";
        case EntrySource::Mine: return "mine";
        case EntrySource::Game: return "game";
    }
    // Reached only for a value outside the enum.
    return "builtin";
}

// Examples: "mine:abc", "game:maze:t3" and "sprite:cat". Game keys include the game's file name,
// and built-in keys start with their kind name.
std::string cardKey(const LibraryEntry& entry) {
    switch (entry.source) {
        case EntrySource::Mine: return "mine:" + entry.partId;
        case EntrySource::Game: return "game:" + entry.gameName + ":" + entry.partId;
        case EntrySource::Builtin: break;
    }
    return std::string(entryKindName(entry.kind)) + ":" + entry.partId;
}

// Built-in sprites and tiles get "library-" plus their id. Every other card gets "lib-" plus its
// key.
std::string cardAnchor(const LibraryEntry& entry) {
    bool item = entry.source == EntrySource::Builtin && (entry.kind == EntryKind::Sprite || entry.kind == EntryKind::Tile);
    return item ? "library-" + entry.partId : "lib-" + cardKey(entry);
}

LibraryEntry mineEntry(const MineItem& item) {
    // Only a Backdrop counts as a tile here. An item with no tags gets the tag "mine", so it has a
    // tag for search to match. Mine entries carry no game name.
    bool tile = item.created.type.kind() == ObjectKind::Backdrop;
    return LibraryEntry{item.name, tile ? EntryKind::Tile : EntryKind::Sprite, "My library",
                        item.tags.empty() ? std::vector<std::string>{"mine"} : item.tags,
                        "Saved from one of your games.", EntrySource::Mine, CatalogueMode::Simple, item.id, {}};
}

std::vector<LibraryEntry> libraryEntries(CatalogueMode mode, const std::vector<MineItem>& mine) {
    std::vector<LibraryEntry> all;
    // Built-in items in tilesCategory become tiles, and the rest become sprites.
    for (const BuiltinItem& item : builtinItems())
        all.push_back({std::string(item.name), item.category == tilesCategory ? EntryKind::Tile : EntryKind::Sprite,
                       std::string(item.category), texts(item.tags), std::string(item.description),
                       EntrySource::Builtin, CatalogueMode::Simple, std::string(item.id), {}});
    for (const BuiltinBackground& background : builtinBackgrounds())
        all.push_back({std::string(background.name), EntryKind::Background, std::string(backgroundsCategory),
                       texts(background.tags), std::string(background.description), EntrySource::Builtin,
                       CatalogueMode::Simple, std::string(background.id), {}});
    for (const BuiltinSound& sound : builtinSounds())
        all.push_back({std::string(sound.name), EntryKind::Sound, "Sounds", texts(sound.tags),
                       std::string(sound.description), EntrySource::Builtin, CatalogueMode::Simple,
                       std::string(sound.name), {}});
    for (const BuiltinWall& wall : builtinWalls()) {
        // Every wall is also tagged "3d" and "block", and walls are Advanced entries.
        std::vector<std::string> tags{"3d", "block"};
        for (std::string_view tag : wall.tags) tags.emplace_back(tag);
        all.push_back({std::string(wall.name), EntryKind::Wall, std::string(wallCategory(wall)), std::move(tags),
                       std::string(wall.description), EntrySource::Builtin, CatalogueMode::Advanced,
                       std::string(wall.id), {}});
    }
    // Sorts pointers by savedAt, newest first; the stable sort keeps equal times in list order.
    std::vector<const MineItem*> newestFirst;
    for (const MineItem& item : mine) newestFirst.push_back(&item);
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const MineItem* a, const MineItem* b) { return a->savedAt > b->savedAt; });
    for (const MineItem* item : newestFirst) all.push_back(mineEntry(*item));
    // Entries whose mode is above the requested one are removed.
    std::erase_if(all, [&](const LibraryEntry& entry) { return entry.mode > mode; });
    return all;
}

std::vector<EntryKind> libraryTabs(CatalogueMode mode, const std::vector<EntryKind>& allowed) {
    std::vector<EntryKind> tabs;
    // Called without a My library list, so only built-in entries decide which kind tabs appear.
    std::vector<LibraryEntry> offered = libraryEntries(mode);
    for (const KindRow& row : kindRows) {
        bool isAllowed = std::find(allowed.begin(), allowed.end(), row.kind) != allowed.end();
        bool hasOne = std::any_of(offered.begin(), offered.end(), [&](const LibraryEntry& entry) {
            return entry.kind == row.kind && entry.source == EntrySource::Builtin;
        });
        // A tab needs both permission and at least one built-in entry, and tabs come in kindRows
        // order.
        if (isAllowed && hasOne) tabs.push_back(row.kind);
    }
    return tabs;
}

// Takes the cards by value so sorting does not disturb the caller. Chip order follows each
// category's first name: Apple (Food), Bat (Animals), Cake (Food) give {"Food", "Animals"}.
std::vector<std::string> categoryChips(std::vector<LibraryEntry> cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const LibraryEntry& a, const LibraryEntry& b) { return libraryNameLess(a.name, b.name); });
    std::vector<std::string> chips;
    for (const LibraryEntry& card : cards)
        if (std::find(chips.begin(), chips.end(), card.category) == chips.end()) chips.push_back(card.category);
    if (chips.size() < 2) chips.clear();
    return chips;
}

// Compares case-folded first and breaks ties by raw bytes. So "apple" sorts before "Banana", and
// "Apple" before "apple".
bool libraryNameLess(std::string_view a, std::string_view b) {
    auto foldedLess = [](char x, char y) {
        return static_cast<unsigned char>(lowerCase(x)) < static_cast<unsigned char>(lowerCase(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), foldedLess)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), foldedLess)) return false;
    return a < b;
}

std::vector<LibraryEntry> searchLibrary(const std::vector<LibraryEntry>& entries, std::string_view text,
                                        std::optional<std::string_view> kind,
                                        std::optional<std::string_view> category) {
    // An empty query yields no words, so every entry passes with score 0 and ends up in name
    // order.
    std::vector<std::string> searched = words(text);
    struct Scored { int score; const LibraryEntry* entry; };
    std::vector<Scored> kept;
    for (const LibraryEntry& entry : entries) {
        if (kind) {
            // The kind "mine" filters by source, and any other kind by kind name.
            if (*kind == "mine" ? entry.source != EntrySource::Mine : entryKindName(entry.kind) != *kind) continue;
        }
        if (category && entry.category != *category) continue;
        std::string name = lowerCase(entry.name);
        std::vector<std::string> tags;
        for (const std::string& tag : entry.tags) tags.push_back(lowerCase(tag));
        // The context joins category, description and kind label, so "tiles" can find a tile whose
        // name and tags never say it.
        std::string context = lowerCase(entry.category + " " + entry.description + " " + entryKindLabel(entry.kind));
        int total = 0;
        bool missing = false;
        for (const std::string& word : searched) {
            int score = wordScore(name, tags, context, word);
            // Every word must match somewhere, so one miss drops the entry.
            if (score == 0) {
                missing = true;
                break;
            }
            total += score;
        }
        if (!missing) kept.push_back({total, &entry});
    }
    // Higher totals come first, and equal totals are ordered by libraryNameLess.
    std::stable_sort(kept.begin(), kept.end(), [](const Scored& a, const Scored& b) {
        if (a.score != b.score) return a.score > b.score;
        return libraryNameLess(a.entry->name, b.entry->name);
    });
    std::vector<LibraryEntry> found;
    for (const Scored& scored : kept) found.push_back(*scored.entry);
    return found;
}

// ---- movements ----

namespace {

// Keys written short: arrows as arrows, "KeyX" and "DigitX" as X, either Shift as "Shift".
std::string keyLabel(std::string_view code) {
    if (code == "ArrowLeft") return "←";
    if (code == "ArrowRight") return "→";
    if (code == "ArrowUp") return "↑";
    if (code == "ArrowDown") return "↓";
    if (code == "ShiftLeft" || code == "ShiftRight") return "Shift";
    if (startsWith(code, "Key")) return std::string(code.substr(3));
    if (startsWith(code, "Digit")) return std::string(code.substr(5));
    // Other codes, such as "Space", are shown as they are.
    return std::string(code);
}

// Direction bits: 0 is right, 8 up, 16 left, 24 down, 4 up-right.
constexpr std::int64_t bit(int direction) { return std::int64_t{1} << direction; }
// Exactly left and right, so a mask with any other bit set is not this one.
constexpr std::int64_t onlyLeftRight = bit(0) | bit(16);
constexpr std::int64_t onlyUpDown = bit(8) | bit(24);

}  // namespace

std::string movementBadge(const Movement& movement) {
    switch (movementKind(movement)) {
        case MovementKind::Static: return "";
        case MovementKind::EightDirections:
            // Only a mask of exactly left and right reads as ← →; every other mask says arrow
            // keys.
            return std::get<EightDirectionsMovement>(movement).directions == onlyLeftRight ? "🎮 ← → keys"
                                                                                          : "🎮 Arrow keys";
        case MovementKind::Platform: return "🎮 Walks & jumps";
        case MovementKind::BouncingBall: return "➡ Flies straight";
        case MovementKind::Path: return "〰 Follows a path";
        case MovementKind::Mouse: return "🖱 Follows the mouse";
        case MovementKind::Patrol: return "🚶 Patrols";
        case MovementKind::Follow: return "👀 Chases";
        case MovementKind::Racer: return "🏎 Drives";
        case MovementKind::FirstPerson: return "👁 First-person";
    }
    return "";
}

std::string movementDescription(const Movement& movement, bool gravity, const Project& project, bool playerTwo) {
    // Player two reads the second control set, so descriptions name that player's keys.
    const Controls& keys = controlsFor(project, playerTwo ? 2 : 1);
    std::string left = keyLabel(keys.left), right = keyLabel(keys.right), up = keyLabel(keys.up),
                down = keyLabel(keys.down);
    std::string falls = gravity ? " It also falls with gravity." : "";
    switch (movementKind(movement)) {
        case MovementKind::Static:
            return "Stays still." + falls + " Use events to move it, or pick a movement below.";
        case MovementKind::EightDirections: {
            std::int64_t mask = std::get<EightDirectionsMovement>(movement).directions;
            // An exact left-right or up-down mask names just those two keys. Any other mask names
            // all four, adding the diagonal note when bit 4 (up-right) is set.
            std::string which = mask == onlyLeftRight ? left + " " + right
                                : mask == onlyUpDown  ? up + " " + down
                                                      : "the arrow keys (" + left + " " + right + " " + up + " " +
                                                           down + ")" + ((mask & bit(4)) ? ", diagonals too" : "");
            return "The player moves it with " + which + ". Walls stop it." + falls;
        }
        case MovementKind::Platform: {
            JumpControl jump = std::get<PlatformMovement>(movement).jumpControl;
            // Up uses the up key, Fire1 uses fire1, and any other setting uses fire2.
            std::string jumpKey = keyLabel(jump == JumpControl::Up ? keys.up : jump == JumpControl::Fire1 ? keys.fire1 : keys.fire2);
            return left + " " + right + " to walk, " + jumpKey +
                   " to jump. Falls with the level's gravity and lands on solid backgrounds.";
        }
        case MovementKind::BouncingBall:
            return std::string(std::get<BouncingBallMovement>(movement).moveAtStart ? "Flies" : "Can fly") +
                   " in a straight line. It only bounces when an event says “Bounce”." + falls;
        case MovementKind::Path:
            return std::string("Moves along the path points by itself") +
                   (std::get<PathMovement>(movement).loop ? ", round and round" : "") + "." + falls;
        case MovementKind::Mouse: return "Sticks to the mouse pointer.";
        case MovementKind::Patrol:
            return std::string("Walks left and right by itself, turning round at walls") +
                   (std::get<PatrolMovement>(movement).turnAtEdges ? " and ledge edges" : "") + "." + falls;
        case MovementKind::Follow: {
            const auto& follow = std::get<FollowMovement>(movement);
            const ObjectType* target = project.objectTypes.find(follow.targetTypeId);
            // A missing or unknown target asks the user to pick one instead of naming a type.
            std::string text = "Heads for " + (target ? "the nearest " + target->name
                                                      : std::string("another object (pick which below)"));
            if (follow.range > 0) {
                // The range is written with JsonOut's number format. A range of 0 or less leaves
                // the distance clause out.
                JsonOut number(false);
                number.number(follow.range);
                text += " when it is closer than " + number.take() + " pixels";
            }
            return text + ". Walls stop it." + falls;
        }
        case MovementKind::Racer:
            return "Drives like a car seen from above: " + up + " to go, " + down + " to brake, " + left + " " +
                   right + " to steer.";
        case MovementKind::FirstPerson:
            return "In 3D levels you see through its eyes: " + up + " " + down + " to walk, " + left + " " + right +
                   " to turn" +
                   (std::get<FirstPersonMovement>(movement).strafeWithShift ? " (hold Shift to step sideways)" : "") +
                   ". Walls stop it.";
    }
    // Reached only for a movement kind outside the enum.
    return "";
}

}  // namespace marzipod
