#pragma once
// The running state of one level: its live objects in stacking order, its
// solid areas, the scroll position, the level clock and the level-wide
// switches. A scene needs nothing from the player, so the editor builds its
// own to draw and measure levels.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "image_store.hpp"
#include "input.hpp"
#include "obstacle_set.hpp"
#include "picture.hpp"
#include "rect.hpp"
#include "rng.hpp"
#include "runtime_instance.hpp"
#include "model/model_queries.hpp"
#include "model/project.hpp"

namespace marzipod {

// A list of live instances as `byType` gives it: shared with the cache, so it
// stays valid (unchanged) while the scene changes under it, until the purge
// at the end of the tick frees destroyed objects.
using InstanceList = std::shared_ptr<const std::vector<RuntimeInstance*>>;

// A door cell of a 3D level.
struct DoorState {
    double open = 0;  // 0 closed .. 1 fully open
    bool opening = false;
    double wait = 0;          // ms to stay open
    std::size_t entry = 0;    // index of the cell's entry in `obstacles.entries`
    bool justOpened = false;  // one-tick signal
};

struct ScreenShake {
    std::int64_t ticks = 0;
    double strength = 0;  // pixels
};

enum class StackSide { Front, Back };

struct Scene {
    // Building
    Scene(const Project& project, const Frame& frame, std::size_t frameIndex, const ImageStore& assets,
          Rng& rng);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const Project& project;
    const Frame& frame;
    std::size_t frameIndex;
    const ImageStore& assets;
    Rng& rng;

    // Objects, in stacking order; dead ones stay until the end of the tick
    std::vector<std::unique_ptr<RuntimeInstance>> instances;
    std::int64_t nextId = 1;
    // Work limits (work_limits.hpp): objects made this tick, counted by the
    // player from 0 at the start of each tick, and whether a spawner was
    // refused an object since the level started (the player reports it once).
    std::size_t madeThisTick = 0;
    bool refusedObjects = false;
    bool refusalReported = false;

    // Level clock
    std::int64_t tickIndex = 0;  // simulated ticks of this level
    double timerMs = 0;          // tickIndex x 1000/60

    // Solid areas and the 3D map's doors
    ObstacleSet obstacles;
    std::unordered_map<std::int64_t, DoorState> doors;  // by cell index row x cols + column
    std::optional<std::string> cameraType;              // first-person camera chosen by an action

    // Layers
    std::unordered_map<std::string, std::size_t> typeLayer;  // layer of each type's first placed copy
    std::size_t topLayer = 0;                                // topmost visible layer, or 0

    // Level-wide switches (back to the stored values on every level load)
    GravitySettings gravity;
    ScreenShake shake;
    RuntimeInstance* focused = nullptr;  // the text box with the keyboard focus
    bool hidePointer = false;
    bool controlsOff = false;
    bool frozen = false;  // the game is paused

    // Scrolling
    double scrollX = 0, scrollY = 0;  // whole pixels: world position of the screen's top-left
    std::optional<std::string> follow;
    FollowAxes followAxes = FollowAxes::Both;
    Size screen;

    // Caches
    std::unordered_map<std::string, InstanceList> typeCache;
    std::unordered_map<std::string, std::vector<std::string>> groupCache;

    // Derived values
    bool is3d() const { return frame.view == LevelView::FirstPerson; }
    double worldWidth() const;
    double worldHeight() const;
    bool scrolls() const;

    // Objects
    // Makes an object; `placed` is a placed instance, or a record with only a
    // `direction`. Throws SceneError for an unknown type or a group, and
    // TooManyObjects or TooManyNewObjects past the work limits (objects
    // placed in the level are not counted).
    RuntimeInstance& create(const std::string& typeId, double x, double y, const Instance* placed = nullptr);
    void destroy(RuntimeInstance& inst);  // idempotent
    void restack(RuntimeInstance& inst, StackSide side);
    void purge();        // removes dead instances (end of tick)
    void cullIfFarAway(RuntimeInstance& inst);  // destroys a sprite far outside the level
    RuntimeInstance* findById(std::int64_t id) const;

