#pragma once
// My library on the desktop: one "{id}.json" file per item in the library
// folder. The host never reads the items' JSON; it only keeps the texts.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace marzipod::host {

// Letters, digits, "-" and "_", at least one: an id can never name another
// folder or another kind of file.
bool isLibraryItemId(std::string_view id);

// The text of every "*.json" item (the extension exactly so, in lower case),
// in the folder's own order; the folder is made when missing. An item that
// cannot be read is left out; a folder that cannot be listed is an error.
std::vector<std::string> libraryList(const std::filesystem::path& folder);

// Writes the item's text, replacing any earlier one. A bad id fails with
// "bad library item id" before anything on disk is touched.
void librarySave(const std::filesystem::path& folder, std::string_view id, std::string_view json);

// Removes the item; one that is not there counts as removed.
void libraryDelete(const std::filesystem::path& folder, std::string_view id);

}  // namespace marzipod::host
