/*
 * Implements `marzipod play`. Options are collected into PlayArguments. The game, the optional
 * input script and the optional storage file are read as plain text with loadText and put into a
 * PlayRequest along with the built-in event system. The game text reaches playGame unparsed, so
 * game problems come back as PlayProblem::Game rather than from loadGame. After a successful run,
 * the output goes to standard output, and the storage text is saved to the storage file if one was
 * named.
 */
#include "play_command.hpp"

#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>

#include "files/safe_write.hpp"
#include "game_loading.hpp"
#include "engine/play_report.hpp"
#include "events/catalogue/catalogue.hpp"

namespace marzipod::cli {

namespace {

// seed defaults to 1 and level to 0. ticks has no default, and the command refuses to run without
// it.
struct PlayArguments {
    std::optional<std::string> file;
    std::optional<std::int64_t> ticks;
    double seed = 1;
    std::int64_t level = 0;
    std::optional<std::string> inputFile;
    std::optional<std::string> storageFile;
    bool trace = false;
};

int usageError(std::string_view problem, CommandStreams& streams) {
    streams.err << "marzipod play: " << problem << "\n"
                << "Usage: marzipod play " << findCommand("play")->usage << '\n';
    return UsageError;
}

// The whole word must parse as a finite number: "1.5" passes, while "1x" and "inf" fail. stod's
// invalid_argument and out_of_range are caught as nothing.
std::optional<double> numberWord(const std::string& word) {
    try {
        std::size_t used = 0;
        double value = std::stod(word, &used);
        if (used != word.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Accepts whole numbers from 0 to 9e15. That limit is below 2^53, so the double converts exactly.
// For example, "3.0" gives 3, "1e3" gives 1000, and "-1" and "2.5" give nothing.
std::optional<std::int64_t> wholeNumberWord(const std::string& word) {
    std::optional<double> value = numberWord(word);
    if (!value || *value < 0 || *value != std::floor(*value) || *value > 9e15) return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

}  // namespace

int playCommand(CommandArguments arguments, CommandStreams& streams) {
    PlayArguments args;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // Returns the next argument and moves i past it, or null when the option is the last word.
        auto value = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        if (word == "--trace") {
            args.trace = true;
        } else if (word == "--ticks" || word == "--level") {
            const std::string* given = value();
            std::optional<std::int64_t> number = given ? wholeNumberWord(*given) : std::nullopt;
            if (!number) return usageError(word + " needs a whole number from 0.", streams);
            // args.level is written only on this path; every other option leaves it at its
            // default.
            if (word == "--ticks") args.ticks = number;
            else args.level = *number;
        } else if (word == "--seed") {
            const std::string* given = value();
            std::optional<double> number = given ? numberWord(*given) : std::nullopt;
            if (!number) return usageError("--seed needs a number.", streams);
            args.seed = *number;
        } else if (word == "--input" || word == "--storage") {
            const std::string* given = value();
            if (!given) return usageError(word + " needs a file name.", streams);
            (word == "--input" ? args.inputFile : args.storageFile) = *given;
        } else if (args.file || (word.size() > 1 && word[0] == '-')) {
            return usageError("\"" + word + "\" is not something this command understands.", streams);
        } else {
            args.file = word;
        }
    }
    if (!args.file) return usageError("name one game file (or - for standard input).", streams);
    if (!args.ticks) return usageError("say how many ticks to play with --ticks N.", streams);

    PlayRequest request;
    std::optional<std::string> game = loadText(*args.file, streams);
    if (!game) return CannotRead;
    request.gameText = std::move(*game);
    request.ticks = *args.ticks;
    request.seed = args.seed;
    request.level = args.level;
    request.trace = args.trace;
    request.events = builtinEventSystem();
    if (args.inputFile) {
        std::optional<std::string> script = loadText(*args.inputFile, streams);
        if (!script) return CannotRead;
        request.inputScript = std::move(*script);
    }
    // A storage file that does not exist yet is not an error: the run starts with no stored text,
    // and the file is written after the run.
    if (args.storageFile && std::filesystem::exists(*args.storageFile)) {
        std::optional<std::string> stored = loadText(*args.storageFile, streams);
        if (!stored) return CannotRead;
        request.storageText = std::move(*stored);
    }

    PlayResult result = playGame(request);
    if (!result.ok) {
        switch (result.problem) {
            case PlayProblem::Game: streams.err << *args.file << ": " << result.error << '\n'; return InvalidGame;
            // Problems with the request, and a failure that names no problem, are both reported as
            // usage errors in playGame's own words.
            case PlayProblem::Request:
            case PlayProblem::None: return usageError(result.error, streams);
        }
    }
    streams.out << result.output;
    if (args.storageFile) {
        try {
            // A newline is added after the storage text, and the file is replaced through
            // writeTextFileSafely.
            writeTextFileSafely(*args.storageFile, result.storageText + "\n");
        } catch (const FileError& error) {
            streams.err << *args.storageFile << ": Couldn't save: " << error.what() << '\n';
            return CannotWrite;
        }
    }
    return Success;
}

}  // namespace marzipod::cli
