/*
 * Turns save and open failures into a dialog. showFailure stores the file name, the raw reason and
 * any welcome or samples dialog it replaced as JSON fields in the editor's dialog state.
 * openFailure parses those fields back out, failureDialogJson builds the heading, plain words and
 * buttons the page shows, and coveredDialog tells the closing code which dialog to bring back. The
 * plain words come from a table scanned in order, matching on a case-insensitive substring of the
 * reason.
 */
#include "failure_dialog.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <rapidjson/document.h>

#include "editor/core/document/json_lookup.hpp"
#include "editor/core/document/document_lifecycle.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// One row a reason: the first row whose words appear in the reason (in any
// case) gives the plain words; the last row of each step catches the rest.
struct Explanation {
    FailedStep step;
    std::string_view found;  // "" matches every reason
    // The sentence shown to the user alongside the raw reason.
    std::string_view words;
};

// The first matching row for the step wins, so its order matters. For example, a save reason
// "EACCES: Permission denied" reaches the "permission denied" row before any later row is tried.
constexpr Explanation explanations[] = {
    {FailedStep::Save, "no space left", "The disk is full. Free some space, or save somewhere else."},
    {FailedStep::Save, "quota", "There is no room left for Marzipod there. Free some space, or save somewhere else."},
    {FailedStep::Save, "read-only file system", "This disk can only be read, not written to. Save somewhere else."},
    {FailedStep::Save, "is read-only", "The file is read-only, so Marzipod left it as it was. Save somewhere else."},
    {FailedStep::Save, "permission denied", "Marzipod isn't allowed to write there. Save somewhere else, for example in your Documents folder."},
    {FailedStep::Save, "not permitted", "Marzipod isn't allowed to write there. Save somewhere else, for example in your Documents folder."},
    {FailedStep::Save, "not allow", "Marzipod isn't allowed to write there. Save somewhere else, for example in your Documents folder."},
    {FailedStep::Save, "no such file or directory", "The folder isn't there any more. Save somewhere else."},
    {FailedStep::Save, unopenableSaveMessage, "Marzipod found a fault in this game and kept your file as it was. Undo your last change, then save again."},
    {FailedStep::Save, "", "Marzipod couldn't write the file. Try again, or save somewhere else."},
    {FailedStep::Open, "no such file or directory", "The file isn't there any more. It may have been moved, renamed or deleted."},
    {FailedStep::Open, "permission denied", "Marzipod isn't allowed to read this file."},
    {FailedStep::Open, "too big", "This file is too big to be a Marzipod game."},
    {FailedStep::Open, "utf-16", "This file is saved in a way Marzipod can't read. Save it again as UTF-8 in the program that made it."},
    {FailedStep::Open, "marzipod game", "This file isn't a Marzipod game, or part of it is damaged."},
    {FailedStep::Open, "damaged", "This file isn't a Marzipod game, or part of it is damaged."},
    {FailedStep::Open, "", "Marzipod couldn't read this file."},
};

// Each byte goes through unsigned char because std::tolower is undefined for negative char values,
// which UTF-8 bytes above 127 would otherwise be.
std::string lowered(std::string_view text) {
    std::string low(text);
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
    return low;
}

// A missing member, or one that is not a string, reads as empty text and never throws.
std::string textMember(const rapidjson::Value& object, std::string_view name) {
    const rapidjson::Value* value = findMember(object, name);
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : std::string();
}

// These kind names must match the ones openFailure checks for, or a failure dialog would not be
// recognised when it is read back.
std::string_view kindOf(FailedStep step) { return step == FailedStep::Save ? "saveFailed" : "openFailed"; }

struct Failure {
    FailedStep step = FailedStep::Save;
    std::string file, reason, covered;
};

// Returns nullopt unless the open dialog is one of the two failure kinds. If the stored fields
// fail to parse, the result still carries the step, with empty file, reason and covered texts.
std::optional<Failure> openFailure(const Editor& editor) {
    if (!editor.view.dialog) return std::nullopt;
    const std::string& kind = editor.view.dialog->kind;
    if (kind != "saveFailed" && kind != "openFailed") return std::nullopt;
    rapidjson::Document fields;
    fields.Parse(editor.view.dialog->fields.c_str());
    Failure failure;
    failure.step = kind == "saveFailed" ? FailedStep::Save : FailedStep::Open;
    if (!fields.HasParseError()) {
        failure.file = textMember(fields, "file");
        failure.reason = textMember(fields, "reason");
        failure.covered = textMember(fields, "covered");
    }
    return failure;
}

}  // namespace

// Both the reason and the row text are lowered, so "No Space Left on device" matches the "no space
// left" row.
std::string_view plainFailureWords(FailedStep step, std::string_view reason) {
    std::string low = lowered(reason);
    for (const Explanation& row : explanations)
        if (row.step == step && low.find(lowered(row.found)) != std::string::npos) return row.words;
    return {};  // not reached: each step ends with a row for every reason
}

// Only a welcome or samples dialog is remembered as covered; any other open dialog is replaced and
// not brought back when this one closes.
void showFailure(Editor& editor, FailedStep step, std::string_view fileName, std::string_view reason) {
    std::string covered;
    if (editor.view.dialog && (editor.view.dialog->kind == "welcome" || editor.view.dialog->kind == "samples"))
        covered = editor.view.dialog->kind;
    JsonOut out(false);
    out.beginObject();
    out.member("file", fileName);
    out.member("reason", reason);
    out.member("covered", covered);
    out.endObject();
    // The fields are kept as JSON text inside DialogState, which openFailure parses again whenever
    // it needs them.
    editor.view.dialog = DialogState{std::string(kindOf(step)), out.take()};
}

// Returns empty when no failure dialog is open or when the failure covered nothing, and
// closeDialog then simply closes.
std::string coveredDialog(const Editor& editor) {
    std::optional<Failure> failure = openFailure(editor);
    return failure ? failure->covered : std::string();
}

std::string failureDialogJson(const Editor& editor) {
    // With no failure dialog open, a default Failure is used (Save step, empty texts), which gives
    // "Couldn't save this game" and the save catch-all words.
    Failure failure = openFailure(editor).value_or(Failure{});
    bool saving = failure.step == FailedStep::Save;
    JsonOut out(false);
    out.beginObject();
    // For example, an open failure of the file "castle" gives the heading Couldn't open “castle”.
    std::string heading = failure.file.empty() ? (saving ? "Couldn't save this game" : "Couldn't open that file")
                          : std::string(saving ? "Couldn't save “" : "Couldn't open “") + failure.file + "”";
    out.member("heading", heading);
    out.member("words", plainFailureWords(failure.step, failure.reason));
    out.member("reason", failure.reason);
    // Only save failures offer a retry button; for open failures "retry" is null.
    out.key("retry");
    if (saving) out.string("Save somewhere else…");
    else out.null();
    out.member("close", "OK");
    out.endObject();
    return out.take();
}

}  // namespace marzipod
