#pragma once
// The game a play session runs, as the session drives it. The editor page's
// module makes it from the game page's own runner and the browser's
// services; natively, tests make one over a headless player. The session
// needs nothing else of the page.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/player.hpp"

namespace marzipod {

// A corner button of the game page, as the overlay shows it too.
struct PlayButton {
    std::string label;   // tooltip and accessible name
    std::string symbol;  // the button's content
};

struct PlayedGame {
    virtual ~PlayedGame() = default;
    virtual Player& player() = 0;
    virtual Size screen() const = 0;             // the canvas's size: the start level's screen
    virtual void play() = 0;                     // (re)starts the game from the start level
    virtual void refresh(double timestamp) = 0;  // ticks as many times as are due, then draws
    virtual void suspendSound(bool suspended) = 0;
    virtual void muteSound(bool muted) = 0;
    virtual PlayButton soundButton(bool muted) const = 0;
};

// What the running game tells its session.
struct PlayReports {
    std::function<void(const std::string& problem)> problem;  // "Event {n}: {message}"
    std::function<void()> ended;
    std::function<void()> levelChanged;
};

// Makes the game for a copy of the open game, to start at the level `startFrame`.
using MakePlayedGame = std::function<std::unique_ptr<PlayedGame>(Project game, std::size_t startFrame, PlayReports reports)>;

}  // namespace marzipod
