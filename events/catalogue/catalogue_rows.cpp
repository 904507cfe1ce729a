/*
 * Implements the parameter builders, sentence pieces and run-time helpers the family tables use.
 * Builders fill a ParamSpec with a kind and label through spec, then set the first value a new row
 * stores. Sentence pieces read one named parameter and turn it into text through the
 * DescribeContext's callbacks, giving a placeholder when the parameter or the callback is absent.
 * The run-time helpers clamp numbers, round them, and map a letter choice to an index.
 */
#include "catalogue_rows.hpp"

#include <cmath>

namespace marzipod::catalogue {

namespace {

// Only kind and label are set; every other field keeps ParamSpec's defaults.
ParamSpec spec(ParamKind kind, std::string label) {
    ParamSpec result;
    result.kind = kind;
    result.label = std::move(label);
    return result;
}

// Number and text parameters are both formulas, told apart by exprType, and each starts as a
// literal.
ParamSpec expr(std::string label, ValueType type, ExpressionPtr initial) {
    ParamSpec result = spec(ParamKind::Expr, std::move(label));
    result.exprType = type;
    result.initial = ParamValue(ExprParam{std::move(initial)});
    return result;
}

}  // namespace

ParamSpec number(std::string label, double initial) {
    return expr(std::move(label), ValueType::Number, makeExpression(NumberExpr{initial}));
}

ParamSpec text(std::string label, std::string initial) {
    return expr(std::move(label), ValueType::Text, makeExpression(TextExpr{std::move(initial)}));
}

ParamSpec object(std::string label) { return spec(ParamKind::ObjectRef, std::move(label)); }

// Same as object, but groups are refused.
ParamSpec madeObject(std::string label) {
    ParamSpec result = spec(ParamKind::ObjectRef, std::move(label));
    result.noGroups = true;
    return result;
}

// Limits the picker to the Active kind.
ParamSpec spriteObject(std::string label) {
    ParamSpec result = spec(ParamKind::ObjectRef, std::move(label));
    result.objectKinds = std::vector<ObjectKind>{ObjectKind::Active};
    return result;
}

ParamSpec compare() {
    ParamSpec result = spec(ParamKind::Comparison, "Comparison");
    result.initial = ParamValue(ComparisonParam{Comparison::Equal});
    return result;
}

ParamSpec key() {
    ParamSpec result = spec(ParamKind::Key, "Key");
    result.initial = ParamValue(KeyParam{"Space"});
    return result;
}

ParamSpec frame() {
    ParamSpec result = spec(ParamKind::FrameRef, "Level");
    result.initial = ParamValue(FrameRefParam{NextFrame{}});
    return result;
}

ParamSpec sound(std::string label) { return spec(ParamKind::SoundRef, std::move(label)); }

ParamSpec position(std::string label) {
    ParamSpec result = spec(ParamKind::Position, std::move(label));
    // Both coordinates start as the literal 0 and relativeTo is empty, so a new position is the
    // absolute point (0, 0).
    result.initial = ParamValue(PositionParam{makeExpression(NumberExpr{0}), makeExpression(NumberExpr{0}), std::nullopt});
    return result;
}

ParamSpec group() { return spec(ParamKind::GroupRef, "Group"); }

ParamSpec choice(std::string label, std::vector<ParamOption> options) {
    ParamSpec result = spec(ParamKind::Choice, std::move(label));
    // An empty option list leaves initial unset.
    if (!options.empty()) result.initial = ParamValue(ChoiceParam{options.front().value});
    result.options = std::move(options);
    return result;
}

// 26 options whose stored values are the letters A to Z; the first, A, becomes the initial value.
ParamSpec letterChoice() {
    std::vector<ParamOption> letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters.push_back({std::string(1, letter), std::string("Global value ") + letter});
    return choice("Value", std::move(letters));
}

// Keeps the written order of the list.
OrderedMap<ParamSpec> paramList(ParamList list) {
    OrderedMap<ParamSpec> result;
    for (const auto& [name, param] : list) result.set(name, param);
    return result;
}

// ---------------------------------------------------------------------------
// Sentences

std::string exprText(const Params& params, std::string_view name, const DescribeContext& d) {
    const auto* expr = paramAs<ExprParam>(params, name);
    // Gives "?" when the parameter is missing, is not a formula, holds an empty tree, or no
    // formatter is given.
    if (!expr || !expr->expr || !d.expr) return "?";
    return d.expr(*expr->expr);
}

std::string opWords(const Params& params, std::string_view name) {
    switch (comparisonOf(params, name)) {
        case Comparison::Equal: return "is";
        case Comparison::NotEqual: return "is not";
        case Comparison::Less: return "is less than";
        case Comparison::LessOrEqual: return "is at most";
        case Comparison::Greater: return "is more than";
        case Comparison::GreaterOrEqual: return "is at least";
    }
    // Reached only if comparisonOf returns a value outside the six named cases.
    return "is";
}

std::string keyText(const Params& params, std::string_view name, const DescribeContext& d) {
    const auto* key = paramAs<KeyParam>(params, name);
    if (!key) return "?";
    // Falls back to keyName when the context gives no key formatter.
    return d.key ? d.key(key->code) : keyName(key->code);
}

std::string groupText(const Params& params, std::string_view name, const DescribeContext& d) {
    const auto* group = paramAs<GroupRefParam>(params, name);
    // With no formatter the result is a quoted "?". A missing parameter still asks the formatter,
    // passing an empty id.
    if (!d.group) return "\"?\"";
    return d.group(group ? group->groupId : std::string());
}

std::string soundText(const Params& params, std::string_view name, const DescribeContext& d) {
    const auto* sound = paramAs<SoundRefParam>(params, name);
    if (!d.sound) return "\"?\"";
    return d.sound(sound ? sound->soundId : std::string());
}

std::string frameText(const Params& params, std::string_view name, const DescribeContext& d) {
    const auto* frame = paramAs<FrameRefParam>(params, name);
    if (!frame || !d.frame) return "?";
    return d.frame(frame->target);
}

std::string positionText(const Params& params, std::string_view name, const DescribeContext& d) {
    const auto* position = paramAs<PositionParam>(params, name);
    if (!position) return "?";
    // Each coordinate prints on its own: x 10 and y 20 relative to an object the formatter names
    // Ball give "(10, 20) from Ball".
    auto part = [&](const ExpressionPtr& tree) { return tree && d.expr ? d.expr(*tree) : std::string("?"); };
    // Appended piece by piece: g++ 12 at -O3 wrongly warns of overlapping copies in "(" + std::string&&.
    std::string result = "(";
    result += part(position->x);
    result += ", ";
    result += part(position->y);
    result += ")";
    if (position->relativeTo) result += " from " + (d.object ? d.object(*position->relativeTo) : std::string("?"));
    return result;
}

std::string objectText(const Params& params, std::string_view name, const DescribeContext& d,
                       std::string_view missing) {
    const auto* ref = paramAs<ObjectRefParam>(params, name);
    // `missing` is used only when the parameter is absent; a present reference with no formatter
    // prints "?".
    if (!ref) return std::string(missing);
    return d.object ? d.object(ref->typeId) : std::string("?");
}

// ---------------------------------------------------------------------------
// Run time

std::size_t letterIndex(const Params& params, std::string_view name) {
    // Anything but a single capital letter, such as "AB" or "a", gives 0, the same as "A"; "D"
    // gives 3.
    const std::string letter = choiceOf(params, name, "A");
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') return 0;
    return static_cast<std::size_t>(letter[0] - 'A');
}

double within(double value, double lo, double hi) {
    // NaN fails every comparison, so without this check it would pass through unclamped.
    if (std::isnan(value)) return lo;
    // within(120, 0, 100) gives 100, and within(-5, 0, 100) gives 0.
    return value < lo ? lo : value > hi ? hi : value;
}

// floor(x + 0.5) turns 2.5 into 3 and -2.5 into -2, so halves go toward positive infinity.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace marzipod::catalogue
