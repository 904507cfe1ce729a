// The player module: headless play for JavaScript, giving exactly the text
// that `marzipod play` prints. No C++ exception reaches the caller.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <new>
#include <string>

#include "engine/play_report.hpp"
#include "engine/work_limits.hpp"
#include "events/catalogue/catalogue.hpp"

namespace marzipod::web {

namespace {

using emscripten::val;

// {ok: true, text, storage} with the play output and the stored data
// afterwards (a JSON text), or {ok: false, error}.
val play(const std::string& gameText, const std::string& optionsJson) {
    val result = val::object();
    try {
        PlayRequest request;
        request.gameText = gameText;
        if (auto problem = readPlayOptions(optionsJson, request)) {
            result.set("ok", false);
            result.set("error", *problem);
            return result;
        }
        request.events = builtinEventSystem();
        PlayResult played = playGame(request);
        result.set("ok", played.ok);
        if (played.ok) {
            result.set("text", played.output);
            result.set("storage", played.storageText);
        } else {
            result.set("error", played.error);
        }
    } catch (const std::bad_alloc&) {
        result.set("ok", false);
        result.set("error", std::string(outOfMemoryMessage));
    } catch (const std::exception& error) {
        result.set("ok", false);
        result.set("error", std::string("Something went wrong while playing: ") + error.what());
    }
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(marzipod_player) {
    emscripten::function("play", &play);
}

}  // namespace marzipod::web
