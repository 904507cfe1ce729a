#pragma once
// Choosing objects on the level with the keyboard: Tab and Shift+Tab on the
// level's canvas step through the objects of the highlighted layer, front
// first as the layers panel lists them, one selected at a time.

#include <optional>
#include <string>
#include <string_view>

#include "editor/core/editor.hpp"

namespace marzipod {

// Selects the object after (or, `backwards`, before) the selected one on the
// highlighted layer; with none of them selected, the first (or last). Nothing
// is selected past either end, on a hidden or locked layer or an empty one:
// then the answer is empty and the keyboard moves on from the canvas.
std::optional<std::string> stepSelectionOnLayer(Editor& editor, bool backwards);

// What a screen reader says of the selection: "Ball, 2 of 3 on Sky, at 40, 96".
std::string selectionSpoken(const Editor& editor);

// The canvas's name, and the keys it takes.
inline constexpr std::string_view levelCanvasName = "Level";
inline constexpr std::string_view levelCanvasHint =
    "Tab and Shift+Tab choose the objects of the highlighted layer. Arrows move the chosen one by a pixel, "
    "with Shift by a grid square. Enter shows its properties, Delete removes it.";

}  // namespace marzipod
