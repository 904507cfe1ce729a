// The `marzipod` program: hands its arguments to the command table.

#include <iostream>
#include <string>
#include <vector>

#include "tool.hpp"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return marzipod::cli::runTool(arguments, {std::cin, std::cout, std::cerr});
}
