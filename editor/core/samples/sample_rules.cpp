/*
 * Thin makers that wrap plain values in the ParamValue alternatives, plus condition and action
 * makers that turn a Params list into the row's ordered parameter map. Conditions and actions come
 * out with empty ids and, except for notCondition, not negated. SampleBuilder::event gives them
 * their ids when they join a level, so these rows should only reach a game through it.
 */
#include "sample_rules.hpp"

namespace marzipod::samples {

ExpressionPtr numberExpression(double value) { return makeExpression(NumberExpr{value}); }

// The number is wrapped in a number expression, so it fits a parameter that takes an expression.
ParamValue number(double value) { return ExprParam{numberExpression(value)}; }
ParamValue objectRef(std::string typeId) { return ObjectRefParam{std::move(typeId)}; }
ParamValue comparison(Comparison op) { return ComparisonParam{op}; }
ParamValue keyCode(std::string code) { return KeyParam{std::move(code)}; }
ParamValue soundRef(std::string soundId) { return SoundRefParam{std::move(soundId)}; }
ParamValue animationName(std::string name) { return AnimationParam{std::move(name)}; }
ParamValue flagIndex(std::int64_t index) { return FlagParam{index}; }
ParamValue choice(std::string value) { return ChoiceParam{std::move(value)}; }

ParamValue edges(bool top, bool bottom, bool left, bool right) {
    return PlayAreaParam{PlayAreaEdges{top, bottom, left, right}};
}

// Forwards to the expression form, turning each coordinate into a number expression.
ParamValue position(double x, double y, std::optional<std::string> relativeTo) {
    return position(numberExpression(x), numberExpression(y), std::move(relativeTo));
}

ParamValue position(ExpressionPtr x, ExpressionPtr y, std::optional<std::string> relativeTo) {
    return PositionParam{std::move(x), std::move(y), std::move(relativeTo)};
}

namespace {

// Names are set in list order, so the parameters are stored in the order the sample wrote them.
OrderedMap<ParamValue> paramMap(Params params) {
    OrderedMap<ParamValue> map;
    for (auto& [name, value] : params) map.set(std::move(name), std::move(value));
    return map;
}

}  // namespace

Condition condition(std::string def, std::optional<std::string> object, Params params) {
    // The id starts empty and `negated` starts false; notCondition turns the result round
    // afterwards.
    return Condition{"", std::move(def), std::move(object), false, paramMap(std::move(params))};
}

Condition notCondition(std::string def, std::optional<std::string> object, Params params) {
    Condition made = condition(std::move(def), std::move(object), std::move(params));
    made.negated = true;
    return made;
}

Action action(std::string def, std::optional<std::string> object, Params params) {
    return Action{"", std::move(def), std::move(object), paramMap(std::move(params))};
}

}  // namespace marzipod::samples
