/*
 * Moves the editor between documents: a new game, one opened from text, a sample, one recovered
 * from the automatic copy, and the steps after a save. showDocument is the shared step: it loads
 * the project into the store, clears the selection, goes to the first level's Frame tab and closes
 * any dialog. Text is read before showDocument runs, so a game that fails to read leaves the open
 * document as it was and shows a failure. Every text written for saving or for the automatic copy
 * is first read back by checkedText.
 */
#include "document_lifecycle.hpp"

#include <cctype>
#include <utility>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "editor/core/dialogs/failure_dialog.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/samples/sample_games.hpp"
#include "json_lookup.hpp"
#include "editor/core/tutorial/tutorial_engine.hpp"
#include "model/defaults.hpp"
#include "model/file_name_stem.hpp"
#include "model/game_file.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// Only `text` is lowered, so `ending` must be given in lower case: "Cat.MARZIPOD" ends with
// ".marzipod".
bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    std::string_view tail = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
    return true;
}

}  // namespace

// Drops folders and at most one ending: "C:\games\Cat.MARZIPOD" gives "Cat"; "b.json.marzipod"
// gives "b.json".
std::string titleFromFileName(std::string_view fileName) {
    std::size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    for (std::string_view ending : {std::string_view(".marzipod"), std::string_view(".json")})
        if (endsWithIgnoringCase(fileName, ending)) {
            fileName.remove_suffix(ending.size());
            break;
        }
    return std::string(fileName);
}

std::string pageTitle(const DocumentStore& store) {
    // A bullet marks unsaved changes: "• Untitled — Marzipod".
    return (dirty(store) ? "\u2022 " : "") + store.documentTitle + " \u2014 Marzipod";
}

// Needs a project with at least one level, since it selects frames.front().
void showDocument(Editor& editor, Project project, std::string title, std::optional<std::string> handle) {
    loadDocument(editor.store, std::move(project), std::move(title), std::move(handle));
    editor.view.selectedInstanceIds.clear();
    editor.view.selectedRowId.reset();
    selectFrame(editor.view, editor.store.project.frames.front().id, EditorTab::Frame);
    editor.view.dialog.reset();
}

void newGame(Editor& editor) { showDocument(editor, newProject(), "Untitled", std::nullopt); }

bool openGameFromText(Editor& editor, std::string_view text, std::string_view fileName,
                      std::optional<std::string> handle) {
    try {
        // Any exception from reading or showing turns into the failure dialog and false; reading
        // comes first, so a bad file leaves the open game untouched.
        GameForUse game = readGameForUse(text);
        showDocument(editor, std::move(game.project), titleFromFileName(fileName), std::move(handle));
        if (game.mendedIds) showToast(editor.view, mendedIdsMessage);
        return true;
    } catch (const std::exception& error) {
        openFailed(editor, error.what(), fileName);
    }
    return false;
}

bool openHandedGame(Editor& editor, std::string_view fileName, std::optional<std::string> handle) {
    // The handed text is taken out and the holder left empty, so each handed text is opened at
    // most once.
    const std::string text = std::exchange(editor.handedText, std::string());
    return openGameFromText(editor, text, fileName, std::move(handle));
}

bool openSample(Editor& editor, std::string_view sampleId) {
    const SampleGame* sample = sampleById(sampleId);
    // False for an unknown sample id, with the open game kept.
    if (!sample) return false;
    showDocument(editor, sample->build(), std::string(sample->name), std::nullopt);
    return true;
}

void startTutorial(Editor& editor) { beginTutorial(editor, zozerovoveTutorial()); }

// The empty string after the switch is what a value outside the three cases gets.
std::string_view questionText(Question question) {
    switch (question) {
        case Question::Discard: return "You have changes that are not saved. Throw them away?";
        case Question::Quit: return "You have changes that are not saved. Quit anyway?";
        case Question::Tutorial: return "Start the tutorial? Unsaved changes to this game will be lost.";
    }
    return "";
}

std::optional<std::string> questionBefore(const Editor& editor, Question question) {
    // No question when there is nothing unsaved, so the caller can go on at once.
    if (!dirty(editor.store)) return std::nullopt;
    return std::string(questionText(question));
}

void openFailed(Editor& editor, std::string_view error, std::string_view fileName) {
    showFailure(editor, FailedStep::Open, fileName, error);
}

namespace {

// Whatever state the editor is in, nothing is written that would not open
// again: the text goes through the reader first (cheap next to writing it).
std::string checkedText(std::string text) {
    // A text the reader rejects becomes an EditError joining unopenableSaveMessage with the
    // reader's message; a good text is returned unchanged.
    try {
        readGame(text);
    } catch (const std::exception& problem) {
        throw EditError(std::string(unopenableSaveMessage) + " (" + problem.what() + ")");
    }
    return text;
}

}  // namespace

