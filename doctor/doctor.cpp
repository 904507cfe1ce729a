/*
 * Gathers the static findings and the headless runs' findings into one list, sorts it into the
 * order it is listed, and renders it for the command-line tool as text lines or as a JSON array.
 * orderFindings sorts by the key listPlace builds. Both renderers get the level's name through
 * levelNameOf, which gives nothing for a game-wide finding or a level index the project no longer
 * has.
 */
#include "doctor.hpp"

#include <algorithm>

#include "model/json_out.hpp"

namespace marzipod {

namespace {

// Game-wide before the levels, then the levels in order; problems first.
std::pair<std::size_t, int> listPlace(const Finding& finding) {
    // Level indices are shifted up by one so that game-wide findings, which have no level, get key
    // 0 and sort first; level 2 becomes 3. Within one level, problems get 0 and tips get 1.
    const std::size_t level = finding.place.level ? *finding.place.level + 1 : 0;
    return {level, finding.severity == Severity::Problem ? 0 : 1};
}

const char* levelNameOf(const Project& project, const Finding& finding) {
    // An index past the end of frames gives nullptr, like a game-wide finding, so a stale finding
    // prints without a level name instead of reading out of range.
    if (!finding.place.level || *finding.place.level >= project.frames.size()) return nullptr;
    return project.frames[*finding.place.level].name.c_str();
}

}  // namespace

std::vector<Finding> orderFindings(std::vector<Finding> findings) {
    // stable_sort keeps the order the rules found findings in within each (level, severity) group,
    // which the header promises.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return listPlace(a) < listPlace(b); });
    return findings;
}

std::vector<Finding> checkGame(const Project& project, const DynamicOptions& options) {
    std::vector<Finding> findings = staticFindings(project);
    for (Finding& found : runDynamicCheck(project, options)) findings.push_back(std::move(found));
    return orderFindings(std::move(findings));
}

std::string findingLines(const Project& project, const std::vector<Finding>& findings) {
    std::string lines;
    for (const Finding& finding : findings) {
        lines += finding.severity == Severity::Problem ? "⚠ " : "💡 ";
        if (const char* level = levelNameOf(project, finding)) {
            lines += level;
            lines += ": ";
        }
        lines += plainText(finding.text);
        lines += '\n';
    }
    return lines;
}

std::string findingsJson(const Project& project, const std::vector<Finding>& findings) {
    JsonOut out(true);
    out.beginArray();
    for (const Finding& finding : findings) {
        out.element();
        out.beginObject();
        out.member("severity", finding.severity == Severity::Problem ? "problem" : "tip");
        out.key("level");
        // A finding with no level, or with a stale one, writes JSON null here, so every object
        // always has the same five keys.
        if (const char* level = levelNameOf(project, finding)) out.string(level);
        else out.null();
        out.member("text", plainText(finding.text));
        out.member("check", finding.check);
        out.key("objects");
        out.beginArray();
        for (const std::string& name : finding.objects) {
            out.element();
            out.string(name);
        }
        out.endArray();
        out.endObject();
    }
    out.endArray();
    return out.take();
}

}  // namespace marzipod
