/*
 * Turns a game, a level and a row's object into the naming functions a sentence is built with.
 * Object names and formulas go through one ExpressionScope, and each lambda holds its own copy of
 * it. Levels and sounds are looked up in the project by reference, and group names are searched
 * for in the chosen level's event tree. A level, sound or group that can't be found reads as "?"
 * in double quotes.
 */
#include "describe_context.hpp"

#include <cctype>

#include "events/expression_printer.hpp"

namespace marzipod {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Depth first, as the event editor lists groups.
const EventGroup* findGroup(const std::vector<EventRow>& rows, const std::string& id) {
    // Only group rows are searched. Each group's own id is checked before its nested rows, and the
    // first match wins.
    for (const EventRow& row : rows) {
        const auto* group = std::get_if<EventGroup>(&row.body);
        if (!group) continue;
        if (row.id == id) return group;
        if (const EventGroup* inner = findGroup(group->rows, id)) return inner;
    }
    return nullptr;
}

// rfind starting at position 0 can only match at the very start, so this is a prefix test.
bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string keyName(const std::string& code) {
    if (startsWith(code, "Arrow")) return code.substr(5) + " arrow";
    if (startsWith(code, "Key")) return code.substr(3);
    if (startsWith(code, "Digit")) return code.substr(5);
    if (code == "Space") return "Space bar";
    std::string name;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const auto c = static_cast<unsigned char>(code[i]);
        // A space goes before a capital that follows a lower-case letter, so "ShiftLeft" splits at
        // 'L' into "Shift Left", while "F12" stays whole because digits are not capitals.
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(code[i - 1]))) name += ' ';
        name += code[i];
    }
    return name;
}

DescribeContext describeContextFor(const Project& project, std::size_t levelIndex, const ObjectId& rowObject) {
    const ExpressionScope scope = scopeOf(project);
    // An index past the last level leaves no level, so every group name then reads "?".
    const Frame* level = levelIndex < project.frames.size() ? &project.frames[levelIndex] : nullptr;
    DescribeContext context;
    context.self = rowObject ? scope.objectName(*rowObject) : std::string();
    context.object = [scope](const std::string& typeId) { return scope.objectName(typeId); };
    context.expr = [scope](const Expression& tree) { return printExpression(tree, scope); };
    context.key = [](const std::string& code) { return keyName(code); };
    context.frame = [&project](const FrameTarget& target) -> std::string {
        struct Name {
            const Project& project;
            std::string operator()(const NextFrame&) const { return "the next level"; }
            std::string operator()(const PreviousFrame&) const { return "the previous level"; }
            std::string operator()(const RestartFrame&) const { return "the start of this level"; }
            std::string operator()(const GoToFrame& target) const {
                for (const Frame& frame : project.frames)
                    if (frame.id == target.frameId) return quoted(frame.name);
                return quoted("?");
            }
        };
        return std::visit(Name{project}, target);
    };
    context.sound = [&project](const std::string& soundId) {
        const SoundAsset* sound = project.assets.sounds.find(soundId);
        return quoted(sound ? sound->name : "?");
    };
    context.group = [level](const std::string& groupId) {
        const EventGroup* group = level ? findGroup(level->events, groupId) : nullptr;
        return quoted(group ? group->name : "?");
    };
    return context;
}

}  // namespace marzipod