std::string saveText(const Editor& editor) { return checkedText(writeGame(editor.store.project)); }

std::string suggestedFileName(const Editor& editor) {
    // A game never saved is offered under its own name.
    const DocumentStore& store = editor.store;
    // A game counts as never saved when it has no handle and its title is still "Untitled"; it is
    // then offered under a stem of the project's name.
    bool neverSaved = !store.documentHandle && store.documentTitle == "Untitled";
    return neverSaved ? fileNameStem(store.project.name) + ".marzipod" : store.documentTitle + ".marzipod";
}

void saveSucceeded(Editor& editor, std::string_view fileName, std::optional<std::string> handle) {
    // The title now comes from the saved file's name, handle and all, so the page title follows
    // what was saved.
    markSaved(editor.store, titleFromFileName(fileName), std::move(handle));
    showToast(editor.view, "Saved!");
}

void saveFailed(Editor& editor, std::string_view error) {
    // The failure names the file the save would have suggested.
    showFailure(editor, FailedStep::Save, suggestedFileName(editor), error);
}

std::optional<std::string> autosaveText(const Editor& editor, double atMilliseconds) {
    // Null when there is nothing unsaved; otherwise {name, at, project}, with the game written
    // compactly and inserted as raw JSON.
    if (!dirty(editor.store)) return std::nullopt;
    JsonOut out(false);
    out.beginObject();
    out.member("name", editor.store.documentTitle);
    out.member("at", atMilliseconds);
    out.key("project");
    out.raw(checkedText(writeGame(editor.store.project, GameTextLayout::Compact)));
    out.endObject();
    return out.take();
}

std::optional<AutosaveInfo> peekAutosave(std::string_view storedText) {
    rapidjson::Document document;
    // Name and time are each read only when present and of the right kind; otherwise AutosaveInfo
    // keeps its defaults.
    document.Parse<rapidjson::kParseFullPrecisionFlag>(storedText.data(), storedText.size());
    if (document.HasParseError() || !document.IsObject()) return std::nullopt;
    AutosaveInfo info;
    if (const auto* name = findMember(document, "name"); name && name->IsString())
        info.name.assign(name->GetString(), name->GetStringLength());
    if (const auto* at = findMember(document, "at"); at && at->IsNumber()) info.at = at->GetDouble();
    return info;
}

// Parse, take the "project" member, write it back to text and read it as a game file; any
// exception shows a toast, returns false and keeps the open game.
bool recoverAutosave(Editor& editor, std::string_view storedText, std::optional<std::string> handle) {
    try {
        rapidjson::Document document;
        document.Parse<rapidjson::kParseFullPrecisionFlag>(storedText.data(), storedText.size());
        if (document.HasParseError() || !document.IsObject())
            throw std::runtime_error("the automatic copy is not valid JSON.");
        const rapidjson::Value* project = findMember(document, "project");
        if (!project) throw std::runtime_error("the automatic copy holds no game.");
        // Back to text and through the game file reader: a damaged copy is
        // refused just as a damaged file would be.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        project->Accept(writer);
        Project recovered = readGame(std::string_view(buffer.GetString(), buffer.GetSize()));
        // The text was parsed above, so peekAutosave succeeds here; a missing name leaves the
        // default name as the title.
        std::string name = peekAutosave(storedText).value_or(AutosaveInfo{}).name;
        showDocument(editor, std::move(recovered), name, std::move(handle));
        // An empty step makes the game count as unsaved, with undo going back to the same content.
        applyEdit(editor.store, "Recover", [](Project&) {});
        return true;
    } catch (const std::exception& error) {
        showToast(editor.view, "Couldn't recover: " + std::string(error.what()));
        return false;
    }
}

void safetyCopyFailed(Editor& editor) {
    // Warns only once, while safetyCopyWarned stays set in the store.
    if (editor.store.safetyCopyWarned) return;
    editor.store.safetyCopyWarned = true;
    showToast(editor.view, std::string(safetyCopyMessage));
}

std::string unsavedQuestionJson(const Editor& editor) {
    JsonOut out(false);
    out.beginObject();
    // The question quotes the game's title in curly quotes; the three button labels go with it.
    out.member("question", "“" + editor.store.documentTitle + "” has changes that are not saved. Save them before you quit?");
    out.member("save", "Save");
    out.member("discard", "Don't save");
    out.member("cancel", "Cancel");
    out.endObject();
    return out.take();
}

}  // namespace marzipod
