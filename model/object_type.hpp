#pragma once
// Object definitions shared by every copy placed in the levels, one record per
// kind, and the pieces they are made of (animations, display styles, fills).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "movement.hpp"
#include "ordered_map.hpp"
#include "word_lists.hpp"

namespace marzipod {

struct Point { double x = 0, y = 0; };

// One picture of an animation: where it sits on the object and where shots leave it.
struct AnimationFrame {
    std::string imageId;
    Point hotspot;
    Point actionPoint;
};
struct AnimationDirection { std::vector<AnimationFrame> frames; };
struct Animation {
    double fps = 8;          // 0 freezes it
    bool loop = true;
    std::int64_t backTo = 0; // the picture a looping animation returns to
    std::optional<bool> followSpeed;
    OrderedMap<AnimationDirection> directions;  // keys "0" to "31"
};

struct DisplayStyle {
    std::string font = "monospace";
    double size = 20;
    std::string color = "#ffffff";
    TextAlign align = TextAlign::Left;
};

// Fill of a quick backdrop. Alternatives in the order of FillType.
struct SolidFill { std::string color; };
struct GradientFill { std::string from, to; bool vertical = false; };
using BlockFill = std::variant<SolidFill, GradientFill>;

// Kind-specific fields. Alternatives of ObjectKindFields in the order of ObjectKind.
struct ActiveType {
    std::optional<bool> gravity;
    OrderedMap<Animation> animations;
    Movement movement;
    bool fineCollision = true;
    bool destroyIfTooFar = true;
    std::vector<std::string> altValueNames;
    bool playerTwo = false;  // stored as "player": 2
    std::optional<bool> waitsAtStart;
};
struct BackdropType { std::string imageId; Obstacle obstacle = Obstacle::None; };
struct QuickBackdropType {
    double width = 128, height = 32;
    Obstacle obstacle = Obstacle::Obstacle;
    BlockFill fill = SolidFill{"#5f574f"};
};
struct WallType {
    std::string imageId;  // its 64 x 64 texture
    bool door = false;
    std::optional<bool> locked;
};
struct GroupType { std::vector<std::string> members; };
struct CounterType {
    double initial = 0, min = -999999, max = 999999;
    std::string label;
    DisplayStyle display;
};
struct ScoreType { std::string label; DisplayStyle display; bool playerTwo = false; };
struct LivesType {
    std::string label;
    DisplayStyle display;
    std::optional<std::string> iconImageId;
    bool playerTwo = false;
};
struct StringType {
    std::string text;
    double width = 200;
    DisplayStyle display;
    std::optional<std::vector<std::string>> lines;
};
struct TextInputType {
    double width = 240;
    std::string placeholder;
    std::int64_t maxLength = 12;
    DisplayStyle display;
};
struct QuizType {
    std::string question;
    std::vector<std::string> answers;
    std::int64_t correct = 0;
    double width = 360;
    std::string color;
    DisplayStyle display;
};
struct HiscoresType { std::int64_t count = 5; DisplayStyle display; };
struct TimerDisplayType {
    std::string label;
    double seconds = 60;
    bool countDown = true;
    DisplayStyle display;
};
struct BarType {
    double width = 120, height = 14, max = 100, initial = 100;
    std::string color, back;
    std::optional<bool> vertical;
};
struct ButtonType {
    std::string text;
    double width = 120, height = 40;
    std::string color, textColor;
    std::optional<bool> checkbox;
    std::optional<std::string> imageId;
};
struct SpawnerType {
    std::string spawnTypeId;
    double everyMs = 2000, spreadX = 0, spreadY = 0;
    std::int64_t direction = -1;  // -1 keeps the new copy's own direction
    bool runningAtStart = true;
};

using ObjectKindFields =
    std::variant<ActiveType, BackdropType, QuickBackdropType, WallType, GroupType, CounterType,
                 ScoreType, LivesType, StringType, TextInputType, QuizType, HiscoresType,
                 TimerDisplayType, BarType, ButtonType, SpawnerType>;

struct ObjectType {
    std::string id;
    std::string name;
    bool visibleAtStart = true;
    ObjectKindFields fields;
    ObjectKind kind() const { return static_cast<ObjectKind>(fields.index()); }
};

// Typed access to a kind's fields: nullptr when the type is of another kind.
template <typename Fields>
const Fields* fieldsOf(const ObjectType& type) { return std::get_if<Fields>(&type.fields); }
template <typename Fields>
Fields* fieldsOf(ObjectType& type) { return std::get_if<Fields>(&type.fields); }

// Kinds placed and drawn in screen coordinates, unmoved by scrolling.
bool isOnScreenKind(ObjectKind kind);

}  // namespace marzipod
