/*
 * Runs a copy of the open game inside the editor and keeps the overlay's state for it.
 * beginPlaySession() builds the game through the given factory and wires its reports into the
 * session. playSession() ends a session once its run is no longer the one asked for, and every
 * control goes through it first. Each change the overlay can show raises the session's serial,
 * which refreshPlay() answers so the page can tell when to ask for playSessionJson() again. When
 * Teach me asks a question, the game is held until an answer comes.
 */
#include "play_session.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "editor/core/editor.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// The overlay's texts, one row each, as the page names them.
struct PlayText {
    std::string_view name;
    std::string_view text;
};
// Sent as the "texts" object on every playSessionJson() answer; the last four rows use the
// Teach-me texts.
constexpr PlayText playTexts[] = {
    {"overlay", "Playing the game"},
    {"playing", "Playing: "},
    {"hint", "Press Esc to stop"},
    {"touchHint", "Tap Stop when you are done"},
    {"teach", "\xF0\x9F\x8E\x93 Teach me"},
    {"teachTip", "When two things touch and no event says what happens, the game stops and asks you"},
    {"pause", "\xE2\x9D\x9A\xE2\x9D\x9A Pause"},
    {"carryOn", "\xE2\x96\xB6 Carry on"},
    {"restart", "Restart"},
    {"stop", "\xE2\x96\xA0 Stop"},
    {"paused", "Paused"},
    {"end", "The End"},
    {"playAgain", "Play again"},
    {"teachPanel", "Teach me"},
    {"teachPrompt", teachPrompt},
    {"teachMakeIt", teachMakeIt},
    {"teachNothing", teachNothing},
    {"teachHint", teachHint},
};

// While Teach me asks, the game waits: no ticks and no music.
void hold(PlaySession& session) {
    // The loop pauses before the sound is suspended, and carryOn() undoes these in the reverse
    // order.
    session.game->player().pause();
    session.game->suspendSound(true);
}
void carryOn(PlaySession& session) {
    session.game->suspendSound(false);
    session.game->player().start();
}

void openQuestion(PlaySession& session, const std::string& a, const std::string& b) {
    const Player& player = session.game->player();
    // The question records the id of the level being played, so the answer can add its event to
    // that level.
    session.question = teachQuestion(player.project, a, b, player.project.frames[player.frameIndex()].id);
    session.serial += 1;
    hold(session);
}

void watchTouches(PlaySession& session) {
    // The callback keeps a raw pointer to the session, which stays valid only while editor.playing
    // holds the session.
    PlaySession* s = &session;
    const Project& game = session.game->player().project;
    session.game->player().teach([s](const std::string& a, const std::string& b) { openQuestion(*s, a, b); },
                                 playerFamily(game));
}

}  // namespace

void listProblem(PlaySession& session, const std::string& problem) {
    // emplace reports false for a problem already listed in this level run, so a repeat is dropped
    // without raising the serial.
    if (!session.listedThisRun.emplace(problem).second) return;
    session.errors.push_back(problem);
    session.serial += 1;
}

PlaySession* playSession(Editor& editor) {
    // A cleared request, or a playCount that has moved on because play was started again, ends the
    // old session here.
    if (editor.playing && (!editor.view.play || editor.playing->run != editor.view.playCount)) endPlaySession(editor);
    return editor.playing.get();
}

bool beginPlaySession(Editor& editor, const MakePlayedGame& makeGame) {
    if (!editor.view.play) return false;
    // A session for this run already exists, so nothing starts.
    if (playSession(editor)) return false;
    auto session = std::make_shared<PlaySession>();
    session->run = editor.view.playCount;
    const auto start = editor.view.play->startFrame;
    // The problems are listed and the end is shown by the overlay, not by the
    // page's console and overlay.
    PlaySession* s = session.get();
    PlayReports reports;
    reports.problem = [s](const std::string& problem) { listProblem(*s, problem); };
    // The end is only signalled by a serial change; the overlay reads "ended" from the player.
    reports.ended = [s] { s->serial += 1; };
    reports.levelChanged = [s] {
        // A new level starts a fresh run, so problems already listed may be listed again.
        s->listedThisRun.clear();
        s->serial += 1;
    };
    // A negative startFrame starts at level 0.
    session->game = makeGame(editor.store.project, start > 0 ? static_cast<std::size_t>(start) : 0, std::move(reports));
    session->game->play();
    editor.playing = std::move(session);
    return true;
}

void endPlaySession(Editor& editor) {
    if (!editor.playing) return;
    // The player is stopped before the session and its game are dropped.
    if (editor.playing->game) editor.playing->game->player().stop();
    editor.playing.reset();
}

