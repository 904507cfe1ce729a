#pragma once
// The editor's dialogs: at most one is open, named by its kind.

#include <span>
#include <string>
#include <string_view>

#include "model/project.hpp"

namespace marzipod {

struct DialogKind {
    std::string_view kind;
    std::string_view title;
    bool wide;  // 720 px instead of 440
};

std::span<const DialogKind> dialogKinds();
// The row of a kind; nullptr for an unknown kind.
const DialogKind* findDialogKind(std::string_view kind);

}  // namespace marzipod
