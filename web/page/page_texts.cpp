/*
 * Builds the start screen's lines, the corner buttons and the canvas sizing strings from the
 * project.
 */
#include "page_texts.hpp"

#include <algorithm>

namespace marzipod {

std::vector<StartLine> startScreenLines(const Project& game) {
    const About about = game.settings.about.value_or(About{});
    const bool hasAuthor = about.author && !about.author->empty();
    const bool hasHowToPlay = about.howToPlay && !about.howToPlay->empty();
    std::vector<StartLine> lines;
    // The title line appears only with an author or a how-to-play text; without both, the screen
    // holds only the prompt.
    if (hasAuthor || hasHowToPlay) lines.push_back({game.name, "font-size: 34px;"});
    if (hasAuthor) lines.push_back({"by " + *about.author, "font-size: 18px; font-weight: 400; opacity: 0.85;"});
    if (hasHowToPlay)
        lines.push_back({*about.howToPlay, "font-size: 18px; font-weight: 400; white-space: pre-line; margin: 8px 0;"});
    // The prompt line is always present and always last.
    lines.push_back({std::string(tapToPlayText), "font-size: 28px;"});
    return lines;
}

CornerButton soundButton(bool muted) {
    if (muted) return {"Sound on", "\xF0\x9F\x94\x87", "muted"};
    return {"Sound off", "\xF0\x9F\x94\x8A", "sound"};
}

CornerButton fullScreenButton() { return {"Full screen", "\xE2\x9B\xB6", "fullScreen"}; }

Size firstScreenSize(const Project& game) {
    // A game with no levels falls back to 640 × 480.
    if (game.frames.empty()) return {640, 480};
    return screenSizeOf(game.frames.front());
}

std::vector<CanvasFit> canvasFits(int canvasWidth, int canvasHeight) {
    // Sizes below 1 become 1, so the ratios never divide by zero.
    const std::string w = std::to_string(std::max(canvasWidth, 1));
    const std::string h = std::to_string(std::max(canvasHeight, 1));
    std::vector<CanvasFit> fits;
    for (const std::string unit : {"v", "dv"}) {
        const std::string across = "100" + unit + "w", down = "100" + unit + "h";
        // For a 320 × 240 canvas with unit "v", the width is "min(100vw, 100vh * 320 / 240)" and
        // the height is "min(100vh, 100vw * 240 / 320)".
        fits.push_back({"min(" + across + ", " + down + " * " + w + " / " + h + ")",
                        "min(" + down + ", " + across + " * " + h + " / " + w + ")"});
    }
    return fits;
}

}  // namespace marzipod
