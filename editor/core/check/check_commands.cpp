/*
 * Turns the panel's bridge commands into calls on check_panel and their results into JSON answers.
 * startCheck, checkStep and checkPanel each answer the whole panel, while the fix, show and badge
 * commands answer a bool or a count.
 */
#include "check_commands.hpp"

#include "check_panel.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/editor.hpp"

namespace marzipod {

namespace {

std::size_t rowIndex(const CommandArgs& args) {
    const std::int64_t index = args.integer("index");
    // Only negative rows are refused here. A row past the end still reaches fixFinding or
    // showFinding, which answer false.
    if (index < 0) throw CommandError("\"index\" must be a row of the panel.");
    return static_cast<std::size_t>(index);
}

}  // namespace

std::string startCheckCommand(Editor& editor, const CommandArgs&) {
    startCheck(editor);
    return checkPanelJson(editor);
}

// Answers the panel, so the page redraws it from the one answer.
std::string checkStepCommand(Editor& editor, const CommandArgs& args) {
    // Without "ticks", a slice plays checkStepTicks.
    const std::int64_t ticks = args.optionalInteger("ticks").value_or(checkStepTicks);
    if (ticks < 1) throw CommandError("\"ticks\" must be at least 1.");
    advanceCheck(editor, ticks);
    return checkPanelJson(editor);
}

std::string checkPanelCommand(Editor& editor, const CommandArgs&) {
    return checkPanelJson(editor);
}

std::string fixFindingCommand(Editor& editor, const CommandArgs& args) {
    return toJson(fixFinding(editor, rowIndex(args)));
}

std::string showFindingCommand(Editor& editor, const CommandArgs& args) {
    return toJson(showFinding(editor, rowIndex(args)));
}

std::string checkBadgeCommand(Editor& editor, const CommandArgs&) {
    return toJson(checkBadge(editor));
}

}  // namespace marzipod
