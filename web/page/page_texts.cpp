#include "page_texts.hpp"

#include <algorithm>

namespace marzipod {

std::vector<StartLine> startScreenLines(const Project& game) {
    const About about = game.settings.about.value_or(About{});
    const bool hasAuthor = about.author && !about.author->empty();
    const bool hasHowToPlay = about.howToPlay && !about.howToPlay->empty();
    std::vector<StartLine> lines;
    if (hasAuthor || hasHowToPlay) lines.push_back({game.name, "font-size: 34px;"});
    if (hasAuthor) lines.push_back({"by " + *about.author, "font-size: 18px; font-weight: 400; opacity: 0.85;"});
    if (hasHowToPlay)
        lines.push_back({*about.howToPlay, "font-size: 18px; font-weight: 400; white-space: pre-line; margin: 8px 0;"});
    lines.push_back({std::string(tapToPlayText), "font-size: 28px;"});
    return lines;
}

CornerButton soundButton(bool muted) {
    if (muted) return {"Sound on", "\xF0\x9F\x94\x87"};
    return {"Sound off", "\xF0\x9F\x94\x8A"};
}

CornerButton fullScreenButton() { return {"Full screen", "\xE2\x9B\xB6"}; }

Size firstScreenSize(const Project& game) {
    if (game.frames.empty()) return {640, 480};
    return screenSizeOf(game.frames.front());
}

double fitScale(double windowWidth, double windowHeight, double canvasWidth, double canvasHeight) {
    if (canvasWidth <= 0 || canvasHeight <= 0) return 1;
    return std::min(windowWidth / canvasWidth, windowHeight / canvasHeight);
}

}  // namespace marzipod
