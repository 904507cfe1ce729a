/*
 * Supplies the formula helper's lists and insertions, and splices an insertion into a field's
 * text. Offsets from the page count UTF-16 code units while the text is UTF-8, so byteOffset
 * converts them before the text is cut. After the insertion the caret is measured back in UTF-16.
 */
#include "formula_helper.hpp"

#include <algorithm>
#include <array>

#include "model/text_units.hpp"

namespace marzipod {
namespace {

using enum ObjectProperty;

constexpr std::array spriteValues{X, Y, Speed, Direction, Count, AnimFrame, Value, Flag, Width, Height};
constexpr std::array backdropValues{X, Y, Count, Width, Height};
constexpr std::array counterValues{Value, X, Y, Count};
constexpr std::array placeValues{X, Y};
constexpr std::array stringValues{Text, X, Y, Count};
constexpr std::array clockValues{Value, X, Y};
constexpr std::array barValues{Value, X, Y, Width};
constexpr std::array buttonValues{Text, X, Y};
constexpr std::array groupValues{X, Y, Count, Value, Flag};

// Insertions by function, in the order of FunctionName.
constexpr std::array<std::string_view, 17> functionInsertions = {
    "Random(10)", "Abs()", "Min(, )", "Max(, )", "Floor()", "Ceil()", "Round()", "Sqrt()", "Str()", "Val(\"\")",
    "Len(\"\")", "Left(\"\", 1)", "Right(\"\", 1)", "Mid(\"\", 0, 1)", "Distance(, , , )", "Angle(, , , )",
    "Global(\"A\")",
};
// Keeps this table in step with FunctionName, since functionInsertion indexes the table by the
// enum's value.
static_assert(functionInsertions.size() == Words<FunctionName>::names.size());

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The byte offset of a UTF-16 offset (clamped to the text).
std::size_t byteOffset(std::string_view text, std::size_t units) {
    std::size_t bytes = 0;
    // Steps over one lead byte and its continuation bytes at a time, so a cut never splits a
    // character. An offset that falls inside a surrogate pair rounds up past the whole character,
    // and an offset past the end gives the text's size.
    while (bytes < text.size() && utf16Length(text.substr(0, bytes)) < units) {
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
    }
    return bytes;
}

}  // namespace

std::span<const ObjectProperty> objectValuesOffered(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Active: return spriteValues;
        case ObjectKind::Backdrop:
        case ObjectKind::QuickBackdrop: return backdropValues;
        case ObjectKind::Counter: return counterValues;
        case ObjectKind::Score:
        case ObjectKind::Lives:
        case ObjectKind::Hiscores:
        case ObjectKind::Spawner: return placeValues;
        case ObjectKind::String: return stringValues;
        case ObjectKind::TimerDisplay:
        case ObjectKind::Quiz: return clockValues;
        case ObjectKind::Bar: return barValues;
        case ObjectKind::Button:
        case ObjectKind::TextInput: return buttonValues;
        case ObjectKind::Wall: return {};
        case ObjectKind::Group: return groupValues;
    }
    return {};
}

std::string objectValueInsertion(ObjectProperty prop, std::string_view objectName) {
    std::string out(wordOf(prop));
    out += "(\"";
    out += objectName;
    out += '"';
    // Value and Flag take a second argument, so a starting one is filled in: Value("Ball", "A") or
    // Flag("Ball", 0).
    if (prop == ObjectProperty::Value) out += ", \"A\"";
    if (prop == ObjectProperty::Flag) out += ", 0";
    out += ')';
    return out;
}

std::string_view functionInsertion(FunctionName fn) { return functionInsertions[static_cast<std::size_t>(fn)]; }

std::string operatorInsertion(char op) {
    // Other operators are padded with spaces, as the printer writes them: '*' gives " * ".
    if (op == '(' || op == ')') return std::string(1, op);
    return std::string(" ") + op + " ";
}

FieldAfterInsertion insertIntoField(std::string_view field, std::size_t selectionStart, std::size_t selectionEnd,
                                    std::string_view inserted) {
    const std::string_view kept = trimmed(field);
    // A whole replacement puts the caret at the inserted text's own length, for example 3 for " +
    // ".
    if (kept == "0" || kept == "\"\"") return {std::string(inserted), utf16Length(inserted)};
    // The selection may arrive reversed, and min and max put it in order, so start 5 and end 2
    // replace units 2 to 5.
    const std::size_t from = byteOffset(field, std::min(selectionStart, selectionEnd));
    const std::size_t to = byteOffset(field, std::max(selectionStart, selectionEnd));
    std::string text(field.substr(0, from));
    text += inserted;
    // The caret is measured before the rest of the field is appended, so it sits just after the
    // inserted text.
    const std::size_t caret = utf16Length(text);
    text += field.substr(to);
    return {std::move(text), caret};
}

}  // namespace marzipod
