/*
 * Bridge handlers for playing in the editor. Each one reads its named arguments, calls the
 * matching play-session function, and answers the overlay's JSON, another answer turned to JSON,
 * or noResult().
 */
#include "play_commands.hpp"

#include "play_session.hpp"
#include "played_game.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/editor.hpp"

namespace marzipod {

std::string startPlayCommand(Editor& editor, const CommandArgs& args) {
    // With no startFrame argument, play starts at the first level.
    return toJson(startPlay(editor.view, args.optionalInteger("startFrame").value_or(0)));
}

std::string stopPlayCommand(Editor& editor, const CommandArgs&) {
    // This only drops the play request; the next playSession() call sees no request and ends the
    // running session.
    editor.view.play.reset();
    return noResult();
}

std::string playSessionCommand(Editor& editor, const CommandArgs&) {
    return playSessionJson(editor);
}

std::string pausePlayCommand(Editor& editor, const CommandArgs&) {
    pausePlay(editor);
    return playSessionJson(editor);
}

std::string restartPlayCommand(Editor& editor, const CommandArgs&) {
    restartPlay(editor);
    return playSessionJson(editor);
}

std::string mutePlayCommand(Editor& editor, const CommandArgs&) {
    mutePlay(editor);
    return playSessionJson(editor);
}

std::string teachPlayCommand(Editor& editor, const CommandArgs& args) {
    teachPlay(editor, args.flag("on"));
    return playSessionJson(editor);
}

std::string answerTeachMeCommand(Editor& editor, const CommandArgs& args) {
    // Answers the new event's id, or none when no event was added or no question was open.
    return toJson(answerTeachMe(editor, args.texts("answers")));
}

std::string endPlayCommand(Editor& editor, const CommandArgs&) {
    endPlaySession(editor);
    return noResult();
}

}  // namespace marzipod
