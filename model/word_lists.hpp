#pragma once
// Every closed list of words a game file may hold, one table per list in the
// order the file format gives it. The enumerators follow the tables row by row,
// so a value's position in its table is its enumerator.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace marzipod {

template <typename Enum>
struct Words;  // specialised below: static constexpr std::array names

// The stored word of a value, and the value of a stored word (if it is one).
template <typename Enum>
constexpr std::string_view wordOf(Enum value) {
    return Words<Enum>::names[static_cast<std::size_t>(value)];
}
template <typename Enum>
constexpr std::optional<Enum> fromWord(std::string_view word) {
    const auto& names = Words<Enum>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == word) return static_cast<Enum>(i);
    return std::nullopt;
}

#define MARZIPOD_WORDS(Enum, ...)                                              \
    template <>                                                                \
    struct Words<Enum> {                                                       \
        static constexpr std::array names = std::to_array<std::string_view>({__VA_ARGS__}); \
    }

// How movers treat a backdrop.
enum class Obstacle { None, Obstacle, Platform, Ladder };
MARZIPOD_WORDS(Obstacle, "none", "obstacle", "platform", "ladder");

enum class GravityDirection { Down, Up, Off };
MARZIPOD_WORDS(GravityDirection, "down", "up", "off");

enum class BackgroundMode { Stretch, Across, Tile };
MARZIPOD_WORDS(BackgroundMode, "stretch", "across", "tile");

enum class LevelView { Flat, FirstPerson };
MARZIPOD_WORDS(LevelView, "2d", "3d");

enum class FollowAxes { Both, X, Y };
MARZIPOD_WORDS(FollowAxes, "both", "x", "y");

enum class TouchShow { Auto, Always, Never };
MARZIPOD_WORDS(TouchShow, "auto", "always", "never");

enum class TouchPad { Auto, All, LeftRight, UpDown, None };
MARZIPOD_WORDS(TouchPad, "auto", "all", "leftRight", "upDown", "none");

enum class TextAlign { Left, Center, Right };
MARZIPOD_WORDS(TextAlign, "left", "center", "right");

// The key a platform mover jumps with.
enum class JumpControl { Up, Fire1, Fire2 };
MARZIPOD_WORDS(JumpControl, "up", "fire1", "fire2");

enum class SoundMime { Wav, Ogg, Mpeg };
MARZIPOD_WORDS(SoundMime, "audio/wav", "audio/ogg", "audio/mpeg");

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
MARZIPOD_WORDS(Comparison, "=", "<>", "<", "<=", ">", ">=");

// Formula operators, functions, game values and object values.
enum class BinaryOperator { Add, Subtract, Multiply, Divide, Modulo };
MARZIPOD_WORDS(BinaryOperator, "+", "-", "*", "/", "%");

enum class FunctionName {
    Random, Abs, Min, Max, Floor, Ceil, Round, Sqrt, Str, Val, Len, Left, Right, Mid,
    Distance, Angle, Global
};
MARZIPOD_WORDS(FunctionName, "Random", "Abs", "Min", "Max", "Floor", "Ceil", "Round", "Sqrt",
               "Str", "Val", "Len", "Left", "Right", "Mid", "Distance", "Angle", "Global");

enum class GlobalName {
    Score, Lives, Timer, FrameNumber, MouseX, MouseY, FrameWidth, FrameHeight, Score2, Lives2,
    ScrollX, ScrollY
};
MARZIPOD_WORDS(GlobalName, "Score", "Lives", "Timer", "FrameNumber", "MouseX", "MouseY",
               "FrameWidth", "FrameHeight", "Score2", "Lives2", "ScrollX", "ScrollY");

enum class ObjectProperty { X, Y, Speed, Direction, Count, AnimFrame, Value, Flag, Text, Width, Height };
MARZIPOD_WORDS(ObjectProperty, "X", "Y", "Speed", "Direction", "Count", "AnimFrame", "Value",
               "Flag", "Text", "Width", "Height");

// Tags of the tagged records. Each order is the order of the alternatives of
// the record's std::variant.
enum class ObjectKind {
    Active, Backdrop, QuickBackdrop, Wall, Group, Counter, Score, Lives, String, TextInput, Quiz,
    Hiscores, TimerDisplay, Bar, Button, Spawner
};
MARZIPOD_WORDS(ObjectKind, "active", "backdrop", "quickBackdrop", "wall", "group", "counter",
               "score", "lives", "string", "textInput", "quiz", "hiscores", "timerDisplay", "bar",
               "button", "spawner");

enum class MovementKind {
    Static, EightDirections, Platform, BouncingBall, Path, Mouse, Patrol, Follow, Racer, FirstPerson
};
MARZIPOD_WORDS(MovementKind, "static", "eightDirections", "platform", "bouncingBall", "path",
               "mouse", "patrol", "follow", "racer", "firstPerson");

enum class EventRowKind { Event, Group, Comment };
MARZIPOD_WORDS(EventRowKind, "event", "group", "comment");

enum class FrameTargetKind { Frame, Next, Previous, Restart };
MARZIPOD_WORDS(FrameTargetKind, "frame", "next", "previous", "restart");

enum class ParamKind {
    Expr, ObjectRef, Direction, Key, Animation, FrameRef, SoundRef, Position, Comparison, Choice,
    GroupRef, Flag, AltValue, PlayArea
};
MARZIPOD_WORDS(ParamKind, "expr", "objectRef", "direction", "key", "animation", "frameRef",
               "soundRef", "position", "comparison", "choice", "groupRef", "flag", "altValue",
               "playArea");

enum class ExpressionKind { Num, Str, Bin, Neg, Call, Global, Obj };
MARZIPOD_WORDS(ExpressionKind, "num", "str", "bin", "neg", "call", "global", "obj");

enum class FillType { Solid, Gradient };
MARZIPOD_WORDS(FillType, "solid", "gradient");

#undef MARZIPOD_WORDS

}  // namespace marzipod
