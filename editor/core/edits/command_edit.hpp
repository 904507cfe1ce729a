#pragma once
// An edit run as a bridge command: one undo step, labelled with the
// command's own default unless the page gives "label", merged with the step
// before it through "mergeKey" (continuous gestures); the edit's result is
// the command's answer. Edits on a level work on "frameId", else on the
// current level.

#include <string>
#include <type_traits>

#include "editor/core/command_answers.hpp"
#include "editor/core/command_args.hpp"
#include "editor/core/document/document_store.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"

namespace marzipod {

std::string frameArg(const Editor& editor, const CommandArgs& args);
std::string toJson(const AddedObject& added);  // {typeId, instanceId}

template <typename Operation>
std::string edit(Editor& editor, const CommandArgs& args, const char* defaultLabel, Operation operation) {
    std::string label = args.optionalText("label").value_or(defaultLabel);
    std::optional<std::string> mergeKey = args.optionalText("mergeKey");
    using Result = std::invoke_result_t<Operation, Project&>;
    if constexpr (std::is_void_v<Result>) {
        applyEdit(editor.store, label, operation, mergeKey);
        return noResult();
    } else {
        return toJson(applyEdit(editor.store, label, operation, mergeKey));
    }
}

}  // namespace marzipod
