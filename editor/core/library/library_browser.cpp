/*
 * Answers the library browser and the Add an object panel as JSON, and keeps editor.library.mine.
 * libraryEntries supplies the built-in and My library entries, and offered appends the open
 * borrowed game's cards. entryByKey, cardPicture and libraryBrowserJson rebuild that list on every
 * call, so a card key works only while its entry is still offered. Built-in pictures are cached in
 * a static map for the rest of the run.
 */
#include "library_browser.hpp"

#include <algorithm>
#include <map>

#include "editor/core/builtin/backgrounds.hpp"
#include "editor/core/builtin/builtin_items.hpp"
#include "editor/core/builtin/walls.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "model/json_out.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

namespace {

// Borrowed cards are appended after the built-in and My library entries, so they come last until
// searchLibrary sorts.
std::vector<LibraryEntry> offered(const Editor& editor) {
    std::vector<LibraryEntry> entries = libraryEntries(editor.view.mode, editor.library.mine);
    if (editor.library.borrowed)
        for (LibraryEntry& entry : borrowedEntries(*editor.library.borrowed)) entries.push_back(std::move(entry));
    return entries;
}

// An active type uses only its first picture id. Other kinds take the first image imagesUsedBy
// lists. The PNG comes from made.images, and the result is empty when there is no id or that image
// was not carried.
std::optional<SharedText> firstPicture(const NewObjectType& made) {
    std::vector<std::string> ids;
    if (const auto* sprite = fieldsOf<ActiveType>(made.type)) {
        if (const std::string* first = firstPictureId(*sprite)) ids.push_back(*first);
    } else {
        ids = imagesUsedBy(made.type);
    }
    for (const ImageAsset& image : made.images)
        if (!ids.empty() && image.id == ids.front()) return image.png;
    return std::nullopt;
}

// My library entries go through mineById, which throws once the item is gone. A game entry gives
// null when no game is borrowed or the id is missing, and a built-in entry always gives null.
const NewObjectType* storedObject(const Editor& editor, const LibraryEntry& entry) {
    if (entry.source == EntrySource::Mine) return &mineById(editor, entry.partId).created;
    if (entry.source == EntrySource::Game && editor.library.borrowed)
        for (const MineItem& item : editor.library.borrowed->items)
            if (item.id == entry.partId) return &item.created;
    return nullptr;
}

// `made` is storage owned by the caller: the returned pointer points into it. It stays valid only
// while that object lives and is not reassigned. Non-sprite cards give null.
const Movement* movementOf(const Editor& editor, const LibraryEntry& entry, NewObjectType& made) {
    if (entry.kind != EntryKind::Sprite) return nullptr;
    if (entry.source == EntrySource::Builtin) made = makeBuiltinItem(entry.partId);
    else if (const NewObjectType* stored = storedObject(editor, entry)) made = *stored;
    const auto* sprite = fieldsOf<ActiveType>(made.type);
    return sprite ? &sprite->movement : nullptr;
}

}  // namespace

// Linear scan; the first item with that id is returned.
const MineItem& mineById(const Editor& editor, std::string_view id) {
    for (const MineItem& item : editor.library.mine)
        if (item.id == id) return item;
    throw EditError("That item is no longer in My library.");
}

// Returns a copy, because the list it searches is a temporary rebuilt on each call.
LibraryEntry entryByKey(const Editor& editor, std::string_view key) {
    for (LibraryEntry& entry : offered(editor))
        if (cardKey(entry) == key) return entry;
    throw EditError("That card is no longer in the library.");
}

std::optional<SharedText> cardPicture(const Editor& editor, std::string_view key) {
    // Built-in pictures never change, so each is made once and kept.
    static std::map<std::string, std::optional<SharedText>, std::less<>> builtin;
    if (auto kept = builtin.find(key); kept != builtin.end()) return kept->second;
    LibraryEntry entry = entryByKey(editor, key);
    if (entry.source != EntrySource::Builtin) {
        const NewObjectType* stored = storedObject(editor, entry);
        return stored ? firstPicture(*stored) : std::nullopt;
    }
    std::optional<SharedText> picture;
    switch (entry.kind) {
        case EntryKind::Sprite:
        case EntryKind::Tile: picture = firstPicture(makeBuiltinItem(entry.partId)); break;
        case EntryKind::Background: picture = makeBackground(entry.partId).png; break;
        case EntryKind::Wall: picture = makeWall(entry.partId).image.png; break;
        case EntryKind::Sound: break;
    }
    builtin.emplace(std::string(key), picture);
    return picture;
}

