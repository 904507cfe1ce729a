// libFuzzer target for the game file reader: any bytes either give a game or
// a GameFileError, never a crash; and a game that was read writes a text that
// reads back to the same text, in both layouts (read, write, read, write).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game_file.hpp"

namespace {

void requireSame(const std::string& first, const std::string& second, const char* what) {
    if (first == second) return;
    std::fprintf(stderr, "%s: the game does not read back to the same text\n--- first:\n%s\n--- second:\n%s\n",
                 what, first.c_str(), second.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace marzipod;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Project project;
    try {
        project = readGame(text);
    } catch (const GameFileError&) {
        return 0;
    }
    const std::string indented = writeGame(project);
    const std::string compact = writeGame(project, GameTextLayout::Compact);
    requireSame(indented, writeGame(readGame(indented)), "indented");
    // One reading of the compact text serves both layouts.
    const Project fromCompact = readGame(compact);
    requireSame(compact, writeGame(fromCompact, GameTextLayout::Compact), "compact");
    requireSame(indented, writeGame(fromCompact), "compact read back indented");
    return 0;
}
