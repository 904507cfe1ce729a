#pragma once
// What the game page shows around the game: the overlay's texts, the start
// screen's lines, the corner buttons, and how the canvas fits the window.

#include <string>
#include <string_view>
#include <vector>

#include "model/model_queries.hpp"
#include "model/project.hpp"

namespace marzipod {

// Overlay texts
inline constexpr std::string_view loadingText = "Loading\xE2\x80\xA6";
inline constexpr std::string_view endText = "The End \xE2\x80\x94 tap to play again";
inline constexpr std::string_view tapToPlayText = "Tap to play";
inline constexpr std::string_view warningPrefix = "[Marzipod] ";

// One line of the start screen, with its inline style.
struct StartLine {
    std::string text;
    std::string style;
};
// The box holding the lines.
inline constexpr std::string_view startBoxStyle = "max-width: 80vw; text-align: center; display: grid; gap: 10px;";
// The game's name (with an author or how-to-play text), "by {author}", the
// how-to-play text and "Tap to play".
std::vector<StartLine> startScreenLines(const Project& game);

// Corner buttons
struct CornerButton {
    std::string label;   // tooltip and accessible name
    std::string symbol;  // the editor's button's content
    std::string icon;    // the page's drawn icon: "sound", "muted" or "fullScreen"
};
CornerButton soundButton(bool muted);  // "Sound off" 🔊 while sound is on; "Sound on" 🔇 while muted
CornerButton fullScreenButton();        // "Full screen" ⛶

// Fitting
// The canvas size of the first level's screen (640 x 480 without levels).
Size firstScreenSize(const Project& game);
// The canvas's size on the page: as large as the window holds, keeping its
// shape, in CSS sizes the browser works out from the window itself (a script
// reading the window's size makes the browser lay the page out there and
// then). In the order to set them, each browser keeping the last it
// understands: from the window's size (vw, vh), then from its size as it is
// now (dvw, dvh: a phone's address bar shown or hidden).
struct CanvasFit {
    std::string width;
    std::string height;
};
std::vector<CanvasFit> canvasFits(int canvasWidth, int canvasHeight);

}  // namespace marzipod
