#pragma once
// The facts behind the formula helper ("ƒx") of formula fields: which object
// values each kind of object offers, what choosing a value, function or
// operator inserts, and how an insertion changes the field.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "model/word_lists.hpp"

namespace marzipod {

// Object values offered for a kind, in the order the helper lists them (none for walls).
std::span<const ObjectProperty> objectValuesOffered(ObjectKind kind);
// What choosing an object value inserts: X("Ball"), Value("Ball", "A"), Flag("Ball", 0).
std::string objectValueInsertion(ObjectProperty prop, std::string_view objectName);
// What choosing a function inserts: Random(10), Min(, ), Val("") ...
std::string_view functionInsertion(FunctionName fn);
// What an operator button inserts: "+" gives " + "; brackets stand alone.
std::string operatorInsertion(char op);

// A formula field after an insertion, with the caret just after the inserted
// text. Offsets count UTF-16 code units, as the page's text fields do.
struct FieldAfterInsertion {
    std::string text;
    std::size_t caret = 0;
};
// Replaces the selection [selectionStart, selectionEnd) by the inserted text;
// a field holding only 0 or only "" (trimmed) is replaced whole.
FieldAfterInsertion insertIntoField(std::string_view field, std::size_t selectionStart, std::size_t selectionEnd,
                                    std::string_view inserted);

}  // namespace marzipod
