/*
 * Gives formulas their vocabulary. The function rows and the object-value rows are constexpr
 * arrays indexed by enum value, and static_asserts check at compile time that each table has one
 * row per word and that every row sits at its enum's index, so functionInfo and objectValueInfo
 * can index directly. Name lookup runs the other way: it scans Words<Enum>::names without regard
 * to case and turns the matching position into the enum value. The parser uses both directions, to
 * recognise typed names and to check argument counts and result types.
 */
#include "expression_names.hpp"

namespace marzipod {
namespace {

using enum ValueType;

// valueCount is the exact number of bracketed values the parser demands, so Mid takes exactly
// three. gives is what expressionType reports for a call, which is how Str(...) makes a formula
// Text.
constexpr std::array functionTable = {
    FunctionInfo{FunctionName::Random, 1, Number, "Random(10) gives a whole number from 0 to 9"},
    FunctionInfo{FunctionName::Abs, 1, Number, "Abs(-5) gives 5 (removes the minus sign)"},
    FunctionInfo{FunctionName::Min, 2, Number, "Min(3, 7) gives the smaller number, 3"},
    FunctionInfo{FunctionName::Max, 2, Number, "Max(3, 7) gives the bigger number, 7"},
    FunctionInfo{FunctionName::Floor, 1, Number, "Floor(2.7) rounds down to 2"},
    FunctionInfo{FunctionName::Ceil, 1, Number, "Ceil(2.1) rounds up to 3"},
    FunctionInfo{FunctionName::Round, 1, Number, "Round(2.5) rounds to the nearest whole number, 3"},
    FunctionInfo{FunctionName::Sqrt, 1, Number, "Sqrt(9) gives the square root, 3"},
    FunctionInfo{FunctionName::Str, 1, Text, "Str(42) turns a number into text \"42\""},
    FunctionInfo{FunctionName::Val, 1, Number, "Val(\"42\") turns text into the number 42"},
    FunctionInfo{FunctionName::Len, 1, Number, "Len(\"hello\") gives the number of letters, 5"},
    FunctionInfo{FunctionName::Left, 2, Text, "Left(\"hello\", 2) gives the first letters, \"he\""},
    FunctionInfo{FunctionName::Right, 2, Text, "Right(\"hello\", 2) gives the last letters, \"lo\""},
    FunctionInfo{FunctionName::Mid, 3, Text, "Mid(\"hello\", 1, 3) gives \"ell\""},
    FunctionInfo{FunctionName::Distance, 4, Number,
                 "Distance(X(\"Hero\"), Y(\"Hero\"), X(\"Ghost\"), Y(\"Ghost\")) gives how far apart they are, in pixels"},
    FunctionInfo{FunctionName::Angle, 4, Number,
                 "Angle(X(\"Hero\"), Y(\"Hero\"), X(\"Ghost\"), Y(\"Ghost\")) gives the direction (0 to 31) from the first point to the second"},
    FunctionInfo{FunctionName::Global, 1, Number,
                 "Global(\"A\") is global value A, which keeps its number from level to level"},
};

// fewestExtra and mostExtra count values after the quoted object name. Value allows 0 to 1, so
// both Value("Counter") and Value("Hero", "A") read. Flag needs exactly 1, and every other row
// needs none.
constexpr std::array objectValueTable = {
    ObjectValueInfo{ObjectProperty::X, 0, 0, Number, "X(\"Ball\") is how far across the Ball is"},
    ObjectValueInfo{ObjectProperty::Y, 0, 0, Number, "Y(\"Ball\") is how far down the Ball is"},
    ObjectValueInfo{ObjectProperty::Speed, 0, 0, Number, "Speed(\"Ball\") is how fast it moves (0-100)"},
    ObjectValueInfo{ObjectProperty::Direction, 0, 0, Number, "Direction(\"Ball\") is 0 right, 8 up, 16 left, 24 down"},
    ObjectValueInfo{ObjectProperty::Count, 0, 0, Number, "Count(\"Brick\") is how many Bricks there are"},
    ObjectValueInfo{ObjectProperty::AnimFrame, 0, 0, Number, "AnimFrame(\"Hero\") is the picture number in the animation"},
    ObjectValueInfo{ObjectProperty::Value, 0, 1, Number, "Value(\"Counter\") or Value(\"Hero\", \"A\") for alterable value A"},
    ObjectValueInfo{ObjectProperty::Flag, 1, 1, Number, "Flag(\"Hero\", 0) is 1 if flag 0 is on, otherwise 0"},
    ObjectValueInfo{ObjectProperty::Text, 0, 0, Text, "Text(\"Message\") is the words in a String object"},
    ObjectValueInfo{ObjectProperty::Width, 0, 0, Number, "Width(\"Hero\") is how wide it is"},
    ObjectValueInfo{ObjectProperty::Height, 0, 0, Number, "Height(\"Hero\") is how tall it is"},
};

// A row added without its word, or a word added without its row, fails to compile instead of
// letting a lookup index past the table.
static_assert(functionTable.size() == Words<FunctionName>::names.size());
static_assert(objectValueTable.size() == Words<ObjectProperty>::names.size());

// Rows are looked up by position, so each row must stand at its enum's place.
constexpr bool rowsInEnumOrder() {
    // Each row's own enum value must equal its index. Swapping the Min and Max rows would put Max
    // (3) at index 2 and stop the build.
    for (std::size_t i = 0; i < functionTable.size(); ++i)
        if (static_cast<std::size_t>(functionTable[i].fn) != i) return false;
    for (std::size_t i = 0; i < objectValueTable.size(); ++i)
        if (static_cast<std::size_t>(objectValueTable[i].prop) != i) return false;
    return true;
}
static_assert(rowsInEnumOrder());

// Only ASCII A-Z is folded. Every other byte, including each byte of a UTF-8 character, passes
// unchanged, so a non-ASCII letter matches only itself.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lengths are compared first, then byte by byte. "abs" matches "ABS", but "Abs " does not, because
// the space makes it one longer.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// A linear scan in which the first match wins. Word-list position i becomes enum value i, and no
// match gives nullopt.
template <typename Enum>
std::optional<Enum> named(std::string_view typed) {
    const auto& names = Words<Enum>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (sameIgnoringCase(names[i], typed)) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace

// Indexes directly. The static_asserts above keep every enumerator in range and on its own row.
const FunctionInfo& functionInfo(FunctionName fn) { return functionTable[static_cast<std::size_t>(fn)]; }

const ObjectValueInfo& objectValueInfo(ObjectProperty prop) {
    return objectValueTable[static_cast<std::size_t>(prop)];
}

// Game values have no info table; only their names are matched.
std::optional<GlobalName> globalNamed(std::string_view typed) { return named<GlobalName>(typed); }
std::optional<FunctionName> functionNamed(std::string_view typed) { return named<FunctionName>(typed); }
std::optional<ObjectProperty> objectValueNamed(std::string_view typed) { return named<ObjectProperty>(typed); }

}  // namespace marzipod
