/*
 * Drives a running tutorial held in editor.tutorial. beginTutorial loads the starter game and
 * enters step 0, and goToStep and the Next, Back and Do-it commands move between steps.
 * watchTutorial runs after commands and compares a cheap fingerprint of the editor with the last
 * one; only on a difference does it call checkTutorialProgress, which first rechecks earlier
 * game-reading steps and then judges the current one. Advance timers are only described here:
 * startTimer hands out a fresh serial, and tutorialAdvance accepts only that serial while the step
 * is still done. tutorialViewJson renders the state for the page.
 */
#include "tutorial_engine.hpp"

#include <algorithm>

#include "editor/core/document/document_lifecycle.hpp"
#include "editor/core/editor.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// Null when no tutorial is running; every public function below returns early on null, which makes
// them no-ops after stopTutorial.
TutorialState* state(Editor& editor) { return editor.tutorial.get(); }

bool playing(const Editor& editor) { return editor.view.play.has_value(); }

// True on the final step, e.g. index 29 of 30 steps; also true for a tutorial with no steps.
bool lastStep(const TutorialState& tutorial) { return tutorial.index + 1 >= tutorial.tutorial->steps.size(); }

void startTimer(TutorialState& tutorial, std::int64_t delayMs) {
    // Pre-increments, so serials start at 1 and never repeat within a run; replacing pending means
    // any serial the page still holds from an earlier timer no longer matches in tutorialAdvance.
    tutorial.pending = PendingAdvance{++tutorial.serials, delayMs};
}

std::string watchedNow(const Editor& editor) {
    // Fingerprint of everything a check can read: change count, tab, play count, unsaved flag,
    // play state and selected ids. With 5 changes, 2 runs, unsaved, not playing and instance a
    // selected, it reads "5|<tab name>|2|d|s|a". Any difference makes watchTutorial run the
    // checks.
    std::string out = std::to_string(editor.store.changeCount) + '|' + tabName(editor.view.tab) + '|' +
                      std::to_string(editor.view.playCount) + '|' + (dirty(editor.store) ? "d" : "c") + '|' +
                      (playing(editor) ? "p" : "s");
    for (const std::string& id : editor.view.selectedInstanceIds) out += '|' + id;
    return out;
}

// "**bold**" marks split into runs.
void writeRuns(JsonOut& out, std::string_view text) {
    out.beginArray();
    bool bold = false;
    // "Press **Next** now" gives the runs "Press " plain, "Next" bold and " now" plain, because
    // each "**" flips bold. Empty parts, such as text before a leading mark, are dropped, and an
    // unpaired mark leaves the rest bold.
    while (!text.empty()) {
        std::size_t mark = text.find("**");
        std::string_view part = text.substr(0, mark);
        if (!part.empty()) {
            out.element();
            out.beginObject();
            out.member("text", part);
            out.member("bold", bold);
            out.endObject();
        }
        if (mark == std::string_view::npos) break;
        text.remove_prefix(mark + 2);
        bold = !bold;
    }
    out.endArray();
}

}  // namespace

// Records the tab, play count and unsaved flag, plus the distinct type ids of the selected
// instances found in the current frame, in order of first appearance. Ids missing from that frame
// are skipped, so selecting two bricks and a ball yields brick, ball.
ViewSnapshot takeSnapshot(const Editor& editor) {
    ViewSnapshot snapshot{editor.view.tab, editor.view.playCount, {}, dirty(editor.store)};
    const Project& project = editor.store.project;
    const Frame& level = project.frames[currentFrameIndex(editor.view, project)];
    for (const std::string& id : editor.view.selectedInstanceIds) {
        auto found = std::find_if(level.instances.begin(), level.instances.end(),
                                  [&](const Instance& instance) { return instance.id == id; });
        if (found == level.instances.end()) continue;
        if (std::find(snapshot.selectedTypes.begin(), snapshot.selectedTypes.end(), found->typeId) ==
            snapshot.selectedTypes.end())
            snapshot.selectedTypes.push_back(found->typeId);
    }
    return snapshot;
}