void pausePlay(Editor& editor) {
    PlaySession* session = playSession(editor);
    if (!session) return;
    session->paused = !session->paused;
    session->serial += 1;
    // A question already holds the game, and answerTeachMe() carries on only if the game is not
    // paused by then.
    if (session->question) return;  // already held; the answer decides whether to carry on
    if (session->paused) hold(*session);
    else carryOn(*session);
}

void restartPlay(Editor& editor) {
    PlaySession* session = playSession(editor);
    if (!session) return;
    // Sound is suspended only while the game is held, so it is resumed here before play() starts
    // the game again.
    if (session->paused || session->question) session->game->suspendSound(false);
    session->paused = false;
    session->question.reset();
    session->serial += 1;
    session->game->play();
}

void mutePlay(Editor& editor) {
    PlaySession* session = playSession(editor);
    if (!session) return;
    session->muted = !session->muted;
    session->game->muteSound(session->muted);
    session->serial += 1;
}

void teachPlay(Editor& editor, bool on) {
    PlaySession* session = playSession(editor);
    if (!session) return;
    session->teaching = on;
    session->serial += 1;
    if (on) watchTouches(*session);
    else session->game->player().teach(nullptr);
}

std::optional<std::string> answerTeachMe(Editor& editor, const std::vector<std::string>& keys) {
    PlaySession* session = playSession(editor);
    if (!session || !session->question) return std::nullopt;
    // The question is copied because it is reset below, before the function returns.
    const TeachQuestion question = *session->question;
    Player& player = session->game->player();
    std::optional<std::string> added;
    // teachEvent() works on the editor's store, which holds the document, while the loop below
    // adds the same row to the running copy.
    if (std::optional<EventRow> row = teachEvent(editor.store, question, keys)) {
        // The running copy obeys the new rule from the next tick on.
        for (Frame& frame : player.project.frames)
            if (frame.id == question.frameId) frame.events.push_back(*row);
        player.reloadEvents();
        added = row->id;
    } else {
        // No event to add, so the player ignores this pair of touching things from now on.
        player.ignoreTouch(question.a, question.b);
    }
    session->question.reset();
    session->serial += 1;
    // A pause the user asked for outlasts the answer.
    if (!session->paused) carryOn(*session);
    return added;
}

double refreshPlay(Editor& editor, double timestamp) {
    PlaySession* session = playSession(editor);
    // -1 tells the page that no game is playing.
    if (!session) return -1;
    session->game->refresh(timestamp);
    return static_cast<double>(session->serial);
}

std::string playSessionJson(Editor& editor) {
    PlaySession* session = playSession(editor);
    JsonOut out(false);
    out.beginObject();
    out.key("texts");
    out.beginObject();
    for (const PlayText& row : playTexts) out.member(row.name, row.text);
    out.endObject();
    out.member("playing", session != nullptr);
    // While the pictures decode, the bar already names the level asked for.
    const std::vector<Frame>& levels = editor.store.project.frames;
    if (!session && editor.view.play && !levels.empty()) {
        // The clamp keeps the index inside the levels; the check above makes sure there is at
        // least one level.
        const auto start = std::clamp<std::int64_t>(editor.view.play->startFrame, 0, static_cast<std::int64_t>(levels.size()) - 1);
        out.member("level", levels[static_cast<std::size_t>(start)].name);
    }
    if (session) {
        PlayedGame& game = *session->game;
        const Player& player = game.player();
        out.member("serial", static_cast<double>(session->serial));
        // Once the game runs, the level shown is the one the player is on, which can change after
        // the start.
        out.member("level", player.project.frames[player.frameIndex()].name);
        out.member("width", static_cast<double>(game.screen().width));
        out.member("height", static_cast<double>(game.screen().height));
        out.member("paused", session->paused);
        out.member("muted", session->muted);
        out.member("teaching", session->teaching);
        out.member("ended", player.ended);
        const PlayButton sound = game.soundButton(session->muted);
        out.member("soundLabel", sound.label);
        out.member("soundSymbol", sound.symbol);
        out.key("errors");
        out.beginArray();
        for (const std::string& error : session->errors) {
            out.element();
            out.string(error);
        }
        out.endArray();
        out.key("question");
        if (!session->question) {
            // With no open question, "question" is null.
            out.null();
        } else {
            out.beginObject();
            out.member("a", session->question->a);
            out.member("b", session->question->b);
            out.member("heading", teachHeading(player.project, *session->question));
            out.key("answers");
            out.beginArray();
            for (const TeachOffer& offer : teachOffers(player.project, *session->question)) {
                out.element();
                out.beginObject();
                out.member("key", offer.key);
                out.member("label", offer.label);
                out.endObject();
            }
            out.endArray();
            out.endObject();
        }
    }
    out.endObject();
    return out.take();
}

}  // namespace marzipod
