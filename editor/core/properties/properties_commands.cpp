/*
 * Adapts the bridge's properties commands to the panel by reading each named argument and
 * answering JSON from the panel's own functions.
 */
#include "properties_commands.hpp"

#include "properties_panel.hpp"
#include "editor/core/command_answers.hpp"
#include "editor/core/editor.hpp"

namespace marzipod {

std::string propertiesPanelCommand(Editor& editor, const CommandArgs&) {
    return propertiesPanelJson(editor);
}

std::string setPropertyCommand(Editor& editor, const CommandArgs& args) {
    // A missing value becomes empty text and a missing index becomes zero; the number field stays
    // zero here because setProperty parses it from the value.
    PropertyInput input{args.optionalText("value").value_or(""), 0, args.optionalInteger("index").value_or(0)};
    return toJson(setProperty(editor, args.text("id"), input, args.optionalText("mergeKey")));
}

std::string useOwnBackgroundCommand(Editor& editor, const CommandArgs& args) {
    return toJson(useOwnBackground(editor, args.integer("width"), args.integer("height"), args.text("fileName")));
}

}  // namespace marzipod
