#pragma once
// One live object of a running level, as plain data. Instances are named by
// their integer `id` (unique within a scene, never reused) and owned by the
// scene; lookups hand out pointers that stay valid until the end-of-tick purge.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/project.hpp"

namespace marzipod {

struct Mover;  // a sprite's movement state, made and run by the movement part
struct TextLayout;  // a long text's pieces and their widths (text_layout.hpp)

// The side of the most recent collision: from the other thing towards this object.
struct CollisionNormal {
    int nx = 0, ny = 0;  // each -1, 0 or +1
};

// Gravity state of one object: `landed`, `startedFalling` and `hitCeiling`
// are one-tick signals cleared at the start of every tick.
struct GravityState {
    double vy = 0;  // pixels a tick, positive downwards
    bool enabled = false;
    bool onGround = false;
    bool landed = false;
    bool startedFalling = false;
    bool hitCeiling = false;
};

// Which picture a sprite shows.
struct AnimationState {
    std::optional<std::string> forced;  // set by "Change animation"
    double acc = 0;                     // progress towards the next picture
    bool done = false;                  // a non-looping animation reached its end
    bool finished = false;              // one-tick signal: it ended in this tick
    std::optional<bool> paused;         // "Stop the animation"
    std::optional<double> fps;          // "Set the animation speed"
    // Last, beside the flag of the optional holding the state: what the picture shown is chosen from.
    std::int64_t frame = 0;             // picture index in the direction's list
    std::string seq = "stopped";        // the animation shown (after fallback)
};

// An animation name as the sprite's type resolves it (with its fallbacks):
// `animation` is shown for `asked` while `type` stays the same; `name` is the
// shown animation's key in the type. None resolved when `animation` is null.
struct SequenceMemo {
    bool known = false;
    const ObjectType* type = nullptr;
    std::string asked;
    const std::string* name = nullptr;
    const Animation* animation = nullptr;
};

// The pictures an animation has for the direction a sprite faces.
struct FramesMemo {
    const Animation* animation = nullptr;  // none: nothing worked out yet
    int dir = 0;
    bool everyDirection = false;  // the animation is drawn facing one way at most: `frames` holds for any `dir`
    const std::vector<AnimationFrame>* frames = nullptr;
};

// What a sprite's look was worked out from and what it came to, so that each
// piece is worked out again only when what it depends on changes: the
// animator's choice from what the movement wants, and the picture shown now
// from the animation, direction and frame. The game's types and pictures never
// change while a level runs, so the pointers stay valid.
struct PictureMemo {
    // The picture shown and its size, first: they are asked for most often.
    bool known = false;
    bool storedKnown = false;  // `stored` looked up (on first need)
    bool everyDirection = false;  // the picture does not depend on `dir`
    int dir = 0;
    std::int64_t frame = 0;
    const AnimationFrame* picture = nullptr;
    const ImageAsset* stored = nullptr;  // the stored picture of `picture` (its size)
    SequenceMemo shown;   // the picture's: the animation the sprite shows
    FramesMemo frames;    // both's, as they mostly ask for the same animation
    SequenceMemo wanted;  // the animator's: what the movement or an action asks for
};

struct alignas(64) RuntimeInstance {
    // What a tick reads of every object comes first, so that a crowded level
    // touches few cache lines per object; what only some objects use follows.
    // Objects start on a cache line, so the first line holds identity and place.

    // Identity
    std::int64_t id = 0;
    const ObjectType* type = nullptr;    // the project's type, or ownType

    // Position and motion
    double x = 0, y = 0;          // sprites: the hot spot; other kinds: the top-left corner
    double prevX = 0, prevY = 0;  // where it was when the tick started
    int dir = 0;                  // 0..31
    bool held = false;            // waits at start: its movement does not run
    bool visible = true;
    bool dead = false;            // destroyed; leaves the scene at the end of the tick
    bool ping = false;            // one-tick signal: clicked, reached zero, answered, Enter
    double speed = 0;             // 0..100
    std::shared_ptr<Mover> mover; // sprites only; none after "Stick it to the background"
    GravityState grav;
    std::optional<CollisionNormal> lastCollision;

    // Look
    double fadeStep = 0;  // opacity lost a tick while fading out
    std::optional<AnimationState> anim;  // sprites only
    mutable PictureMemo pictureMemo;
    std::int64_t flashTicks = 0;
    double alpha = 1;

    // Identity, in words
    std::size_t layer = 0;               // stacking group
    std::optional<std::string> placedId; // the placed instance it came from; none when made in play
    std::string typeId;
    std::shared_ptr<ObjectType> ownType; // a private copy (a spawner whose interval changed)

    // Values
    std::array<double, 26> alt{};  // values A to Z
    std::uint32_t flags = 0;       // 32 switches
    double value = 0;  // counter/bar value, clock ms, chosen quiz answer, check box, shown line
    std::string text;  // text object, button, text box
    mutable std::shared_ptr<TextLayout> textLayout;  // a long text's pieces, from its last drawing

    // Timed and interactive objects
    bool paused = false;  // spawner not spawning, clock stopped, button greyed out
    double acc = 0;       // spawner: ms since the last spawn

    ObjectKind kind() const { return type->kind(); }
    // Makes `type` a private copy that may be changed without touching the game.
    ObjectType& ownTypeCopy();
};

}  // namespace marzipod
