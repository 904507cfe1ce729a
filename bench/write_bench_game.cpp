// Writes the benchmark game to a file, for the JavaScript side of the
// comparison (bench/game_file_speed.mjs).

#include <cstdio>
#include <fstream>

#include "bench_game.hpp"
#include "model/game_file.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FILE\n", argv[0]);
        return 64;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << marzipod::writeGame(marzipod::bench::makeBenchGame());
    file.close();
    if (!file) {
        std::perror(argv[1]);
        return 2;
    }
    return 0;
}
