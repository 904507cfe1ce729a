/*
 * Checks touchPlan, which chooses an on-screen pad and up to four buttons. It works from the
 * sprite's movement and the keys named by keyboard conditions, unless the project stores its own
 * touch settings. It also checks padKeysAt, which turns a touch offset into arrow keys, and the
 * key display names and short labels.
 */
#include "engine/touch_plan.hpp"

#include <gtest/gtest.h>

#include "model/defaults.hpp"
#include "model/direction.hpp"
#include "engine/key_names.hpp"

namespace marzipod {
namespace {

// A project with one sprite type, "hero", using the given movement. No copy of it is placed.
Project withSprite(Movement movement) {
    Project game = newProject("Touch");
    ObjectType type;
    type.id = "hero";
    type.name = "Hero";
    ActiveType sprite;
    sprite.movement = std::move(movement);
    type.fields = sprite;
    game.objectTypes.set("hero", type);
    return game;
}

// Adds an event whose only condition fires when the key is pressed. With inGroup it is nested in
// an event group, which checks that keys inside groups are found too.
void addKeyCondition(Project& game, const std::string& code, bool inGroup = false) {
    Condition condition;
    condition.id = "c" + code;
    condition.def = "keyboard.uponPressing";
    condition.params.set("key", KeyParam{code});
    EventRow row{"e" + code, Event{{condition}, {}, std::nullopt}};
    if (inGroup) row = EventRow{"g" + code, EventGroup{"Keys", true, false, std::nullopt, {row}}};
    game.frames.front().events.push_back(row);
}

TEST(TouchPlan, PlatformJumpingWithFireOne) {
    PlatformMovement platform;
    platform.jumpControl = JumpControl::Fire1;
    const TouchPlan plan = touchPlan(withSprite(platform));
    EXPECT_EQ(plan.pad, TouchPad::LeftRight);
    // Here fire one is the Space key, which gets the label "Jump".
    EXPECT_EQ(plan.buttons, (std::vector<TouchButton>{{"Space", "Jump"}}));
}

// A walker limited to left and right gets the left–right pad.
TEST(TouchPlan, LeftRightWalkerAndTheP) {
    EightDirectionsMovement walker;
    walker.directions = leftAndRight;
    Project game = withSprite(walker);
    addKeyCondition(game, "KeyP", true);
    const TouchPlan plan = touchPlan(game);
    EXPECT_EQ(plan.pad, TouchPad::LeftRight);
    EXPECT_EQ(plan.buttons, (std::vector<TouchButton>{{"KeyP", "P"}}));
}

// The racer gets the full pad, so ArrowUp needs no button. The remaining keys come out as Space,
// Shift, Z, X, and C and V are cut by the limit of four.
TEST(TouchPlan, ButtonsInOrderWithoutPadKeysAtMostFour) {
    Project game = withSprite(RacerMovement{});
    for (const char* code : {"KeyZ", "ArrowUp", "Space", "KeyX", "KeyC", "ShiftLeft", "KeyV"}) addKeyCondition(game, code);
    const TouchPlan plan = touchPlan(game);
    EXPECT_EQ(plan.pad, TouchPad::All);
    EXPECT_EQ(plan.buttons, (std::vector<TouchButton>{
                                {"Space", "Space"}, {"ShiftLeft", "Shift"}, {"KeyZ", "Z"}, {"KeyX", "X"}}));
}

// With no stored settings, a first-person walker gets the full pad and no buttons.
TEST(TouchPlan, StoredSettingsWin) {
    Project game = withSprite(FirstPersonMovement{});
    EXPECT_EQ(touchPlan(game).pad, TouchPad::All) << "a first-person walker turns and walks with the arrows";
    EXPECT_TRUE(touchPlan(game).buttons.empty());
    // Five keys are stored, and only the first four become buttons, in the stored order.
    game.settings.touchControls = TouchControls{TouchShow::Always, TouchPad::UpDown,
                                                std::vector<std::string>{"KeyA", "Enter", "ControlLeft", "Digit1", "KeyE"}};
    const TouchPlan plan = touchPlan(game);
    EXPECT_EQ(plan.pad, TouchPad::UpDown);
    EXPECT_EQ(plan.buttons, (std::vector<TouchButton>{{"KeyA", "A"}, {"Enter", "Enter"}, {"ControlLeft", "Ctrl"},
                                                      {"Digit1", "1"}}));
}

// Offsets use screen axes, so negative dy is up. An offset of 60 in each axis yields both arrows,
// the left–right pad ignores dy, and the None pad yields nothing.
TEST(TouchPlan, PadDirections) {
    const Controls c;
    struct Case { TouchPad pad; double dx, dy; std::vector<std::string> keys; };
    const Case cases[] = {
        {TouchPad::All, 20, 0, {}},  // inside the dead zone (radius 100)
        {TouchPad::All, 80, 0, {"ArrowRight"}},
        {TouchPad::All, 60, -60, {"ArrowRight", "ArrowUp"}},
        {TouchPad::All, -60, 60, {"ArrowDown", "ArrowLeft"}},
        {TouchPad::All, 0, -90, {"ArrowUp"}},
        {TouchPad::LeftRight, 60, -60, {"ArrowRight"}},
        {TouchPad::LeftRight, 0, -90, {}},
        {TouchPad::None, 90, 0, {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(padKeysAt(k.pad, c, k.dx, k.dy, 100), k.keys) << k.dx << "," << k.dy;
}

TEST(KeyNames, DisplayAndShortLabels) {
    struct Case { const char* code; const char* display; const char* label; };
    // Arrows get a symbol label and the side is dropped from modifier labels. An unknown code
    // keeps the code itself as its label, while NumpadAdd gets a spaced name.
    const Case cases[] = {
        {"ArrowUp", "Up arrow", "\xE2\x86\x91"},  {"KeyA", "A", "A"},          {"Digit1", "1", "1"},
        {"Space", "Space bar", "Space"},          {"ShiftLeft", "Shift Left", "Shift"},
        {"ControlRight", "Control Right", "Ctrl"}, {"AltLeft", "Alt Left", "Alt"}, {"Enter", "Enter", "Enter"},
        {"ArrowSideways", "Sideways arrow", "ArrowSideways"}, {"NumpadAdd", "Numpad Add", "Numpad Add"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(keyDisplayName(k.code), k.display);
        EXPECT_EQ(shortKeyLabel(k.code), k.label);
    }
}

}  // namespace
}  // namespace marzipod
