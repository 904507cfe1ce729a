/*
 * Keeps the check's state on the editor and turns it into the panel's JSON and actions. startCheck
 * runs the static rules and starts the runs, and advanceCheck plays the runs in slices until their
 * findings land in fromPlay. checkFindings merges both lists into one order whose positions are
 * the row indices that fixFinding and showFinding take back, so an index holds only while the
 * findings stay the same. checkBadge keeps its own cached count, apart from the panel's lists.
 */
#include "check_panel.hpp"

#include "doctor/fixes.hpp"
#include "editor/core/document/document_store.hpp"
#include "editor/core/editor.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

CheckPanelState& stateOf(Editor& editor) {
    // The state is made on first use, so every entry point can call stateOf before any check has
    // started.
    if (!editor.check) editor.check = std::make_shared<CheckPanelState>();
    return *editor.check;
}

// "**bold**" marks split into runs.
void writeRuns(JsonOut& out, std::string_view text) {
    out.beginArray();
    bool bold = false;
    while (!text.empty()) {
        // Each "**" flips bold, and the text between marks becomes one run; empty runs are
        // dropped. "**Ball** can" gives the runs "Ball" (bold) and " can" (plain). An unpaired
        // mark leaves the rest bold.
        const std::size_t mark = text.find("**");
        const std::string_view part = text.substr(0, mark);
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

bool canShow(const Project& project, const Finding& finding) {
    // A finding with no level, or with a level past the last frame, has nowhere to go.
    return finding.place.level && *finding.place.level < project.frames.size();
}

void writeRow(JsonOut& out, const Project& project, const Finding& finding, std::size_t index) {
    out.element();
    out.beginObject();
    out.member("index", static_cast<double>(index));
    out.member("check", finding.check);
    out.key("text");
    writeRuns(out, finding.text);
    out.key("fix");
    if (finding.fix) out.string(finding.fix->label);
    else out.null();
    out.member("canShow", canShow(project, finding));
    out.endObject();
}

}  // namespace

void startCheck(Editor& editor) {
    CheckPanelState& state = stateOf(editor);
    const Project& project = editor.store.project;
    state.fromRules = staticFindings(project);
    // Play findings from an earlier check are dropped, so the panel shows only the static rules
    // until the new runs end.
    state.fromPlay.clear();
    DynamicOptions options;
    options.clock = steadyMilliseconds;
    state.running = startDynamicCheck(project, options);
    state.checked = true;
    editor.view.dialog = DialogState{"check", "{}"};
}

bool advanceCheck(Editor& editor, std::int64_t ticks) {
    CheckPanelState& state = stateOf(editor);
    if (!state.running) return true;
    // Once the runs finish, their findings are kept and the runs released, so later calls answer
    // true at once.
    if (!advanceDynamicCheck(*state.running, ticks)) return false;
    state.fromPlay = dynamicFindings(*state.running);
    state.running.reset();
    return true;
}

std::vector<Finding> checkFindings(const Editor& editor) {
    if (!editor.check) return {};
    std::vector<Finding> findings = editor.check->fromRules;
    findings.insert(findings.end(), editor.check->fromPlay.begin(), editor.check->fromPlay.end());
    return orderFindings(std::move(findings));
}

bool fixFinding(Editor& editor, std::size_t index) {
    const std::vector<Finding> findings = checkFindings(editor);
    if (index >= findings.size() || !findings[index].fix) return false;
    const Finding& finding = findings[index];
    // The fix is tried on a copy, so a fix that no longer fits leaves the game untouched. Only a
    // successful fix replaces the project, and it does so as a single undo step.
    Project fixed = editor.store.project;
    if (!applyFix(fixed, finding)) {
        showToast(editor.view, "That has changed since the check. Press Check again.");
        return false;
    }
    applyEdit(editor.store, "Fix: " + finding.fix->label, [&](Project& project) { project = std::move(fixed); });
    // Only the static findings are refreshed; what the runs found stays until the next check.
    stateOf(editor).fromRules = staticFindings(editor.store.project);
    return true;
}

bool showFinding(Editor& editor, std::size_t index) {
    const std::vector<Finding> findings = checkFindings(editor);
    const Project& project = editor.store.project;
    if (index >= findings.size() || !canShow(project, findings[index])) return false;
    const FindingPlace& place = findings[index].place;
    const Frame& frame = project.frames[*place.level];
    editor.view.dialog.reset();
    if (place.events) {
        selectFrame(editor.view, frame.id, EditorTab::Events);
        editor.view.selectedRowId = place.eventRowId;
        return true;
    }
    selectFrame(editor.view, frame.id, EditorTab::Frame);
    std::vector<std::string> selected;
    // Copies match by instance id when the finding names one, otherwise by type id. With neither,
    // nothing is selected.
    for (const Instance& instance : frame.instances)
        if (place.instanceId ? instance.id == *place.instanceId : place.typeId && instance.typeId == *place.typeId)
            selected.push_back(instance.id);
    editor.view.selectedInstanceIds = std::move(selected);
    return true;
}

std::int64_t checkBadge(Editor& editor) {
    CheckPanelState& state = stateOf(editor);
    if (editor.view.play) return state.badge;
    const std::string frameId = currentFrameId(editor.view, editor.store.project);
    // The count is cached against the store's change count and the current frame. badgeChange
    // starts at -1 so the first call counts. While playing, the last count is answered unchanged.
    if (state.badgeChange == editor.store.changeCount && state.badgeFrameId == frameId) return state.badge;
    const std::size_t level = currentFrameIndex(editor.view, editor.store.project);
    std::int64_t count = 0;
    for (const Finding& finding : staticFindings(editor.store.project))
        if (finding.severity == Severity::Problem && finding.place.level == level) count += 1;
    state.badgeChange = editor.store.changeCount;
    state.badgeFrameId = frameId;
    state.badge = count;
    return count;
}

std::string checkPanelJson(const Editor& editor) {
    const Project& project = editor.store.project;
    const std::vector<Finding> findings = checkFindings(editor);
    const bool running = editor.check && editor.check->running;
    std::int64_t problems = 0;
    for (const Finding& finding : findings)
        if (finding.severity == Severity::Problem) problems += 1;

    JsonOut out(false);
    out.beginObject();
    out.member("checked", editor.check && editor.check->checked);
    out.member("running", running);
    out.member("progress", running ? dynamicCheckProgress(*editor.check->running) : 1.0);
    out.member("problemCount", static_cast<double>(problems));
    out.key("nothingFound");
    // The message appears only after a finished check with no problems; tips may still be listed.
    if (editor.check && editor.check->checked && !running && problems == 0) out.string(nothingFoundText);
    else out.null();
    out.key("levels");
    out.beginArray();
    std::size_t at = 0;
    while (at < findings.size()) {
        const std::optional<std::size_t> level = findings[at].place.level;
        // Consecutive findings with the same level form one group, so a level's findings must be
        // adjacent in the order to share a group.
        std::size_t end = at;
        while (end < findings.size() && findings[end].place.level == level) ++end;
        out.element();
        out.beginObject();
        const bool known = level && *level < project.frames.size();
        out.key("level");
        if (known) out.string(project.frames[*level].name);
        else out.null();
        out.key("frameId");
        if (known) out.string(project.frames[*level].id);
        else out.null();
        for (Severity severity : {Severity::Problem, Severity::Tip}) {
            out.key(severity == Severity::Problem ? "problems" : "tips");
            out.beginArray();
            // Each row carries its index in the whole list, not within the level, because that is
            // the index fixFinding and showFinding take.
            for (std::size_t i = at; i < end; ++i)
                if (findings[i].severity == severity) writeRow(out, project, findings[i], i);
            out.endArray();
        }
        out.endObject();
        at = end;
    }
    out.endArray();
    out.key("texts");
    out.beginObject();
    out.member("problems", "Problems");
    out.member("tips", "Tips");
    out.member("showMe", "Show me");
    out.member("fixIt", "Fix it");
    out.member("checkAgain", "Check again");
    out.member("running", "Playing every level to see what happens…");
    out.member("wholeGame", "The whole game");
    out.endObject();
    out.endObject();
    return out.take();
}

}  // namespace marzipod
