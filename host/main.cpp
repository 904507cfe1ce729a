// marzipod-editor [FILE…]: the desktop window around the editor page.
#include <csignal>

#include "host/program.hpp"

int main(int argc, char** argv) {
    // A game too big for the file size limit is a failed save with a
    // message, not the end of the editor.
    std::signal(SIGXFSZ, SIG_IGN);
    return marzipod::host::runProgram(argc, argv);
}
