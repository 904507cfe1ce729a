#pragma once
// The life of the open game as a document: new, opened from a file's text,
// saved, kept as an automatic copy and brought back. The page runs the
// dialogs and the host's file operations, and calls these with the outcome.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/core/editor.hpp"

namespace marzipod {

// Titles
// A file's name without a final ".marzipod" or ".json" (any case) and without its folder.
std::string titleFromFileName(std::string_view fileName);
// "• {title} — Marzipod" with unsaved changes, else "{title} — Marzipod".
std::string pageTitle(const DocumentStore& store);

// Loading: every way of opening a game ends here. Starts a new history, clears
// the selection, shows the first level in the level editor, closes any dialog.
void showDocument(Editor& editor, Project project, std::string title, std::optional<std::string> handle);
// A new game titled "Untitled" (after the page has asked about unsaved changes).
void newGame(Editor& editor);
// Reads a file's text; on failure the failure dialog says why and the open game stays.
bool openGameFromText(Editor& editor, std::string_view text, std::string_view fileName,
                      std::optional<std::string> handle);
// The same for the text the page wrote into `editor.handedText` (a big game
// crosses into the module once, as bytes, not inside a command's JSON); the
// text is let go of afterwards, opened or not.
bool openHandedGame(Editor& editor, std::string_view fileName, std::optional<std::string> handle);
// The host could not read the file (named when the page knows it): the
// failure dialog says so.
void openFailed(Editor& editor, std::string_view error, std::string_view fileName = {});

// Opens a sample game, built afresh, titled with its name; false for an unknown id.
bool openSample(Editor& editor, std::string_view sampleId);

// Starts the Zozerovove tutorial from its first step with its starting game
// (after the page asked about unsaved work).
void startTutorial(Editor& editor);

// Questions asked before unsaved work could be lost; each is asked only
// while there are unsaved changes.
enum class Question { Discard, Quit, Tutorial };
std::string_view questionText(Question question);
std::optional<std::string> questionBefore(const Editor& editor, Question question);

// Saving
// The game file's text; throws EditError with unopenableSaveMessage (and the
// reader's words) when the reader would refuse it, so a broken game is never
// written over a good file or kept as the automatic copy.
std::string saveText(const Editor& editor);
// (shown as "Couldn't save: {message} ({the reader's words})")
inline constexpr std::string_view unopenableSaveMessage =
    "this game would not open again, so nothing was written and the file is as it was";
std::string suggestedFileName(const Editor& editor);  // "{title}.marzipod"
void saveSucceeded(Editor& editor, std::string_view fileName, std::optional<std::string> handle);
// The failure dialog, naming the file and offering "Save somewhere else…".
void saveFailed(Editor& editor, std::string_view error);

// The automatic copy, kept by the page under "marzipod.autosave"
inline constexpr const char* autosaveKey = "marzipod.autosave";
// The copy's text, written only when there are unsaved changes (and, as
// saveText, only a text that opens again).
std::optional<std::string> autosaveText(const Editor& editor, double atMilliseconds);
struct AutosaveInfo {
    std::string name;
    double at = 0;
};
// The name and time of a stored copy; none when the text is not JSON.
std::optional<AutosaveInfo> peekAutosave(std::string_view storedText);
// Loads a stored copy (checked like a file) as an unsaved game with the undo
// step "Recover", saved back to `handle` (where the work was saved before);
// on failure the toast says "Couldn't recover: {error}".
bool recoverAutosave(Editor& editor, std::string_view storedText, std::optional<std::string> handle = std::nullopt);
// Quitting with unsaved changes: the question and its three answers, as
// {"question", "save", "discard", "cancel"}; Save saves, then quits.
std::string unsavedQuestionJson(const Editor& editor);

// The page could not keep the automatic copy: the toast says so, once a game.
inline constexpr std::string_view safetyCopyMessage = "Marzipod can't keep a safety copy of this game: save it now.";
void safetyCopyFailed(Editor& editor);

}  // namespace marzipod
