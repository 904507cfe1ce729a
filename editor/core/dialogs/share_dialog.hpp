#pragma once
// "Share your game": the game as one web page, played in the browser at once
// or saved as a file.

#include <cstddef>
#include <string>
#include <string_view>

#include "editor/core/editor.hpp"

namespace marzipod {

// Texts, in the order the dialog shows them.
inline constexpr std::string_view shareIntroBefore = "This makes";
inline constexpr std::string_view shareIntroBold = "one file";
inline constexpr std::string_view shareIntroAfter =
    "with your whole game inside. Open it in any web browser (Safari, Chrome\u2026) to play, or send it to a friend.";
inline constexpr std::string_view shareTitleLabel = "Game title";
inline constexpr std::string_view sharePlayButton = "Play in browser";
inline constexpr std::string_view shareSaveButton = "Save as a web page\u2026";

// The title field's first value: the game's name, or the file's name while
// the game still has the name every new game gets.
std::string defaultShareTitle(const DocumentStore& store);
// A title typed in the dialog becomes the game's name (one undo step
// "Rename game"), so the page's title and its start screen agree.
void nameGameForSharing(Editor& editor, std::string_view title);
// "File size: about {n} KB. …" (or "{n.n} MB" above 1024 KB).
std::string shareSizeHint(std::size_t pageBytes);

// The dialog for a title: {"texts": {...}, "defaultTitle", "sizeHint"}.
std::string shareDialogJson(const Editor& editor, const std::string* title);

// The page and the file name to save it under.
struct SharedPage {
    std::string html;
    std::string fileName;
};
SharedPage sharedPage(const Editor& editor, std::string_view title);
// After the host wrote the page: the dialog closes and the toast tells where.
void shareSucceeded(Editor& editor, std::string_view fileName);
// The host could not write it: the toast says why; the dialog stays.
void shareFailed(Editor& editor, std::string_view error);
// The browser would not open the page's tab: the toast offers saving it instead.
inline constexpr std::string_view sharePlayBlocked =
    "Your browser didn't open the game's tab (it may block pop-ups). Use “Save as a web page…” and open the file instead.";
void sharePlayFailed(Editor& editor);

}  // namespace marzipod
