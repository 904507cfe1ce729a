/*
 * Turns the project into the JSON that the formula panel reads, and works out a field's text after
 * an insertion. formulaPanelJson writes, in a fixed order, the operator buttons, one entry per
 * object type with the value buttons its kind offers, the game values, and every function. Each
 * button goes through the same helper, so each one has label, insert and tooltip keys.
 * insertionJson passes the field and its selection to insertIntoField and returns the resulting
 * text and caret.
 */
#include "formula_panel.hpp"

#include "events/expression_names.hpp"
#include "events/formula_helper.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// element() is called first so that the object is written into the array that is currently open.
// The tooltip may be empty, as it is for operators and game values.
void button(JsonOut& out, std::string_view label, std::string_view insert, std::string_view tooltip) {
    out.element();
    out.beginObject();
    out.member("label", label);
    out.member("insert", insert);
    out.member("tooltip", tooltip);
    out.endObject();
}

}  // namespace

std::string formulaPanelJson(const Project& project) {
    JsonOut out(false);
    out.beginObject();
    out.key("operators");
    out.beginArray();
    // The minus button shows "−" but inserts whatever operatorInsertion gives for the ASCII '-'.
    constexpr std::pair<std::string_view, char> operators[] = {{"+", '+'}, {"−", '-'}, {"*", '*'},
                                                               {"/", '/'}, {"(", '('}, {")", ')'}};
    for (const auto& [label, op] : operators) button(out, label, operatorInsertion(op), "");
    out.endArray();
    out.key("objects");
    out.beginArray();
    // Object types are listed in the project's own order. With no types the array stays empty, and
    // noObjects gives the text to show instead.
    for (const auto& [id, type] : project.objectTypes) {
        out.element();
        out.beginObject();
        out.member("name", type.name);
        out.key("buttons");
        out.beginArray();
        for (ObjectProperty prop : objectValuesOffered(type.kind()))
            button(out, wordOf(prop), objectValueInsertion(prop, type.name), objectValueInfo(prop).help);
        out.endArray();
        out.endObject();
    }
    out.endArray();
    out.member("noObjects", "No objects yet");
    out.key("values");
    out.beginArray();
    // A game value's label and its insertion are the same text.
    for (std::string_view name : Words<GlobalName>::names) button(out, name, name, "");
    out.endArray();
    out.key("functions");
    out.beginArray();
    // Each index from 0 up to the size of the names table is cast to a FunctionName, so every
    // named function gets a button.
    for (std::size_t i = 0; i < Words<FunctionName>::names.size(); ++i) {
        const auto fn = static_cast<FunctionName>(i);
        button(out, wordOf(fn), functionInsertion(fn), functionInfo(fn).help);
    }
    out.endArray();
    out.endObject();
    return out.take();
}

std::string insertionJson(std::string_view field, std::size_t start, std::size_t end, std::string_view inserted) {
    FieldAfterInsertion after = insertIntoField(field, start, end, inserted);
    JsonOut out(false);
    out.beginObject();
    out.member("text", after.text);
    out.member("caret", static_cast<double>(after.caret));
    out.endObject();
    return out.take();
}

}  // namespace marzipod
