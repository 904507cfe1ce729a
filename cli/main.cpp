// The `marzipod` program: hands its arguments to the command table.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "tool.hpp"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return marzipod::cli::runProgram(arguments, std::cin, STDOUT_FILENO, std::cerr);
}
