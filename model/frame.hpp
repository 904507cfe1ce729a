#pragma once
// A level ("frame" in the file): its size and look, layers, placed objects,
// optional scrolling and 3D map, and its event list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "event_row.hpp"
#include "word_lists.hpp"

namespace marzipod {

inline constexpr const char* defaultLayerId = "layer-1";

struct GravitySettings {
    double strength = 50;  // 0-100
    GravityDirection direction = GravityDirection::Down;
};

struct BackgroundPicture {
    std::string imageId;
    BackgroundMode mode = BackgroundMode::Stretch;
};

struct Layer {
    std::string id;
    std::string name;
    bool visible = true;
    bool locked = false;
};

// The square grid of a 3D level: cells[r * cols + c] is "" (open floor) or a wall type id.
struct LevelMap {
    std::int64_t cols = 16, rows = 16;
    std::vector<std::string> cells;
};

struct ScreenSize { std::int64_t width = 640, height = 480; };

// An object placed in a level.
struct Instance {
    std::string id;
    std::string typeId;
    std::optional<std::string> layer;
    double x = 0, y = 0;
    std::optional<std::int64_t> direction;
    std::optional<std::vector<double>> altValues;  // A first
    std::optional<std::string> text;
};

struct Frame {
    std::string id;
    std::string name;
    std::int64_t width = 640, height = 480;
    std::string backgroundColor = "#1d2b53";
    std::optional<GravitySettings> gravity;
    std::optional<BackgroundPicture> background;
    std::optional<std::vector<Layer>> layers;
    std::optional<LevelView> view;
    std::optional<LevelMap> map;
    std::optional<std::string> camera;
    std::optional<std::string> floorColor;
    std::optional<std::string> ceilingColor;
    std::optional<ScreenSize> screen;
    std::optional<std::string> follow;
    std::optional<FollowAxes> followAxes;
    std::optional<bool> fade;
    std::optional<bool> showName;
    std::vector<Instance> instances;  // drawing order within a layer
    std::vector<EventRow> events;
};

}  // namespace marzipod
