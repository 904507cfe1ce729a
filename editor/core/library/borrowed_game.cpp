/*
 * Reads another game's file into a BorrowedGame, lists its types as library cards and copies one
 * type when it is used. readBorrowedGame makes the BorrowedGame, keeping each wall-free,
 * group-free type with the pictures it uses as a MineItem. borrowedEntries turns those items into
 * cards, and borrowedCopy turns one of them into a new type. borrowedCopy re-points type
 * references through placedTypeIds.
 */
#include "borrowed_game.hpp"

#include "editor/core/edits/edit_operations.hpp"
#include "model/game_file.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

namespace {

// Strips at most one extension, and only when a name precedes it: "maze.marzipod" gives "maze",
// while ".json" alone stays ".json".
std::string withoutExtension(std::string_view fileName) {
    for (std::string_view extension : {std::string_view(".marzipod"), std::string_view(".json")})
        if (fileName.size() > extension.size() && fileName.ends_with(extension))
            return std::string(fileName.substr(0, fileName.size() - extension.size()));
    return std::string(fileName);
}

}  // namespace

BorrowedGame readBorrowedGame(std::string_view text, std::string_view fileName) {
    Project project;
    try {
        project = readGame(text);
    } catch (const GameFileError& error) {
        // Reader failures are rethrown as EditError, carrying the reader's message.
        throw EditError("Couldn't open that game: " + std::string(error.what()));
    }
    BorrowedGame game;
    game.name = withoutExtension(fileName);
    game.gameName = project.name;
    for (const auto& [id, type] : project.objectTypes) {
        // Walls and groups are never offered as cards.
        if (type.kind() == ObjectKind::Wall || type.kind() == ObjectKind::Group) continue;
        MineItem item;
        item.id = id;
        item.name = type.name;
        item.created.type = type;
        // Only pictures the file really has are carried; an image id with no asset is dropped.
        for (const std::string& imageId : imagesUsedBy(type))
            if (const ImageAsset* image = project.assets.images.find(imageId)) item.created.images.push_back(*image);
        game.items.push_back(std::move(item));
    }
    return game;
}

std::vector<LibraryEntry> borrowedEntries(const BorrowedGame& game) {
    std::vector<LibraryEntry> entries;
    for (const MineItem& item : game.items) {
        ObjectKind kind = item.created.type.kind();
        // Backdrops and quick backdrops become tile cards and everything else becomes a sprite.
        // The key is built from game.name and item.id, which borrowedCopy later looks up.
        bool tile = kind == ObjectKind::Backdrop || kind == ObjectKind::QuickBackdrop;
        entries.push_back({item.name, tile ? EntryKind::Tile : EntryKind::Sprite, game.name, {},
                           "From “" + game.gameName + "”", EntrySource::Game, CatalogueMode::Simple, item.id,
                           game.name});
    }
    return entries;
}

NewObjectType borrowedCopy(const BorrowedGame& game, std::string_view typeId) {
    const MineItem* item = nullptr;
    // Scans every item, so with duplicate ids the last one wins.
    for (const MineItem& candidate : game.items)
        if (candidate.id == typeId) item = &candidate;
    if (!item) throw EditError("No object " + std::string(typeId) + " in that game.");
    NewObjectType copy = freshCopy(item->created);
    // A reference to the copied type itself becomes the copy's new id. Any other id is looked up
    // in placedTypeIds by its borrowed id; for example, "t7" maps to its copy's id, and an
    // unplaced "t9" becomes empty.
    auto switched = [&](std::string& id) {
        if (id == typeId) {  // a type that refers to itself refers to its copy
            id = copy.type.id;
            return;
        }
        auto placed = game.placedTypeIds.find(id);
        id = placed == game.placedTypeIds.end() ? std::string() : placed->second;
    };
    if (auto* spawner = fieldsOf<SpawnerType>(copy.type)) switched(spawner->spawnTypeId);
    if (auto* active = fieldsOf<ActiveType>(copy.type))
        if (auto* follow = std::get_if<FollowMovement>(&active->movement)) switched(follow->targetTypeId);
    return copy;
}

}  // namespace marzipod
