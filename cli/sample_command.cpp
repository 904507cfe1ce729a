/*
 * Implements `marzipod sample`. With --list it prints each sample's id and name in aligned
 * columns. With an id it builds that sample and writes it out with writeGame. Any other number of
 * arguments, or an unknown id, is a usage error.
 */
#include "sample_command.hpp"

#include <algorithm>
#include <ostream>

#include "editor/core/samples/sample_games.hpp"
#include "model/game_file.hpp"

namespace marzipod::cli {

namespace {

int usageError(std::string_view problem, CommandStreams& streams) {
    streams.err << "marzipod sample: " << problem << "\n"
                << "Usage: marzipod sample " << findCommand("sample")->usage << '\n';
    return UsageError;
}

void listSamples(std::ostream& out) {
    // The width of the longest id sets the column. Each name starts two spaces after it: with ids
    // "ab" and "abcd", "ab" is followed by 4 spaces and "abcd" by 2.
    std::size_t width = 0;
    for (const SampleGame& sample : sampleGames()) width = std::max(width, sample.id.size());
    for (const SampleGame& sample : sampleGames())
        out << sample.id << std::string(width - sample.id.size() + 2, ' ') << sample.name << '\n';
}

}  // namespace

int sampleCommand(CommandArguments arguments, CommandStreams& streams) {
    if (arguments.size() != 1) return usageError("give one sample id, or --list", streams);
    const std::string& word = arguments[0];
    if (word == "--list") {
        listSamples(streams.out);
        return Success;
    }
    const SampleGame* sample = sampleById(word);
    // An unknown id is reported with a pointer to --list and exits as a usage error.
    if (sample == nullptr) {
        streams.err << "marzipod sample: there is no sample called \"" << word
                    << "\". Run `marzipod sample --list` to see them all.\n";
        return UsageError;
    }
    streams.out << writeGame(sample->build());
    return Success;
}

}  // namespace marzipod::cli
