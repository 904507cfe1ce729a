#pragma once
// The library browser as the page shows it: tabs, chips and cards as JSON,
// the card pictures made once per key, and the steps of My library and of
// borrowing that the page carries out with the host in between.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/editor.hpp"

namespace marzipod {

// What to show: `tab` is "all", a kind, "mine" or "game"; `kinds` the kinds
// allowed (empty: all five). {"tabs":[{"id","label"}], "chips":[…],
// "cards":[{"key","anchor","name","kind","category","description","badge",
// "hasPicture","door"}], "empty": message or null, "texts":{…}}.
std::string libraryBrowserJson(const Editor& editor, std::string_view tab, std::string_view search,
                               std::optional<std::string> category, const std::vector<std::string>& kinds);
// The card with that key among the entries offered now; throws EditError when gone.
LibraryEntry entryByKey(const Editor& editor, std::string_view key);
// The card's picture as a PNG data URL: the built-in ones are made the first
// time a key is asked for and then kept for the run; none for sounds.
std::optional<SharedText> cardPicture(const Editor& editor, std::string_view key);
// Add an object's tab names and the "New" cards offered in the editor's mode:
// {"tabs":{"library","new"},"cards":[{"kind","name","description"}]}.
std::string newObjectCardsJson(const Editor& editor);

// ---- My library, around the host ----
// The host's texts, read once a run unless forced; returns how many items were read.
std::size_t loadMine(Editor& editor, const std::vector<std::string>& texts);
// Puts a saved, renamed or borrowed item's text first in the list (replacing an
// item with its id); returns the item.
MineItem keepMine(Editor& editor, std::string_view text);
void forgetMine(Editor& editor, std::string_view id);
const MineItem& mineById(const Editor& editor, std::string_view id);

}  // namespace marzipod