// The starter is shown first, so the snapshot from goToStep(0) describes the fresh game. The
// fingerprint is stored after goToStep, so a tab change made by step 0 is not seen as progress.
// The state keeps only a pointer to `tutorial`, which must outlive the run.
void beginTutorial(Editor& editor, const Tutorial& tutorial) {
    Project game = tutorial.starter();
    std::string title = game.name;
    showDocument(editor, std::move(game), std::move(title), std::nullopt);
    editor.tutorial = std::make_shared<TutorialState>();
    editor.tutorial->tutorial = &tutorial;
    goToStep(editor, 0);
    editor.tutorial->watched = watchedNow(editor);
}

void stopTutorial(Editor& editor) { editor.tutorial.reset(); }

// Both the state and its tutorial pointer must be set.
bool tutorialRunning(const Editor& editor) { return editor.tutorial && editor.tutorial->tutorial; }

const TutorialStep* currentStep(const Editor& editor) {
    if (!tutorialRunning(editor)) return nullptr;
    const TutorialState& tutorial = *editor.tutorial;
    if (tutorial.index >= tutorial.tutorial->steps.size()) return nullptr;
    return &tutorial.tutorial->steps[tutorial.index];
}

void goToStep(Editor& editor, std::size_t index) {
    TutorialState* tutorial = state(editor);
    if (!tutorial) return;
    // The pending timer is dropped first, so a serial handed out on the old step can never advance
    // the new one.
    tutorial->pending.reset();
    // Clamped: goToStep(99) on a 30-step tutorial lands on index 29.
    tutorial->index = std::min(index, tutorial->tutorial->steps.size() - 1);
    tutorial->done = false;
    const TutorialStep& step = tutorial->tutorial->steps[tutorial->index];
    if (step.tab) editor.view.tab = *step.tab;
    // Baseline for relative checks: ran compares the play count with this, so runs made before the
    // step began don't count.
    tutorial->atStart = takeSnapshot(editor);
}

void tutorialNext(Editor& editor) {
    TutorialState* tutorial = state(editor);
    if (!tutorial) return;
    // Next on the last step ends the tutorial instead of moving.
    if (lastStep(*tutorial)) stopTutorial(editor);
    else goToStep(editor, tutorial->index + 1);
}

void tutorialBack(Editor& editor) {
    TutorialState* tutorial = state(editor);
    // Back on step 0 does nothing.
    if (tutorial && tutorial->index > 0) goToStep(editor, tutorial->index - 1);
}

bool tutorialDoIt(Editor& editor) {
    const TutorialStep* step = currentStep(editor);
    if (!step || !step->doIt) return false;
    // The step's change runs inside applyEdit as one labelled undo entry. Its result is the id of
    // the instance to select, if any.
    std::optional<std::string> selected =
        applyEdit(editor.store, "Tutorial: " + std::string(step->title), [&](Project& project) { return step->doIt(project); });
    // Selection goes to the first frame because the Do-it functions place their copies there.
    // Event-making steps return nothing and leave the selection alone.
    if (selected) {
        selectFrame(editor.view, editor.store.project.frames.front().id, editor.view.tab);
        editor.view.selectedInstanceIds = {*selected};
    }
    // True whenever the step has a Do-it, even if it returned nothing. Completion is left to the
    // watcher, which sees the changed change count.
    return true;
}

bool tutorialAdvance(Editor& editor, std::int64_t serial) {
    TutorialState* tutorial = state(editor);
    // Example: serial 3 is started after the step passes, then the user undoes.
    // checkTutorialProgress clears pending, so the page's late 3 is refused.
    if (!tutorial || !tutorial->pending || tutorial->pending->serial != serial || !tutorial->done) return false;
    if (lastStep(*tutorial)) return false;
    goToStep(editor, tutorial->index + 1);
    return true;
}

void watchTutorial(Editor& editor) {
    TutorialState* tutorial = state(editor);
    if (!tutorial) return;
    std::string now = watchedNow(editor);
    // An unchanged fingerprint means nothing any check reads has moved, so the work is skipped.
    if (now == tutorial->watched) return;
    tutorial->watched = std::move(now);
    checkTutorialProgress(editor);
}

