#pragma once
// The running tutorial: which step, whether it is done, and the progress
// watcher that notices the user's work after every change, chimes, moves on
// by itself and sends the user back when earlier work was undone. Timers
// live in the page: the engine answers "advance after N ms" with a serial,
// and the page hands the serial back when the time is up.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "tutorial_steps.hpp"

namespace marzipod {

struct Editor;

struct PendingAdvance {
    std::int64_t serial = 0;
    std::int64_t delayMs = 0;
};

struct TutorialState {
    const Tutorial* tutorial = nullptr;
    std::size_t index = 0;
    bool done = false;
    ViewSnapshot atStart;                  // taken when the step started
    std::optional<PendingAdvance> pending;  // the one advance timer
    std::int64_t serials = 0;              // the last serial handed out
    std::int64_t chimes = 0;               // rises with every finished step
    std::string watched;                   // what the watcher last looked at
};

inline constexpr std::int64_t advanceAfterDoneMs = 1400;
inline constexpr std::int64_t advanceAfterPlayMs = 900;
inline constexpr std::string_view undoneToast = "Looks like that got undone. Let's do this step again.";

ViewSnapshot takeSnapshot(const Editor& editor);

// Loads the tutorial's starting game as a new document and goes to step 1.
void beginTutorial(Editor& editor, const Tutorial& tutorial);
void stopTutorial(Editor& editor);
bool tutorialRunning(const Editor& editor);
const TutorialStep* currentStep(const Editor& editor);

// Index clamped to the steps; shows the step's tab.
void goToStep(Editor& editor, std::size_t index);
// Next on the last step finishes the tutorial.
void tutorialNext(Editor& editor);
void tutorialBack(Editor& editor);
// Runs the step's change as one undo step "Tutorial: {title}" and selects
// what it gives back. False when the step has nothing to do.
bool tutorialDoIt(Editor& editor);
// The page's timer ran out: moves on when the serial is still the pending
// one and the step is still done.
bool tutorialAdvance(Editor& editor, std::int64_t serial);

// The progress watcher, run after every command: does its work only when the
// game, the tab, the runs, the selection, the unsaved flag or the play state
// changed since it last looked.
void watchTutorial(Editor& editor);
// The watcher's work, unconditionally.
void checkTutorialProgress(Editor& editor);

// The panel and spotlight for the page: {"running": false} or {"running":
// true, "heading", "index", "count", "done", "progress", "title", "text":
// [{text, bold}], "hint", "canBack", "doIt", "next", "nextEnabled",
// "nice", "anchor", "pending": {serial, delayMs} or null, "chimes", "texts"}.
std::string tutorialViewJson(const Editor& editor);

}  // namespace marzipod