std::string libraryBrowserJson(const Editor& editor, std::string_view tab, std::string_view search,
                               std::optional<std::string> category, const std::vector<std::string>& kinds) {
    // Kinds are compared by their names; an empty `kinds` allows all of them.
    auto allowed = [&](EntryKind kind) {
        return kinds.empty() || std::find(kinds.begin(), kinds.end(), entryKindName(kind)) != kinds.end();
    };
    std::vector<LibraryEntry> all = offered(editor);
    std::vector<LibraryEntry> ofTab;
    for (const LibraryEntry& entry : all) {
        if (!allowed(entry.kind)) continue;
        bool borrowed = entry.source == EntrySource::Game;
        // The "game" tab keeps only borrowed cards, and "mine" keeps only My library. "all" keeps
        // everything except borrowed cards. Any other value is taken as a kind name, still without
        // borrowed cards, so an unknown tab shows no cards.
        bool keep = tab == "game"  ? borrowed
                    : tab == "mine" ? entry.source == EntrySource::Mine
                    : tab == "all"  ? !borrowed
                                    : !borrowed && entryKindName(entry.kind) == tab;
        if (keep) ofTab.push_back(entry);
    }
    // The mine and game tabs never get chips, and categoryChips itself gives none for fewer than
    // two categories.
    std::vector<std::string> chips = tab == "mine" || tab == "game" ? std::vector<std::string>{} : categoryChips(ofTab);
    // A category that is not among this tab's chips is dropped, so a chip left over from another
    // tab cannot empty the list.
    if (category && std::find(chips.begin(), chips.end(), *category) == chips.end()) category.reset();
    // No kind filter is passed here, because the tab loop has already filtered.
    std::vector<LibraryEntry> cards = searchLibrary(ofTab, search, std::nullopt, category);

    // Fixed order for libraryTabs, which also drops kinds that have no built-in entries in this
    // mode.
    std::vector<EntryKind> allowedKinds;
    for (EntryKind kind : {EntryKind::Sprite, EntryKind::Tile, EntryKind::Background, EntryKind::Sound, EntryKind::Wall})
        if (allowed(kind)) allowedKinds.push_back(kind);

    JsonOut out(false);
    out.beginObject();
    out.key("tabs");
    out.beginArray();
    auto tabRow = [&](std::string_view id, std::string_view label) {
        out.element();
        out.beginObject();
        out.member("id", id);
        out.member("label", label);
        out.endObject();
    };
    tabRow("all", "All");
    for (EntryKind kind : libraryTabs(editor.view.mode, allowedKinds)) tabRow(entryKindName(kind), entryKindLabel(kind));
    // Tab order is All, the kind tabs, My library, then the borrowed game's tab only while one is
    // open.
    tabRow("mine", "⭐ My library");
    if (editor.library.borrowed) tabRow("game", "📂 " + editor.library.borrowed->gameName);
    out.endArray();
    out.key("chips");
    out.beginArray();
    for (const std::string& chip : chips) {
        out.element();
        out.string(chip);
    }
    out.endArray();
    out.key("category");
    if (category) out.string(*category); else out.null();
    out.key("cards");
    out.beginArray();
    for (const LibraryEntry& card : cards) {
        // One `made` per card keeps the movement pointer valid for the badge line.
        NewObjectType made;
        const Movement* movement = movementOf(editor, card, made);
        const BuiltinWall* wall = card.kind == EntryKind::Wall ? findBuiltinWall(card.partId) : nullptr;
        out.element();
        out.beginObject();
        out.member("key", cardKey(card));
        out.member("anchor", cardAnchor(card));
        out.member("name", card.name);
        out.member("kind", entryKindName(card.kind));
        out.member("source", entrySourceName(card.source));
        out.member("category", card.category);
        out.member("description", card.description);
        // A door wall gets the door badge, a sprite with a movement gets its movement badge, and
        // every other card gets an empty string.
        out.member("badge", wall && wall->door ? std::string("🚪 Door") : movement ? movementBadge(*movement) : std::string());
        out.endObject();
    }
    out.endArray();
    out.key("empty");
    // "empty" is null whenever cards exist. Otherwise the My library tab explains how to save, and
    // every other tab suggests another word.
    if (!cards.empty()) out.null();
    else if (tab == "mine")
        out.string("Nothing saved yet. Click a sprite in your game, then “⭐ Save to My library” to reuse it in other games.");
    else out.string("Nothing found. Try another word.");
    out.key("texts");
    out.beginObject();
    out.member("searchPlaceholder", "Search the library: “enemy”, “space”, “jump”…");
    out.member("searchLabel", "Search the library");
    out.member("everything", "Everything");
    out.member("fromGame", "📂 From another game…");
    out.member("fromGameTip", "Use the objects from one of your other saved games");
    out.member("saveAll", "⭐ Save all of this game's objects");
    out.member("saveAllTip", "Saves every sprite and background picture in this game to My library");
    out.member("rename", "Rename");
    out.member("newName", "New name");
    out.member("remove", "Remove");
    out.member("listen", "Listen to {name}");
    out.endObject();
    out.endObject();
    return out.take();
}

std::string newObjectCardsJson(const Editor& editor) {
    JsonOut out(false);
    out.beginObject();
    out.key("tabs");
    out.beginObject();
    out.member("library", "Library");
    out.member("new", "New");
    out.endObject();
    out.key("cards");
    out.beginArray();
    for (const NewObjectRow& row : newObjectRows()) {
        // Rows above the editor's current mode are left out.
        if (row.mode > editor.view.mode) continue;
        out.element();
        out.beginObject();
        out.member("kind", wordOf(row.kind));
        out.member("name", row.name);
        out.member("description", row.description);
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.take();
}

// Replaces the whole list rather than merging, and marks it loaded for mineLoadedCommand.
std::size_t loadMine(Editor& editor, const std::vector<std::string>& texts) {
    editor.library.mine = readMineItems(texts);
    editor.library.mineLoaded = true;
    return editor.library.mine.size();
}

// Any item with the same id is removed first, then the new one is put at the front. A rename or
// re-save therefore moves the item instead of duplicating it.
MineItem keepMine(Editor& editor, std::string_view text) {
    std::optional<MineItem> item = readMineItem(text);
    if (!item) throw EditError("That is not a My library item.");
    forgetMine(editor, item->id);
    editor.library.mine.insert(editor.library.mine.begin(), *item);
    return *item;
}

void forgetMine(Editor& editor, std::string_view id) {
    // Removes every item with that id; an unknown id changes nothing.
    std::erase_if(editor.library.mine, [&](const MineItem& item) { return item.id == id; });
}

}  // namespace marzipod
