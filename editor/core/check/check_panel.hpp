#pragma once
// The "Check my game" panel: the doctor's findings about the open game as
// the panel's rows, level by level, "Show me" taking the user to what a row
// is about and "Fix it" mending it in one undo step. The runs that play each
// level go in slices the page asks for, on a copy of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "doctor/doctor.hpp"

namespace marzipod {

struct Editor;

struct CheckPanelState {
    std::vector<Finding> fromRules;  // the static rules' findings about the game as it is now
    std::vector<Finding> fromPlay;   // what the runs found, once they are done
    DynamicCheckPtr running;         // the runs, while they go on
    bool checked = false;            // a check has been started since the panel opened
    // The toolbar's badge: the current level's problems, counted for one state of the game.
    std::int64_t badgeChange = -1;
    std::string badgeFrameId;
    std::int64_t badge = 0;
};

// Ticks each "checkStep" plays by default: about a tenth of a second's work.
inline constexpr std::int64_t checkStepTicks = 2000;

inline constexpr const char* nothingFoundText = "No problems found. Press ▶▶ Play game and try it!";

// Runs the static rules now and starts the runs; opens the panel.
void startCheck(Editor& editor);
// Plays up to `ticks` more ticks of the runs; true when they are done (or none run).
bool advanceCheck(Editor& editor, std::int64_t ticks);
// Every finding, in the panel's order; a row's index is its place here.
std::vector<Finding> checkFindings(const Editor& editor);

// "Fix it": the row's fix as one undo step "Fix: {label}", then the rules
// run again. False, with a toast, when the row has no fix or it no longer fits.
bool fixFinding(Editor& editor, std::size_t index);
// "Show me": closes the panel and goes to the row's level, on the level's
// layout with the copies selected, or on its event list with the row selected.
bool showFinding(Editor& editor, std::size_t index);

// The problems the rules find on the current level (for the toolbar's
// badge); counted again only when the game or the level changed.
std::int64_t checkBadge(Editor& editor);

// {"checked", "running", "progress", "problemCount", "nothingFound": text or
// null, "levels": [{"level": name or null, "frameId": id or null,
// "problems": [row], "tips": [row]}], "texts": {…}}; a row is {"index",
// "check": the rule's id, "text": [{text, bold}], "fix": label or null, "canShow"}.
std::string checkPanelJson(const Editor& editor);

}  // namespace marzipod
