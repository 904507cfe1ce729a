/*
 * Works out a game's on-screen touch controls from the keys of player 1 that it reads. usedKeys
 * collects key codes in first-found order: first from the event conditions of every frame (groups
 * at any depth), then from the movement of each Active type, and it also notes which codes jump.
 * touchPlan turns the stored pad setting, or for Auto whether left/right and up/down are used,
 * into a pad. It fills at most four buttons with used keys the pad does not already offer.
 * padKeysAt turns a touch offset into the pad keys it holds.
 */
#include "touch_plan.hpp"

#include <algorithm>
#include <cmath>

#include "key_names.hpp"

namespace marzipod {

namespace {

// Both stored and derived button lists are cut to this many.
constexpr std::size_t maxButtons = 4;
constexpr double pi = 3.14159265358979323846;

// Keeps the list free of repeats while keeping first-found order, which later decides the order of
// the buttons.
void addOnce(std::vector<std::string>& codes, const std::string& code) {
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
}

bool contains(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Only the two fire conditions and conditions whose id starts with "keyboard." count; for the
// latter every KeyParam parameter adds its code, whatever the parameter is called.
void addConditionKeys(const Condition& condition, const Controls& c, std::vector<std::string>& codes) {
    if (condition.def == "player.pressedFire1") addOnce(codes, c.fire1);
    if (condition.def == "player.pressedFire2") addOnce(codes, c.fire2);
    if (condition.def.rfind("keyboard.", 0) != 0) return;
    for (const auto& [name, value] : condition.params)
        if (const auto* key = std::get_if<KeyParam>(&value)) addOnce(codes, key->code);
}

// Groups are followed at any depth; a row holding neither an event nor a group adds nothing.
void addRowKeys(const std::vector<EventRow>& rows, const Controls& c, std::vector<std::string>& codes) {
    for (const EventRow& row : rows) {
        if (const auto* event = std::get_if<Event>(&row.body)) {
            for (const Condition& condition : event->conditions) addConditionKeys(condition, c, codes);
        } else if (const auto* group = std::get_if<EventGroup>(&row.body)) {
            addRowKeys(group->rows, c, codes);
        }
    }
}

// Bit d of the mask allows direction d; the shift is done on the unsigned value so a negative mask
// still reads bit by bit.
bool allowsAny(std::int64_t mask, std::initializer_list<int> directions) {
    return std::any_of(directions.begin(), directions.end(),
                       [mask](int d) { return ((static_cast<std::uint64_t>(mask) >> d) & 1u) != 0; });
}

void addMovementKeys(const Movement& movement, const Controls& c, UsedKeys& used) {
    switch (movementKind(movement)) {
        // A first-person walker turns with left and right and walks with up
        // and down: without the pad a 3D level could not be played by touch.
        case MovementKind::Racer:
        case MovementKind::FirstPerson:
            for (const std::string* code : {&c.up, &c.down, &c.left, &c.right}) addOnce(used.codes, *code);
            break;
        case MovementKind::EightDirections: {
            // Directions 0 right, 4 up-right, 8 up, 12 up-left, 16 left, 20 down-left, 24 down, 28 down-right.
            const std::int64_t mask = std::get<EightDirectionsMovement>(movement).directions;
            // A diagonal counts for both of its arrows: a mask with only bit 4 (up-right) adds
            // both right and up.
            if (allowsAny(mask, {0, 4, 28})) addOnce(used.codes, c.right);
            if (allowsAny(mask, {16, 12, 20})) addOnce(used.codes, c.left);
            if (allowsAny(mask, {8, 4, 12})) addOnce(used.codes, c.up);
            if (allowsAny(mask, {24, 28, 20})) addOnce(used.codes, c.down);
            break;
        }
        // The jump key is recorded in jumpCodes as well, so its button is labelled "Jump" rather
        // than with the key's name.
        case MovementKind::Platform: {
            addOnce(used.codes, c.left);
            addOnce(used.codes, c.right);
            const JumpControl jump = std::get<PlatformMovement>(movement).jumpControl;
            const std::string& code = jump == JumpControl::Fire1 ? c.fire1 : jump == JumpControl::Fire2 ? c.fire2 : c.up;
            addOnce(used.codes, code);
            addOnce(used.jumpCodes, code);
            break;
        }
        default:
            break;  // no other movement reads the keyboard of player 1 (strafing with Shift is left to keyboards)
    }
}

// For example, a platformer jumping with up uses left, right and up, so it gets All.
TouchPad autoPad(const UsedKeys& used, const Controls& c) {
    const bool across = contains(used.codes, c.left) || contains(used.codes, c.right);
    const bool upDown = contains(used.codes, c.up) || contains(used.codes, c.down);
    if (across && upDown) return TouchPad::All;
    if (across) return TouchPad::LeftRight;
    if (upDown) return TouchPad::UpDown;
    return TouchPad::None;
}

}  // namespace

// Event keys come before movement keys, so they take the earlier places in the order.
UsedKeys usedKeys(const Project& project) {
    const Controls& c = project.settings.controls;
    UsedKeys used;
    for (const Frame& frame : project.frames) addRowKeys(frame.events, c, used.codes);
    for (const auto& [id, type] : project.objectTypes)
        if (const auto* sprite = fieldsOf<ActiveType>(type)) addMovementKeys(sprite->movement, c, used);
    return used;
}

// Auto offers no keys here; touchPlan resolves it before calling, and padKeysAt returns early for
// it.
std::vector<std::string> padCodes(TouchPad pad, const Controls& c) {
    switch (pad) {
        case TouchPad::All: return {c.up, c.down, c.left, c.right};
        case TouchPad::LeftRight: return {c.left, c.right};
        case TouchPad::UpDown: return {c.up, c.down};
        case TouchPad::Auto:
        case TouchPad::None: return {};
    }
    return {};
}

TouchPlan touchPlan(const Project& project) {
    const Controls& c = project.settings.controls;
    // Without stored settings, a default-constructed TouchControls is used.
    const TouchControls stored = project.settings.touchControls.value_or(TouchControls{});
    const UsedKeys used = usedKeys(project);

    TouchPlan plan;
    plan.pad = stored.pad == TouchPad::Auto ? autoPad(used, c) : stored.pad;
    const std::vector<std::string> covered = padCodes(plan.pad, c);

    std::vector<std::string> codes;
    // Stored buttons are taken as given, the first four, whether or not the game uses them or the
    // pad covers them.
    if (stored.buttons) {
        for (const std::string& code : *stored.buttons)
            if (codes.size() < maxButtons) codes.push_back(code);
    } else {
        // Fire1 and fire2 head the candidates so they get the first buttons. For example, a
        // platformer jumping with fire1 on a LeftRight pad yields the single button fire1,
        // labelled "Jump".
        std::vector<std::string> candidates{c.fire1, c.fire2};
        candidates.insert(candidates.end(), used.codes.begin(), used.codes.end());
        for (const std::string& code : candidates) {
            if (codes.size() == maxButtons) break;
            if (contains(used.codes, code) && !contains(covered, code)) addOnce(codes, code);
        }
    }
    for (const std::string& code : codes)
        plan.buttons.push_back({code, contains(used.jumpCodes, code) ? "Jump" : shortKeyLabel(code)});
    return plan;
}

std::vector<std::string> padKeysAt(TouchPad pad, const Controls& c, double dx, double dy, double radius) {
    if (pad == TouchPad::None || pad == TouchPad::Auto) return {};
    // The middle quarter is a dead zone: with radius 100, a touch at (10, 20) is 22.4 from the
    // centre, below 25, so nothing is held.
    if (std::hypot(dx, dy) < radius * 0.25) return {};
    // The eighth of the circle, screen y downwards: 0 right, 2 down, 4 left, 6 up.
    const int k = static_cast<int>(std::lround(std::atan2(dy, dx) / (pi / 4) + 8)) % 8;
    const std::vector<std::string> offered = padCodes(pad, c);
    std::vector<std::string> keys;
    // A key is held only if k lies in one of its three eighths and the pad offers it: on a
    // LeftRight pad, k 7 holds right alone.
    auto hold = [&](const std::string& code, std::initializer_list<int> eighths) {
        if (std::find(eighths.begin(), eighths.end(), k) != eighths.end() && contains(offered, code)) keys.push_back(code);
    };
    hold(c.right, {7, 0, 1});
    hold(c.down, {1, 2, 3});
    hold(c.left, {3, 4, 5});
    hold(c.up, {5, 6, 7});
    return keys;
}

}  // namespace marzipod
