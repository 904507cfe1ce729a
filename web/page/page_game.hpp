#pragma once
// One game running on a web page: the player with the page's services, the
// command buffer the page replays onto its canvas after each display
// refresh, and the page's states (loading, start screen, playing, ended).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/command_buffer_canvas.hpp"
#include "engine/image_store.hpp"
#include "engine/player.hpp"
#include "page_audio.hpp"
#include "page_input.hpp"
#include "page_storage.hpp"
#include "engine/touch_plan.hpp"

namespace marzipod {

// What the game asks of the page while it runs.
struct PageHost {
    virtual ~PageHost() = default;
    virtual double measureText(const std::string& font, const std::string& text) = 0;
    virtual void warn(const std::string& message) = 0;  // "[Marzipod] {message}"
    virtual void ended() = 0;                          // show the end of the game
    virtual void frameChanged() = 0;                   // refit the canvas at the next refresh
};

struct PageServices {
    std::shared_ptr<PageHost> host;
    std::shared_ptr<SoundOutput> sound;
    std::shared_ptr<LocalStorageBackend> storage;
    std::function<double()> clock;  // ms, the same time base as the refresh timestamps
    std::optional<double> seed;     // none: seeded from the clock
    std::shared_ptr<const EventSystem> events;
    std::shared_ptr<ImageStore> images;  // none: the stored sizes only, no masks
    std::size_t startFrame = 0;          // the level played first, and again on restart
    // Instead of `events`: makes them when the page asks for them (prepareEvents),
    // so that the first picture, which needs none, is not kept waiting for them.
    std::shared_ptr<const EventSystem> (*makeEvents)() = nullptr;
};

struct PageGame {
    std::shared_ptr<PageHost> host;
    std::shared_ptr<CommandBufferCanvas> canvas;
    std::shared_ptr<ImageStore> images;
    std::shared_ptr<PageInput> input;
    std::shared_ptr<PageAudio> audio;
    std::shared_ptr<PageStorage> storage;
    std::unique_ptr<Player> player;
    bool started = false;
    bool ended = false;
    std::shared_ptr<const EventSystem> (*makeEvents)() = nullptr;  // until prepareEvents

    PageGame(Project game, PageServices services);
    // The game, as the player keeps it (the only copy).
    const Project& game() const { return player->project; }

    // The plan of the touch controls, worked out when first asked for: the
    // page adds the controls after its first picture, which does without.
    const TouchPlan& touch() const;

    // Gives the player its events when the services made them later: the page
    // asks once its first picture is shown; play() asks at the latest.
    void prepareEvents();

    // The overlay was clicked: (re)starts the game from the first level.
    void play();
    // One display refresh: ticks as many times as are due and draws into
    // `canvas` (emptied first). Answers whether another refresh is wanted.
    bool refresh(double timestamp);
    // Draws the current picture once, without ticking (behind the start screen).
    void drawOnce();

private:
    mutable std::optional<TouchPlan> plannedTouch;
};

}  // namespace marzipod
