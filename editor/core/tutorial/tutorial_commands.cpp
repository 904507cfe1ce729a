/*
 * Each tutorial command calls one tutorial engine function for the editor. It answers with
 * noResult when the function gives nothing back, or with the JSON form of what it returns.
 */
#include "tutorial_commands.hpp"

#include "tutorial_engine.hpp"
#include "tutorial_steps.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/editor.hpp"

namespace marzipod {

std::string startTutorialCommand(Editor& editor, const CommandArgs&) {
    startTutorial(editor);
    return noResult();
}

std::string tutorialViewCommand(Editor& editor, const CommandArgs&) {
    return tutorialViewJson(editor);
}

std::string tutorialNextCommand(Editor& editor, const CommandArgs&) {
    tutorialNext(editor);
    return noResult();
}

std::string tutorialBackCommand(Editor& editor, const CommandArgs&) {
    tutorialBack(editor);
    return noResult();
}

std::string tutorialDoItCommand(Editor& editor, const CommandArgs&) {
    return toJson(tutorialDoIt(editor));
}

std::string tutorialAdvanceCommand(Editor& editor, const CommandArgs& args) {
    // The serial is passed through so the engine can ignore a stale timer, which answers false.
    return toJson(tutorialAdvance(editor, args.integer("serial")));
}

std::string stopTutorialCommand(Editor& editor, const CommandArgs&) {
    stopTutorial(editor);
    return noResult();
}

}  // namespace marzipod
