#pragma once
// Borrowing from another game: its objects listed as library cards, and each
// one, when used, copied into the open game with every id it carries made
// the open game's own.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "library_entries.hpp"
#include "my_library.hpp"

namespace marzipod {

struct BorrowedGame {
    std::string name;  // the file's name without ".marzipod" or ".json": the cards' category
    std::string gameName;
    std::vector<MineItem> items;  // every type but walls and groups, in the game's order
    // The borrowed types already put into the open game: their id there, so
    // that later borrowed types referring to them point at the copies.
    std::map<std::string, std::string, std::less<>> placedTypeIds;
};

// Reads the file's text with the game reader. Throws EditError "Couldn't open
// that game: {reader's message}".
BorrowedGame readBorrowedGame(std::string_view text, std::string_view fileName);
std::vector<LibraryEntry> borrowedEntries(const BorrowedGame& game);

// The borrowed type ready to add to `project`: new type and picture ids (as
// freshCopy), and its references to other types of the borrowed game (a
// spawner's object, a follow target)
// switched to their copies in `project`, or cleared when the type was not
// borrowed, so nothing points at a type the open game does not have.
NewObjectType borrowedCopy(const BorrowedGame& game, std::string_view typeId);

}  // namespace marzipod
