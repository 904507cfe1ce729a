#pragma once
// One run of the tool, with standard input given and both outputs captured.

#include <sstream>
#include <string>
#include <vector>

#include "cli/tool.hpp"

namespace marzipod::cli {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

inline ToolRun run(std::vector<std::string> arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runTool(arguments, {in, out, err});
    return {status, out.str(), err.str()};
}

}  // namespace marzipod::cli
