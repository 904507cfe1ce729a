/*
 * Turns what is typed into the panel's fields into stored values, and stored values back into
 * text. Number text is trimmed, checked character by character and then parsed with strtod. The
 * multi-line readers all start from splitLines, then trim, filter or tokenise each line. Path
 * nodes are written back with the same number formatting JsonOut uses, so pathPoints can read that
 * text again.
 */
#include "property_parsers.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "model/json_out.hpp"

namespace marzipod {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimEnd(std::string_view text) {
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Always returns at least one line: "" gives one empty line, and "a\n" gives "a" and "". A '\r'
// before '\n' stays on its line, where trimEnd, trimmedText or pathPoints' separator test treats
// it as white space.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::string trimmedText(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    return std::string(trimEnd(text));
}

std::string numberText(double value) {
    JsonOut out(false);
    out.number(value);
    return out.take();
}

std::optional<double> parseNumberInput(std::string_view text) {
    std::string word = trimmedText(text);
    if (word.empty()) return std::nullopt;
    // strtod also reads "inf", "nan" and hexadecimal, which no one types as a size.
    for (char c : word)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    // The whole word must be used: "1-2" passes the character check, but strtod stops at '-', so
    // it is refused. "1e999" overflows to infinity and fails the isfinite test.
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// With the panel's infinite defaults (noLimit) a finite value passes unchanged; the max bound is
// applied last, so it wins if min > max.
double clampToRange(double value, double min, double max) { return std::min(std::max(value, min), max); }

std::vector<std::string> textLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string_view line : splitLines(text)) {
        line = trimEnd(line);
        if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
}

std::vector<std::string> answerLines(std::string_view text) {
    std::vector<std::string> answers;
    for (std::string_view line : splitLines(text)) {
        std::string answer = trimmedText(line);
        // Only non-empty answers count toward the limit; any beyond the eighth are dropped
        // silently rather than refusing the input.
        if (!answer.empty() && answers.size() < maxAnswers) answers.push_back(std::move(answer));
    }
    return answers;
}

std::vector<PathNode> pathPoints(std::string_view text) {
    std::vector<PathNode> nodes;
    for (std::string_view line : splitLines(text)) {
        std::vector<double> numbers;
        bool valid = true;
        std::size_t at = 0;
        // One unreadable token marks the line invalid, but scanning continues to the end. "x 1 2"
        // is dropped whole, while "1,2,3,4" keeps 1, 2, 3 and ignores the fourth number.
        while (at < line.size()) {
            if (isSpace(line[at]) || line[at] == ',') {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < line.size() && !isSpace(line[end]) && line[end] != ',') ++end;
            auto number = parseNumberInput(line.substr(at, end - at));
            if (!number) valid = false;
            else numbers.push_back(*number);
            at = end;
        }
        if (!valid || numbers.size() < 2) continue;
        // "0 0 250" gives speed 100 and "5 -5 -3" gives 0; a two-number line takes
        // defaultNodeSpeed.
        double speed = numbers.size() > 2 ? clampToRange(numbers[2], 0, 100) : defaultNodeSpeed;
        nodes.push_back({numbers[0], numbers[1], speed});
    }
    return nodes;
}

std::string pathPointsText(const std::vector<PathNode>& nodes) {
    std::string text;
    for (const PathNode& node : nodes) {
        if (!text.empty()) text += '\n';
        // Speed is always written out, even when it is the default, so reading this text back
        // yields the same nodes.
        text += numberText(node.x) + " " + numberText(node.y) + " " + numberText(node.speed);
    }
    return text;
}

// 0.1234 s: 123.4 + 0.5 floors to 123. 0.04 s: 40.5 floors to 40, then is raised to 100.
double spawnerMilliseconds(double seconds) { return std::max(100.0, std::floor(seconds * 1000 + 0.5)); }

}  // namespace marzipod
