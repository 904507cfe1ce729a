#pragma once
// Playing the open game inside the editor: a copy of the game taken when
// play starts, run by the same player and page services as an exported
// page (made by the page's module, see played_game.hpp), with the overlay's states (paused, muted, ended, Teach me) and the
// problems the game's events report. Nothing here changes the document
// except a Teach-me answer, which adds one labelled undo step.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "played_game.hpp"
#include "teach_me.hpp"

namespace marzipod {

struct Editor;

struct PlaySession {
    std::int64_t run = 0;  // the ViewState's playCount when it started
    std::unique_ptr<PlayedGame> game;
    std::vector<std::string> errors;  // "Event {n}: {message}", in arrival order
    // Teach me reloads the events, whose fresh runner reports its problems
    // anew; the list still names each one once per level run.
    std::set<std::string, std::less<>> listedThisRun;
    bool paused = false, muted = false, teaching = false;
    std::optional<TeachQuestion> question;
    std::int64_t serial = 0;  // rises whenever anything the overlay shows changes
};

// ---- the run's life ----
// Starts the run the ViewState asks for, over a copy of the open game.
// Nothing when play was stopped meanwhile (pictures still decoding) or the
// run has already started; answers whether a session now runs.
bool beginPlaySession(Editor& editor, const MakePlayedGame& makeGame);
// Stops the loop and every sound and drops the session.
void endPlaySession(Editor& editor);
// The running session, or none; a session whose run was stopped ends here.
PlaySession* playSession(Editor& editor);
// Lists a problem under the stage, once a level run: the events' problems,
// and a fault of a whole tick (which fails again at every refresh).
void listProblem(PlaySession& session, const std::string& problem);

// ---- the overlay's controls ----
void pausePlay(Editor& editor);    // flips paused, suspending or resuming the music
void restartPlay(Editor& editor);  // the start level with fresh values; keeps the errors and Teach me
void mutePlay(Editor& editor);     // flips muting of the game's sound
void teachPlay(Editor& editor, bool on);  // a fresh watcher each time it is switched on
// The Teach-me question's answer: the ticked keys become one new event in
// the game and in the running copy; no key known ("Nothing should happen")
// leaves the pair alone for the rest of this watcher's life. Answers the
// new event's id, or none.
std::optional<std::string> answerTeachMe(Editor& editor, const std::vector<std::string>& keys);

// ---- the display ----
// One display refresh: ticks as many times as are due and draws into the
// session's command buffer (emptied first). Answers the session's serial, or
// -1 when no game plays.
double refreshPlay(Editor& editor, double timestamp);
// What the overlay shows, as JSON: texts, states, the level's name, the
// canvas size, the problems and the open question.
std::string playSessionJson(Editor& editor);

}  // namespace marzipod