    // Lookups
    std::vector<RuntimeInstance*> drawOrder() const;    // live, by layer, stable
    InstanceList byType(const std::string& typeId);     // live instances of a type or group
    void changed(const std::string& typeId);            // drops the caches of a type and its groups
    const std::vector<std::string>& groupsOf(const std::string& typeId);
    std::vector<RuntimeInstance*> live() const;         // every live instance, in stacking order

    // Boxes and contact
    Rect bounds(const RuntimeInstance& inst) const { return bounds(inst, inst.x, inst.y); }
    Rect bounds(const RuntimeInstance& inst, double x, double y) const;
    Rect prevBounds(const RuntimeInstance& inst) const { return bounds(inst, inst.prevX, inst.prevY); }
    // Both of the above at once: a sprite's picture is looked up once.
    std::pair<Rect, Rect> boundsNowAndBefore(const RuntimeInstance& inst) const;
    // How a sprite's box comes from the picture it shows, wherever it stands:
    // `at(x, y)` is `bounds(inst, x, y)`. None for other kinds, in 3D, or
    // without a stored picture.
    struct PictureShape {
        const AnimationFrame* picture = nullptr;
        double width = 0, height = 0;  // the stored picture's size
        Rect at(double x, double y) const { return pictureBox(*picture, width, height, x, y); }
    };
    std::optional<PictureShape> pictureShape(const RuntimeInstance& inst) const;
    // The stored picture of the one a sprite shows, looked up and remembered with it.
    const ImageAsset* storedPicture(const RuntimeInstance& inst, const AnimationFrame& picture) const;
    // `bounds` of what is not a sprite showing a stored picture.
    Rect boundsWithoutPicture(const RuntimeInstance& inst, double x, double y) const;
    bool touching(const RuntimeInstance& a, const RuntimeInstance& b) const;
    // The same for boxes and pictures the caller already holds (each the
    // object's `bounds` and `currentPicture` now), with the last picture's image remembered in `memo` if given.
    bool touching(const RuntimeInstance& a, const Rect& boxA, const AnimationFrame* pictureA, const RuntimeInstance& b,
                  const Rect& boxB, const AnimationFrame* pictureB, ImageMemo* memo = nullptr) const;
    bool onScreen(const RuntimeInstance& inst) const;
    bool mouseOver(const InputView& view, const RuntimeInstance& inst) const;

    // Scrolling
    void scrollTo(std::optional<double> x, std::optional<double> y);
    void updateScroll();

    // 3D map and doors
    std::string cellAt(std::int64_t column, std::int64_t row) const;  // "" outside the map
    double doorOpen(std::int64_t column, std::int64_t row) const;
    bool openDoor(std::int64_t column, std::int64_t row);
    void updateDoors(double ms);
};

// Asked for every sprite several times a tick: the remembered answers come straight from the sprite.
inline std::optional<Scene::PictureShape> Scene::pictureShape(const RuntimeInstance& inst) const {
    if (inst.kind() != ObjectKind::Active || is3d()) return std::nullopt;
    const AnimationFrame* picture = currentPicture(inst);
    if (!picture) return std::nullopt;
    const PictureMemo& memo = inst.pictureMemo;
    const ImageAsset* stored = memo.storedKnown ? memo.stored : storedPicture(inst, *picture);
    if (!stored) return std::nullopt;
    return PictureShape{picture, static_cast<double>(stored->width), static_cast<double>(stored->height)};
}

inline Rect Scene::bounds(const RuntimeInstance& inst, double x, double y) const {
    if (auto shape = pictureShape(inst)) return shape->at(x, y);
    return boundsWithoutPicture(inst, x, y);
}

inline std::pair<Rect, Rect> Scene::boundsNowAndBefore(const RuntimeInstance& inst) const {
    if (auto shape = pictureShape(inst)) return {shape->at(inst.x, inst.y), shape->at(inst.prevX, inst.prevY)};
    return {boundsWithoutPicture(inst, inst.x, inst.y), boundsWithoutPicture(inst, inst.prevX, inst.prevY)};
}

// What `create` raises; inside an action the event runner reports the message.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace marzipod
