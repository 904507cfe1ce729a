#include "play_command.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "file_text.hpp"
#include "engine/play_report.hpp"
#include "events/catalogue/catalogue.hpp"

namespace marzipod::cli {

namespace {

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

std::optional<std::int64_t> wholeNumberWord(const std::string& word) {
    std::optional<double> value = numberWord(word);
    if (!value || *value < 0 || *value != std::floor(*value) || *value > 9e15) return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

// Writes through "{path}.saving" and a rename, so a failed write never loses the old data.
bool writeFileText(const std::string& path, const std::string& text, std::string& error) {
    const std::string temporary = path + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text) || !(out.flush())) {
            error = "can't write " + temporary;
            return false;
        }
    }
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    if (code) {
        error = code.message();
        return false;
    }
    return true;
}

}  // namespace

int playCommand(CommandArguments arguments, CommandStreams& streams) {
    PlayArguments args;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        auto value = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        if (word == "--trace") {
            args.trace = true;
        } else if (word == "--ticks" || word == "--level") {
            const std::string* given = value();
            std::optional<std::int64_t> number = given ? wholeNumberWord(*given) : std::nullopt;
            if (!number) return usageError(word + " needs a whole number from 0.", streams);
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
    FileText game = readFileText(*args.file, streams.in);
    if (!game.ok) {
        streams.err << *args.file << ": Couldn't open that file: " << game.error << '\n';
        return CannotRead;
    }
    request.gameText = std::move(game.text);
    request.ticks = *args.ticks;
    request.seed = args.seed;
    request.level = args.level;
    request.trace = args.trace;
    request.events = builtinEventSystem();
    if (args.inputFile) {
        FileText script = readFileText(*args.inputFile, streams.in);
        if (!script.ok) {
            streams.err << *args.inputFile << ": Couldn't open that file: " << script.error << '\n';
            return CannotRead;
        }
        request.inputScript = std::move(script.text);
    }
    if (args.storageFile && std::filesystem::exists(*args.storageFile)) {
        FileText stored = readFileText(*args.storageFile, streams.in);
        if (!stored.ok) {
            streams.err << *args.storageFile << ": Couldn't open that file: " << stored.error << '\n';
            return CannotRead;
        }
        request.storageText = std::move(stored.text);
    }

    PlayResult result = playGame(request);
    if (!result.ok) {
        switch (result.problem) {
            case PlayProblem::Game: streams.err << *args.file << ": " << result.error << '\n'; return InvalidGame;
            case PlayProblem::Request:
            case PlayProblem::None: return usageError(result.error, streams);
        }
    }
    streams.out << result.output;
    if (args.storageFile) {
        std::string error;
        if (!writeFileText(*args.storageFile, result.storageText + "\n", error)) {
            streams.err << *args.storageFile << ": Couldn't save: " << error << '\n';
            return CannotRead;
        }
    }
    return Success;
}

}  // namespace marzipod::cli
