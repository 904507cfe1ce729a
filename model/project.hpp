#pragma once
// The whole game as one tree of plain records. Records refer to each other only
// by id strings looked up in the map or list that owns the target.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "event_row.hpp"
#include "expression.hpp"
#include "frame.hpp"
#include "movement.hpp"
#include "object_type.hpp"
#include "ordered_map.hpp"
#include "word_lists.hpp"

namespace marzipod {

// Picture and sound bytes as data URLs: immutable and shared, so copying a
// project (an undo step, a game started from the editor) never copies them.
using SharedText = std::shared_ptr<const std::string>;
inline SharedText shareText(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

struct Controls {
    std::string up = "ArrowUp", down = "ArrowDown", left = "ArrowLeft", right = "ArrowRight";
    std::string fire1 = "Space", fire2 = "ShiftLeft";
};

struct About {
    std::optional<std::string> author;
    std::optional<std::string> howToPlay;
};

struct TouchControls {
    TouchShow show = TouchShow::Auto;
    TouchPad pad = TouchPad::Auto;
    std::optional<std::vector<std::string>> buttons;  // absent: "auto"; else up to 4 key codes
};

struct Settings {
    std::int64_t width = 640, height = 480;
    Controls controls;
    std::int64_t initialLives = 3;
    std::optional<bool> twoPlayers;
    std::optional<Controls> controls2;
    std::optional<About> about;
    std::optional<TouchControls> touchControls;
};

struct ImageAsset {
    std::string id;
    std::string name;
    std::int64_t width = 0, height = 0;
    SharedText png;  // "data:image/png;base64,..."
};

struct SoundAsset {
    std::string id;
    std::string name;
    SoundMime mime = SoundMime::Wav;
    SharedText data;  // "data:..."
};

struct Assets {
    OrderedMap<ImageAsset> images;
    OrderedMap<SoundAsset> sounds;
};

struct Project {
    std::int64_t version = 1;
    std::string name = "My Game";
    Settings settings;
    OrderedMap<ObjectType> objectTypes;
    std::vector<Frame> frames;
    Assets assets;
};

}  // namespace marzipod
