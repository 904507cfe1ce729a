// The WebAssembly side of the benchmarks: times readGame and writeGame
// inside the module, so the figures leave out the copying of the text between
// JavaScript and WebAssembly (the model module's calls include it), and the
// ticks of the crowd of colliding balls (bench/crowd_speed.mjs), and
// "Check my game" over the samples (bench/doctor_speed.mjs).

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "crowd_game.hpp"
#include "doctor/doctor.hpp"
#include "editor/core/samples/sample_games.hpp"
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

// Milliseconds per tick of the crowd of `count` balls, over `ticks` ticks
// after a second of play (as the native crowd benchmark measures it).
double timeCrowdTick(int count, int ticks) {
    std::unique_ptr<Player> player = startCrowd(count);
    double start = emscripten_get_now();
    for (int tick = 0; tick < ticks; ++tick) player->tick();
    return (emscripten_get_now() - start) / ticks;
}

// Milliseconds of "Check my game" over every sample: the static rules alone
// (`played` false), or the headless runs of every level alone.
double timeDoctorSamples(bool played) {
    std::vector<Project> games;
    for (const SampleGame& sample : sampleGames()) games.push_back(sample.build());
    double start = emscripten_get_now();
    std::size_t found = 0;
    for (const Project& game : games) found += (played ? runDynamicCheck(game) : staticFindings(game)).size();
    double elapsed = emscripten_get_now() - start;
    return found > 1000000 ? -1 : elapsed;
}

}  // namespace

EMSCRIPTEN_BINDINGS(marzipod_bench) {
    emscripten::function("timeReadGame", &timeReadGame);
    emscripten::function("timeWriteGame", &timeWriteGame);
    emscripten::function("timeCrowdTick", &timeCrowdTick);
    emscripten::function("timeDoctorSamples", &timeDoctorSamples);
}

}  // namespace marzipod::bench
