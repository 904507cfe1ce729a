#pragma once
// A large, valid game for measuring the game file reader and writer: many
// levels full of objects and events, and big pictures. The same size gives
// the same game every time (ids are numbered, not random).

#include "model/project.hpp"

namespace marzipod::bench {

struct BenchGameSize {
    int levels = 20;
    int spriteTypes = 120;
    int instancesPerLevel = 220;
    int eventsPerLevel = 40;
    int pictures = 48;
    int pictureBytes = 40000;  // PNG bytes of each picture, before Base64
};

// About 13 MB of game-file text with the default size.
Project makeBenchGame(const BenchGameSize& size = {});

}  // namespace marzipod::bench
