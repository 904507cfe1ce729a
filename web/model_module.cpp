// The model module: the game file reader and writer for JavaScript. Every
// call answers a plain object; no C++ exception reaches the caller.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <string>

#include "defaults.hpp"
#include "game_file.hpp"

namespace marzipod::web {

namespace {

using emscripten::val;

val success(const std::string& text) {
    val result = val::object();
    result.set("ok", true);
    result.set("text", text);
    return result;
}

val failure(const std::string& message) {
    val result = val::object();
    result.set("ok", false);
    result.set("error", message);
    return result;
}

// Reads a game text and writes it back in the given layout.
val rewriteGame(const std::string& text, GameTextLayout layout) {
    try {
        return success(writeGame(readGame(text), layout));
    } catch (const GameFileError& error) {
        return failure(error.what());
    } catch (const std::exception& error) {
        // Only running out of memory gets here; say so rather than trap.
        return failure(std::string("Something went wrong while reading the game: ") + error.what());
    }
}

// {ok: true, text} with the game as Marzipod saves it, or {ok: false, error}
// with the reader's message.
val readGameText(const std::string& text) { return rewriteGame(text, GameTextLayout::Indented); }

// As readGameText, in the compact layout when `compact` is true.
val writeGameText(const std::string& text, bool compact) {
    return rewriteGame(text, compact ? GameTextLayout::Compact : GameTextLayout::Indented);
}

// The text of a new game with the given name.
std::string newGameText(const std::string& name) { return writeGame(newProject(name)); }

}  // namespace

EMSCRIPTEN_BINDINGS(marzipod_model) {
    emscripten::function("readGame", &readGameText);
    emscripten::function("writeGame", &writeGameText);
    emscripten::function("newGame", &newGameText);
}

}  // namespace marzipod::web
