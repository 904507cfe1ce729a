/*
 * Backs the share dialog: it chooses the title field's first value, turns a typed title into the
 * game's name as one undoable edit, builds the page and its file name, and reports the host's
 * result as toasts. shareDialogJson builds the whole page just to measure it for the size hint.
 */
#include "share_dialog.hpp"

#include <cstdio>

#include "export/page_builder.hpp"
#include "editor/core/properties/property_parsers.hpp"
#include "model/json_out.hpp"

namespace marzipod {

std::string defaultShareTitle(const DocumentStore& store) {
    // "My Game" counts as the new-game name only once the document has a real title; an unsaved
    // "Untitled" document keeps the project's name.
    bool stillNewName = store.project.name == "My Game" && store.documentTitle != "Untitled";
    return stillNewName ? store.documentTitle : store.project.name;
}

void nameGameForSharing(Editor& editor, std::string_view title) {
    std::string name = trimmedText(title);
    // A blank or unchanged title makes no edit, so no empty "Rename game" undo step is recorded.
    if (name.empty() || name == editor.store.project.name) return;
    applyEdit(editor.store, "Rename game", [&](Project& project) { project.name = name; });
}

std::string shareSizeHint(std::size_t pageBytes) {
    // Rounds up to whole kilobytes, so 1025 bytes becomes 2 KB. Exactly 1024 KB still prints "1024
    // KB"; 1536 KB prints "1.5 MB".
    std::size_t kilobytes = (pageBytes + 1023) / 1024;
    char size[32];
    if (kilobytes > 1024) std::snprintf(size, sizeof size, "%.1f MB", static_cast<double>(kilobytes) / 1024.0);
    else std::snprintf(size, sizeof size, "%zu KB", kilobytes);
    return std::string("File size: about ") + size + ". Players use the keyboard and mouse just like when you press ▶ Play level.";
}

SharedPage sharedPage(const Editor& editor, std::string_view title) {
    return {buildPage(editor.store.project, editor.playerScript, title), exportFileName(title)};
}

void shareSucceeded(Editor& editor, std::string_view fileName) {
    editor.view.dialog.reset();
    showToast(editor.view, "Saved " + std::string(fileName) + ". Double-click it to play!");
}

void shareFailed(Editor& editor, std::string_view error) {
    showToast(editor.view, "Couldn't save: " + std::string(error));
}

void sharePlayFailed(Editor& editor) { showToast(editor.view, std::string(sharePlayBlocked)); }

std::string shareDialogJson(const Editor& editor, const std::string* title) {
    std::string chosen = title ? *title : defaultShareTitle(editor.store);
    JsonOut out(false);
    out.beginObject();
    out.key("texts");
    out.beginObject();
    out.member("introBefore", shareIntroBefore);
    out.member("introBold", shareIntroBold);
    out.member("introAfter", shareIntroAfter);
    out.member("titleLabel", shareTitleLabel);
    out.member("play", sharePlayButton);
    out.member("save", shareSaveButton);
    out.endObject();
    out.member("defaultTitle", defaultShareTitle(editor.store));
    // The size is measured for the chosen title, while defaultTitle is always the store's default,
    // whatever title was passed.
    out.member("sizeHint", shareSizeHint(sharedPage(editor, chosen).html.size()));
    out.endObject();
    return out.take();
}

}  // namespace marzipod
