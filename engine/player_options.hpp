#pragma once
// Everything that differs between the editor's play mode, the exported page
// and headless play. Every option may be left out; the player then uses a
// device-free default.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio.hpp"
#include "event_system.hpp"
#include "image_store.hpp"
#include "input.hpp"
#include "rng.hpp"
#include "storage.hpp"

namespace marzipod {

struct Canvas;

struct PlayerOptions {
    std::size_t startFrame = 0;  // level loaded at construction and by restart()

    // Callbacks
    std::function<void(const std::string&)> onError;  // "Event {number}: {message}"
    std::function<void(std::size_t)> onFrameChange;   // after every level load, the first included
    std::function<void()> onEnd;                      // once, when the game ends

    // Services (defaults in brackets)
    Canvas* canvas = nullptr;                      // [none: nothing is drawn]
    std::shared_ptr<ImageStore> assets;            // [NullImageStore]
    std::shared_ptr<InputSource> input;            // [HeadlessInput]
    std::shared_ptr<AudioPlayer> audio;            // [SilentAudio]
    std::optional<Rng> rng;                        // [seeded with the clock]
    // The catalogue of conditions and actions with the runner that plays them.
    // [none: the engine cannot reach the event system by itself, so levels
    // then run without events; the tool and the web player pass it in]
    std::shared_ptr<const EventSystem> registry;
    std::shared_ptr<Storage> storage;              // [MemoryStorage]
    std::function<double()> clock;                 // ms, monotonic [steady clock]
};

}  // namespace marzipod