void checkTutorialProgress(Editor& editor) {
    TutorialState* tutorial = state(editor);
    if (!tutorial) return;
    const ViewSnapshot now = takeSnapshot(editor);
    const Project& game = editor.store.project;
    const auto steps = tutorial->tutorial->steps;
    // Earlier steps whose checks read the game are re-run with the current snapshot as both
    // arguments. The first failure, counting from step 0, becomes the current step again and a
    // toast is shown. For example, deleting the Destroy action while on the score step sends the
    // user back to the smash-the-brick step.
    for (std::size_t i = 0; i < tutorial->index; ++i) {
        const TutorialStep& earlier = steps[i];
        if (!earlier.projectCheck || !earlier.check || earlier.check(game, now, now)) continue;
        goToStep(editor, i);
        showToast(editor.view, std::string(undoneToast));
        return;
    }
    // Steps without a check never become done here; the view keeps Next enabled for them.
    const TutorialStep& step = steps[tutorial->index];
    if (!step.check) return;
    const bool passing = step.check(game, now, tutorial->atStart);
    // First pass: mark done, ring a chime and start the longer timer, unless a run is in progress
    // or this is the last step.
    if (passing && !tutorial->done) {
        tutorial->done = true;
        ++tutorial->chimes;
        tutorial->pending.reset();
        if (!playing(editor) && !lastStep(*tutorial)) startTimer(*tutorial, advanceAfterDoneMs);
    } else if (!passing && tutorial->done && step.projectCheck) {
        tutorial->done = false;
        tutorial->pending.reset();
    } else if (passing && tutorial->done && !playing(editor) && !lastStep(*tutorial)) {
        startTimer(*tutorial, advanceAfterPlayMs);
    }
}

std::string tutorialViewJson(const Editor& editor) {
    JsonOut out(false);
    out.beginObject();
    const TutorialStep* step = currentStep(editor);
    out.member("running", step != nullptr);
    if (step) {
        const TutorialState& tutorial = *editor.tutorial;
        const std::size_t count = tutorial.tutorial->steps.size();
        // For index 4 this gives e.g. "Make Zozerovove · Step 5 of 30".
        out.member("heading", std::string(tutorial.tutorial->title) + " · Step " + std::to_string(tutorial.index + 1) +
                                  " of " + std::to_string(count));
        out.member("index", static_cast<double>(tutorial.index));
        out.member("count", static_cast<double>(count));
        out.member("done", tutorial.done);
        // A done step counts as finished: index 4 of 30 with done set gives 5/30 ≈ 0.167.
        out.member("progress", static_cast<double>(tutorial.index + (tutorial.done ? 1 : 0)) / static_cast<double>(count));
        out.member("title", (tutorial.done ? "✓ " : "") + std::string(step->title));
        out.key("text");
        writeRuns(out, step->text);
        out.key("hint");
        if (step->hint.empty()) out.null();
        else out.string("💡 " + std::string(step->hint));
        out.member("canBack", tutorial.index > 0);
        // Offered only until the step is done.
        out.member("doIt", step->doIt != nullptr && !tutorial.done);
        out.member("next", lastStep(tutorial) ? "Finish" : "Next");
        // Next waits for the check; steps without one can always move on.
        out.member("nextEnabled", !step->check || tutorial.done);
        out.member("nice", step->check != nullptr && tutorial.done);
        out.key("anchor");
        // An empty anchor goes out as null.
        std::string anchor = stepAnchor(*step, editor.store.project);
        if (anchor.empty()) out.null();
        else out.string(anchor);
        out.key("pending");
        if (tutorial.pending) {
            out.beginObject();
            out.member("serial", static_cast<double>(tutorial.pending->serial));
            out.member("delayMs", static_cast<double>(tutorial.pending->delayMs));
            out.endObject();
        } else {
            out.null();
        }
        out.member("chimes", static_cast<double>(tutorial.chimes));
    }
    // The fixed labels are sent even when no tutorial runs.
    out.key("texts");
    out.beginObject();
    out.member("panel", "Tutorial");
    out.member("close", "Close the tutorial");
    out.member("closeQuestion", "Stop the tutorial? Your game stays as it is.");
    out.member("hintLink", "Need a hint?");
    out.member("nice", "Nice one!");
    out.member("back", "Back");
    out.member("doIt", "Do it for me");
    out.member("doItTooltip", "Watch it happen, then press Cmd+Z to try it yourself");
    out.endObject();
    out.endObject();
    return out.take();
}

}  // namespace marzipod
