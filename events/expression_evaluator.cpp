#include "expression_evaluator.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <numbers>

#include "engine/interactive_objects.hpp"
#include "events/event_error.hpp"
#include "events/expression_names.hpp"
#include "events/expression_parser.hpp"
#include "events/selection.hpp"
#include "model/text_units.hpp"

namespace marzipod {
namespace {

// Counts and indexes: a NaN counts as 0.
double orZero(double v) { return std::isnan(v) ? 0 : v; }

// Halves go up, towards plus infinity: 2.5 gives 3, -2.5 gives -2.
double roundHalfUp(double v) {
    const double down = std::floor(v);
    return v - down >= 0.5 ? down + 1 : down;
}

// A count truncated toward zero and not below 0, as a size for slicing.
std::size_t nonNegativeCount(double v) {
    v = std::trunc(orZero(v));
    if (v <= 0) return 0;
    return v >= 9007199254740992.0 ? SIZE_MAX : static_cast<std::size_t>(v);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The letter a text names: its first character after trimming, upper-cased,
// as 0 (A) to 25 (Z); -1 for anything else.
int letterIndex(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i == text.size()) return -1;
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

double globalValue(GlobalName name, const EventContext& context) {
    switch (name) {
        case GlobalName::Score: return context.globals.score;
        case GlobalName::Lives: return context.globals.lives;
        case GlobalName::Timer: return std::floor(context.scene.timerMs);
        case GlobalName::FrameNumber: return static_cast<double>(context.scene.frameIndex) + 1;
        case GlobalName::MouseX: return context.input.mouseX();
        case GlobalName::MouseY: return context.input.mouseY();
        case GlobalName::FrameWidth: return static_cast<double>(context.scene.frame.width);
        case GlobalName::FrameHeight: return static_cast<double>(context.scene.frame.height);
        case GlobalName::Score2: return context.globals.score2;
        case GlobalName::Lives2: return context.globals.lives2;
        case GlobalName::ScrollX: return context.scene.scrollX;
        case GlobalName::ScrollY: return context.scene.scrollY;
    }
    return 0;
}

// The direction index from one point to another, 0 right, 8 up (y grows downwards).
double angleIndex(double x1, double y1, double x2, double y2) {
    const double steps = std::atan2(-(y2 - y1), x2 - x1) / (2 * std::numbers::pi / 32);
    const double index = std::fmod(roundHalfUp(steps), 32.0);
    return index < 0 ? index + 32 : index + 0.0;  // + 0.0 turns -0 into 0
}

// Remainder truncated toward zero with the sign of a, fractions allowed
// (7.5 % 2 is 1.5, -7 % 3 is -1). Whole numbers skip the slow fmod.
double remainderOf(double a, double b) {
    if (b == 0) return 0;
    constexpr double exact = 9007199254740992.0;  // 2^53
    if (a == std::trunc(a) && b == std::trunc(b) && std::fabs(a) < exact && std::fabs(b) < exact) {
        const double r = static_cast<double>(static_cast<std::int64_t>(a) % static_cast<std::int64_t>(b));
        return r == 0 && std::signbit(a) ? -0.0 : r;
    }
    return std::fmod(a, b);
}

double arithmetic(BinaryOperator op, double a, double b) {
    switch (op) {
        case BinaryOperator::Add: return a + b;
        case BinaryOperator::Subtract: return a - b;
        case BinaryOperator::Multiply: return a * b;
        case BinaryOperator::Divide: return b == 0 ? 0.0 : a / b;
        case BinaryOperator::Modulo: return remainderOf(a, b);
    }
    return 0;
}

const Expression& nodeOf(const ExpressionPtr& tree) {
    if (!tree) throw EventError("Unknown expression");
    return *tree;
}

// Text functions and text object values: the only places texts are made.
std::string textFunction(const CallExpr& call, EventContext& context, const PickContext& pick) {
    // Every value is worked out, left to right, before the function applies.
    std::string text;
    double n[2] = {0, 0};
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        const Expression& arg = nodeOf(call.args[i]);
        if (i == 0) text = toText(evalExpression(arg, context, pick));
        else if (i <= 2) n[i - 1] = evalExpressionNumber(arg, context, pick);
        else evalExpression(arg, context, pick);
    }
    switch (call.fn) {
        case FunctionName::Left: return utf16Slice(text, 0, nonNegativeCount(n[0]));
        case FunctionName::Right: {
            const std::size_t length = utf16Length(text);
            const std::size_t k = nonNegativeCount(n[0]);
            if (k == 0) return {};
            if (k >= length) return text;
            return utf16Slice(text, length - k, k);
        }
        case FunctionName::Mid: {
            const double length = static_cast<double>(utf16Length(text));
            double start = std::trunc(orZero(n[0]));
            const double count = std::trunc(orZero(n[1]));
            if (start < 0) start = std::max(0.0, length + start);
            if (count <= 0 || start >= length) return {};
            const double taken = std::min(count, length - start);
            return utf16Slice(text, static_cast<std::size_t>(start), static_cast<std::size_t>(taken));
        }
        default: return text;  // Str: the value as text
    }
}

double numberFunction(const CallExpr& call, EventContext& context, const PickContext& pick) {
    // Len and Global read their value as it is (text or number); the others as numbers.
    if (call.fn == FunctionName::Len || call.fn == FunctionName::Global) {
        ExpressionValue value;
        for (std::size_t i = 0; i < call.args.size(); ++i) {
            ExpressionValue v = evalExpression(nodeOf(call.args[i]), context, pick);
            if (i == 0) value = std::move(v);
        }
        if (call.fn == FunctionName::Len) return static_cast<double>(utf16Length(toText(value)));
        int index = -1;
        if (value.isText()) {
            index = letterIndex(value.text());
        } else {
            const double g = std::floor(value.number());
            if (g >= 0 && g <= 25) index = static_cast<int>(g);  // NaN fails both tests
        }
        return index < 0 ? 0.0 : context.globals.values[static_cast<std::size_t>(index)];
    }
    double v[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        const double x = evalExpressionNumber(nodeOf(call.args[i]), context, pick);
        if (i < 4) v[i] = x;
    }
    switch (call.fn) {
        case FunctionName::Random: {
            // One draw whatever n is, as the generator's own int(n) does; kept
            // in doubles so that a huge n cannot overflow a conversion.
            const double n = std::floor(orZero(v[0]));
            const double r = context.rng.next();
            return n < 1 ? 0.0 : std::floor(r * n);
        }
        case FunctionName::Abs: return std::fabs(v[0]);
        case FunctionName::Min: return std::isnan(v[0]) || std::isnan(v[1]) ? std::nan("") : (v[1] < v[0] ? v[1] : v[0]);
        case FunctionName::Max: return std::isnan(v[0]) || std::isnan(v[1]) ? std::nan("") : (v[1] > v[0] ? v[1] : v[0]);
        case FunctionName::Floor: return std::floor(v[0]);
        case FunctionName::Ceil: return std::ceil(v[0]);
        case FunctionName::Round: return roundHalfUp(v[0]);
        case FunctionName::Sqrt: return std::isnan(v[0]) ? v[0] : std::sqrt(std::max(0.0, v[0]));
        case FunctionName::Val: return v[0];
        case FunctionName::Distance: {
            const double dx = v[2] - v[0], dy = v[3] - v[1];
            return std::sqrt(dx * dx + dy * dy);
        }
        case FunctionName::Angle: return angleIndex(v[0], v[1], v[2], v[3]);
        default: return 0;  // the text functions are answered by textFunction
    }
}

// The instance an object value reads, with its extra values worked out (only
// when there is one). Gives none when no instance is there.
RuntimeInstance* objectWithExtra(const ObjectExpr& object, EventContext& context, const PickContext& pick,
                                 std::optional<ExpressionValue>& first) {
    RuntimeInstance* inst = referencedInstance(context, object.typeId, pick);
    if (!inst) return nullptr;
    for (const ExpressionPtr& arg : object.args) {
        ExpressionValue value = evalExpression(nodeOf(arg), context, pick);
        if (!first) first = std::move(value);
    }
    return inst;
}

std::string objectText(const ObjectExpr& object, EventContext& context, const PickContext& pick) {
    std::optional<ExpressionValue> first;
    RuntimeInstance* inst = objectWithExtra(object, context, pick, first);
    if (!inst) return "0";  // a missing object's value is 0
    switch (inst->kind()) {
        case ObjectKind::String:
        case ObjectKind::Button:
        case ObjectKind::TextInput: return inst->text;
        default: return numberToText(inst->value);
    }
}

double objectNumber(const ObjectExpr& object, EventContext& context, const PickContext& pick) {
    if (object.prop == ObjectProperty::Count) return static_cast<double>(context.scene.byType(object.typeId)->size());
    std::optional<ExpressionValue> first;
    RuntimeInstance* inst = objectWithExtra(object, context, pick, first);
    // With nothing to read, the extra values are not worked out either.
    if (!inst) return 0;
    switch (object.prop) {
        case ObjectProperty::X: return inst->x;
        case ObjectProperty::Y: return inst->y;
        case ObjectProperty::Speed: return inst->speed;
        case ObjectProperty::Direction: return static_cast<double>(inst->dir);
        case ObjectProperty::AnimFrame: return inst->anim ? static_cast<double>(inst->anim->frame) : 0.0;
        case ObjectProperty::Value: {
            if (!first) {
                switch (inst->kind()) {
                    case ObjectKind::Counter:
                    case ObjectKind::Bar: return inst->value;
                    case ObjectKind::TimerDisplay: return clockSeconds(*inst);
                    default: return inst->alt[0];
                }
            }
            int letter = 0;
            if (first->isText()) {
                letter = std::max(0, letterIndex(first->text()));  // anything else picks A
            } else {
                const double n = std::floor(orZero(first->number()));
                letter = static_cast<int>(std::max(0.0, std::min(25.0, n)));
            }
            return inst->alt[static_cast<std::size_t>(letter)];
        }
        case ObjectProperty::Flag: {
            if (!first) return 0;
            // Truncated, then modulo 32 as an unsigned 32-bit number: -1 reads switch 31.
            double n = std::fmod(std::trunc(toNumber(*first)), 32.0);
            if (std::isnan(n)) n = 0;  // NaN and the infinities
            if (n < 0) n += 32;
            return (inst->flags >> static_cast<unsigned>(n)) & 1u ? 1.0 : 0.0;
        }
        case ObjectProperty::Width: return context.scene.bounds(*inst).w;
        case ObjectProperty::Height: return context.scene.bounds(*inst).h;
        case ObjectProperty::Count:
        case ObjectProperty::Text: return 0;  // answered elsewhere
    }
    return 0;
}

// A formula's value as a number. `knownNumber`: the node is already known
// to give a number (both sides of a numeric "+" do), so no type check is needed.
double numberOf(const Expression& tree, EventContext& context, const PickContext& pick, bool knownNumber) {
    switch (tree.kind()) {
        case ExpressionKind::Num: return std::get<NumberExpr>(tree.node).v;
        case ExpressionKind::Str: return textToNumber(std::get<TextExpr>(tree.node).v);
        case ExpressionKind::Neg: return -numberOf(nodeOf(std::get<NegateExpr>(tree.node).e), context, pick, false);
        case ExpressionKind::Bin: {
            const auto& bin = std::get<BinaryExpr>(tree.node);
            const bool add = bin.op == BinaryOperator::Add;
            // "+" with text on a side joins texts: "1" + 2 is "12", read back as 12.
            if (add && !knownNumber && expressionType(tree) == ValueType::Text)
                return toNumber(evalExpression(tree, context, pick));
            const double a = numberOf(nodeOf(bin.l), context, pick, add);
            const double b = numberOf(nodeOf(bin.r), context, pick, add);
            return arithmetic(bin.op, a, b);
        }
        case ExpressionKind::Global: return globalValue(std::get<GlobalExpr>(tree.node).name, context);
        case ExpressionKind::Call: {
            const auto& call = std::get<CallExpr>(tree.node);
            if (functionInfo(call.fn).gives == ValueType::Text) return textToNumber(textFunction(call, context, pick));
            return numberFunction(call, context, pick);
        }
        case ExpressionKind::Obj: {
            const auto& object = std::get<ObjectExpr>(tree.node);
            if (object.prop == ObjectProperty::Text) return textToNumber(objectText(object, context, pick));
            return objectNumber(object, context, pick);
        }
    }
    throw EventError("Unknown expression");
}

}  // namespace

RuntimeInstance* referencedInstance(EventContext& context, const std::string& typeId, const PickContext& pick) {
    if (pick.self && pick.self->typeId == typeId) return pick.self;
    if (!context.sel) return nullptr;
    return context.sel->pick(typeId, pick.index, pick.count);
}

ExpressionValue evalExpression(const ExpressionPtr& tree, EventContext& context, const PickContext& pick) {
    return evalExpression(nodeOf(tree), context, pick);
}

// Values are made only where a formula gives text; everything that gives a
// number goes through evalExpressionNumber, which builds no values at all.
ExpressionValue evalExpression(const Expression& tree, EventContext& context, const PickContext& pick) {
    switch (tree.kind()) {
        case ExpressionKind::Str: return std::get<TextExpr>(tree.node).v;
        case ExpressionKind::Bin: {
            const auto& bin = std::get<BinaryExpr>(tree.node);
            if (bin.op != BinaryOperator::Add || expressionType(tree) != ValueType::Text) break;
            ExpressionValue left = evalExpression(nodeOf(bin.l), context, pick);
            ExpressionValue right = evalExpression(nodeOf(bin.r), context, pick);
            return toText(left) + toText(right);
        }
        case ExpressionKind::Call: {
            const auto& call = std::get<CallExpr>(tree.node);
            if (functionInfo(call.fn).gives == ValueType::Text) return textFunction(call, context, pick);
            break;
        }
        case ExpressionKind::Obj: {
            const auto& object = std::get<ObjectExpr>(tree.node);
            if (object.prop == ObjectProperty::Text) return objectText(object, context, pick);
            break;
        }
        case ExpressionKind::Num:
        case ExpressionKind::Neg:
        case ExpressionKind::Global: break;
    }
    return evalExpressionNumber(tree, context, pick);
}

double evalExpressionNumber(const Expression& tree, EventContext& context, const PickContext& pick) {
    return numberOf(tree, context, pick, false);
}

}  // namespace marzipod
