/*
 * Connects the bridge's Game tab and Sounds commands to the storyboard and sounds-section
 * functions. Each command reads its arguments by name from CommandArgs, calls one function, and
 * wraps the result with toJson, so a missing or mistyped argument or an EditError surfaces as the
 * bridge's error answer. Optional flags default to false. An optional MIME type defaults to empty
 * text, so the sound's type is then decided by the file name's ending.
 */
#include "storyboard_commands.hpp"

#include "sounds_section.hpp"
#include "storyboard.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/editor.hpp"
#include "editor/core/edits/command_edit.hpp"

namespace marzipod {

std::string storyboardCommand(Editor& editor, const CommandArgs&) {
    return storyboardJson(editor);
}

std::string storyboardAddLevelCommand(Editor& editor, const CommandArgs& args) {
    // A missing firstPerson flag adds a 2D level, labelled "Add frame".
    return toJson(addLevelFromStoryboard(editor, args.optionalFlag("firstPerson").value_or(false)));
}

std::string moveCardCommand(Editor& editor, const CommandArgs& args) {
    return toJson(moveCard(editor, args.text("frameId"), args.integer("step")));
}

std::string duplicateCardCommand(Editor& editor, const CommandArgs& args) {
    return toJson(duplicateCard(editor, args.text("frameId")));
}

std::string deleteCardQuestionCommand(Editor& editor, const CommandArgs& args) {
    return toJson(deleteCardQuestion(editor, args.text("frameId")));
}

std::string deleteCardCommand(Editor& editor, const CommandArgs& args) {
    return toJson(deleteCard(editor, args.text("frameId")));
}

std::string dropCardCommand(Editor& editor, const CommandArgs& args) {
    return toJson(dropCard(editor, args.integer("from"), args.integer("to"), args.optionalFlag("copy").value_or(false)));
}

std::string soundsSectionCommand(Editor& editor, const CommandArgs&) {
    return soundsSectionJson(editor);
}

std::string soundFileProblemCommand(Editor& editor, const CommandArgs& args) {
    // Runs before the page reads the file, using only the declared type, the name and the size in
    // bytes.
    auto problem = soundFileProblem(args.optionalText("type").value_or(""), args.text("fileName"), args.integer("size"));
    // A problem is both shown as a toast and returned. A file that passes answers null and leaves
    // the toast alone.
    if (problem) showToast(editor.view, *problem);
    return toJson(problem);
}

std::string importSoundCommand(Editor& editor, const CommandArgs& args) {
    // importSound sets the toast itself when it refuses a file, so this command only passes its
    // answer on: the new sound's id, or null.
    return toJson(importSound(editor, args.text("fileName"), args.optionalText("type").value_or(""), args.text("data")));
}

std::string deleteSoundCommand(Editor& editor, const CommandArgs& args) {
    // deleteSound only changes the project. The shared edit helper supplies the "Delete sound"
    // label and the answer, and args is read inside the lambda.
    return edit(editor, args, "Delete sound", [&](Project& p) { deleteSound(p, args.text("soundId")); });
}

}  // namespace marzipod
