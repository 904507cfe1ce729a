#pragma once
// The step-by-step tutorials as data: each step's words, the tab and control
// it points at, how the editor tells the step is done, and what "Do it for
// me" changes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.hpp"
#include "editor/core/document/view_state.hpp"

namespace marzipod {

// What the user is looking at, as far as a step's check cares.
struct ViewSnapshot {
    EditorTab tab = EditorTab::Frame;
    std::int64_t runs = 0;                   // ViewState::playCount
    std::vector<std::string> selectedTypes;  // distinct types of the selected copies
    bool dirty = false;
    bool operator==(const ViewSnapshot&) const = default;
};

struct TutorialStep {
    std::string_view id{};
    std::string_view title{};
    std::string_view text{};  // **…** marks bold words
    std::optional<EditorTab> tab{};
    std::string_view anchor{};                    // the control the spotlight rings; empty for none
    std::string (*anchorFor)(const Project&) = nullptr;  // when the control depends on the game
    std::string_view hint{};
    // True when the step is done; none: the user presses Next.
    bool (*check)(const Project& game, const ViewSnapshot& now, const ViewSnapshot& atStart) = nullptr;
    bool projectCheck = false;  // the check reads only the game, so later steps re-test it
    // "Do it for me": changes the game; may give back a copy to select.
    std::optional<std::string> (*doIt)(Project& game) = nullptr;
};

struct Tutorial {
    std::string_view id;
    std::string_view title;
    std::string_view description;
    Project (*starter)();
    std::span<const TutorialStep> steps;
};

const Tutorial& zozerovoveTutorial();

// The control a step points at in this game; empty for none.
std::string stepAnchor(const TutorialStep& step, const Project& game);

}  // namespace marzipod
