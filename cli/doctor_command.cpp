/*
 * Implements `marzipod doctor`. It reads a file name, --json and --seconds, loads the game, and
 * runs checkGame with DynamicOptions that use steadyMilliseconds as their clock. It then prints
 * the findings either as one JSON value or as lines. Findings never change the exit status; only
 * bad arguments or a game that cannot be loaded do.
 */
#include "doctor_command.hpp"

#include <cmath>
#include <optional>
#include <ostream>

#include "doctor/doctor.hpp"
#include "game_loading.hpp"

namespace marzipod::cli {

namespace {

// Longer runs only make the check slower; an hour of game time a level is plenty.
constexpr double maxSeconds = 3600;

int usageError(std::string_view problem, CommandStreams& streams) {
    streams.err << "marzipod doctor: " << problem << "\n"
                << "Usage: marzipod doctor " << findCommand("doctor")->usage << '\n';
    return UsageError;
}

// stod also accepts forms like "5e1" or "20.0", and these pass when the value is whole and from 1
// to 3600 ("5e1" gives 50). Trailing text, "0", "nan", "inf" and "3600.5" give nothing. When there
// are no digits or the value is out of range, stod throws, and that is caught as nothing.
std::optional<std::int64_t> secondsWord(const std::string& word) {
    try {
        std::size_t used = 0;
        const double value = std::stod(word, &used);
        if (used != word.size() || !std::isfinite(value) || value < 1 || value > maxSeconds || value != std::floor(value))
            return std::nullopt;
        return static_cast<std::int64_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

int doctorCommand(CommandArguments arguments, CommandStreams& streams) {
    std::optional<std::string> file;
    DynamicOptions options;
    options.clock = steadyMilliseconds;
    bool json = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "--json") {
            json = true;
        } else if (word == "--seconds") {
            // The value after --seconds is consumed with ++i. If the option is last, the result is
            // nothing and a usage error follows.
            std::optional<std::int64_t> seconds = i + 1 < arguments.size() ? secondsWord(arguments[++i]) : std::nullopt;
            if (!seconds) return usageError("--seconds needs a whole number from 1 to 3600.", streams);
            options.seconds = *seconds;
        } else if (file || (word.size() > 1 && word[0] == '-')) {
            return usageError("\"" + word + "\" is not something this command understands.", streams);
        } else {
            file = word;
        }
    }
    if (!file) return usageError("name one game file (or - for standard input).", streams);

    LoadedGame loaded = loadGame(*file, streams);
    // Whatever stopped the game from being read, the check did not run.
    if (!loaded.project) return InvalidGame;
    const std::vector<Finding> findings = checkGame(*loaded.project, options);
    if (json) streams.out << findingsJson(*loaded.project, findings) << '\n';
    else streams.out << findingLines(*loaded.project, findings);
    // Success is returned even when the check finds problems.
    return Success;
}

}  // namespace marzipod::cli
