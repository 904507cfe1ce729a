// The WebAssembly side of the game file benchmark: times readGame and
// writeGame inside the module, so the figures leave out the copying of the
// text between JavaScript and WebAssembly (the model module's calls include it).

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

#include <string>

#include "model/game_file.hpp"

namespace marzipod::bench {
namespace {

// Milliseconds per call of readGame on `text`, over `runs` calls.
double timeReadGame(const std::string& text, int runs) {
    // The first read grows the WebAssembly memory; leave that out.
    readGame(text);
    double start = emscripten_get_now();
    for (int run = 0; run < runs; ++run) {
        Project project = readGame(text);
        if (project.frames.empty()) return -1;
    }
    return (emscripten_get_now() - start) / runs;
}

// Milliseconds per call of writeGame on the game in `text`, over `runs` calls.
double timeWriteGame(const std::string& text, bool compact, int runs) {
    Project project = readGame(text);
    GameTextLayout layout = compact ? GameTextLayout::Compact : GameTextLayout::Indented;
    writeGame(project, layout);
    double start = emscripten_get_now();
    std::size_t size = 0;
    for (int run = 0; run < runs; ++run) size += writeGame(project, layout).size();
    double elapsed = emscripten_get_now() - start;
    return size == 0 ? -1 : elapsed / runs;
}

}  // namespace

EMSCRIPTEN_BINDINGS(marzipod_bench) {
    emscripten::function("timeReadGame", &timeReadGame);
    emscripten::function("timeWriteGame", &timeWriteGame);
}

}  // namespace marzipod::bench
