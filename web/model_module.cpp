// The model module: the game file reader and writer for JavaScript. Every
// call answers a plain object; no C++ exception reaches the caller.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <string>
#include <string_view>

#include "defaults.hpp"
#include "engine/work_limits.hpp"
#include "game_file.hpp"

namespace marzipod::web {

namespace {

using emscripten::val;

// Texts cross between JavaScript and the module as UTF-8 in the module's
// memory, through the JavaScript engine's own encoder and decoder: a game's
// text is megabytes, which a conversion a character at a time in JavaScript
// takes longer to carry across than the module takes to read. The encoder
// writes a lone surrogate as U+FFFD and keeps the character after it.

// The UTF-8 of a JavaScript string; any other value is taken as JavaScript
// writes it as a string.
std::string fromJs(const val& value) {
    static const val encoder = val::global("TextEncoder").new_();
    const val text = value.isString() ? value : val::global("String")(value);
    std::size_t units = text["length"].as<std::size_t>();
    std::string bytes;
    // One byte per UTF-16 unit is enough for ASCII, which game texts mostly are;
    // what is left of other texts takes at most three bytes a unit.
    bytes.resize(units);
    std::size_t done = 0;
    std::size_t written = 0;
    val rest = text;
    for (;;) {
        auto* room = reinterpret_cast<unsigned char*>(bytes.data()) + written;
        val progress = encoder.call<val>("encodeInto", rest, val(emscripten::typed_memory_view(bytes.size() - written, room)));
        done += progress["read"].as<std::size_t>();
        written += progress["written"].as<std::size_t>();
        if (done >= units) break;
        rest = text.call<val>("substring", done);
        bytes.resize(written + (units - done) * 3);
    }
    bytes.resize(written);
    return bytes;
}

// A JavaScript string of UTF-8 text.
val toJs(std::string_view text) {
    static const val decoder = [] {
        val options = val::object();
        options.set("ignoreBOM", true);
        return val::global("TextDecoder").new_(std::string("utf-8"), options);
    }();
    auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    return decoder.call<val>("decode", val(emscripten::typed_memory_view(text.size(), bytes)));
}

val success(std::string_view text) {
    val result = val::object();
    result.set("ok", true);
    result.set("text", toJs(text));
    return result;
}

val failure(std::string_view message) {
    val result = val::object();
    result.set("ok", false);
    result.set("error", toJs(message));
    return result;
}

// Reads a game text as for editing or playing and writes it back in the
// given layout; what the reader mended (repeated ids …) comes as `notes`,
// one line each, as `marzipod check` prints them, and only when there is any.
val rewriteGame(const val& text, GameTextLayout layout) {
    try {
        GameForUse game = readGameForUse(fromJs(text));
        val result = success(writeGame(game.project, layout));
        if (!game.notes.empty()) {
            val notes = val::array();
            for (const std::string& note : game.notes) notes.call<void>("push", toJs(note));
            result.set("notes", notes);
        }
        return result;
    } catch (const GameFileError& error) {
        return failure(error.what());
    } catch (const std::exception&) {
        // Only running out of memory gets here; say so rather than trap,
        // and never by the exception's name.
        return failure(outOfMemoryMessage);
    }
}

// {ok: true, text} with the game as Marzipod saves it, or {ok: false, error}
// with the reader's message.
val readGameText(const val& text) { return rewriteGame(text, GameTextLayout::Indented); }

// As readGameText, in the compact layout when `compact` is true.
val writeGameText(const val& text, bool compact) {
    return rewriteGame(text, compact ? GameTextLayout::Compact : GameTextLayout::Indented);
}

// The text of a new game with the given name.
val newGameText(const val& name) { return toJs(writeGame(newProject(fromJs(name)))); }

}  // namespace

EMSCRIPTEN_BINDINGS(marzipod_model) {
    emscripten::function("readGame", &readGameText);
    emscripten::function("writeGame", &writeGameText);
    emscripten::function("newGame", &newGameText);
}

}  // namespace marzipod::web
