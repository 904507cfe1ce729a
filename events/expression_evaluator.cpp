#include "expression_evaluator.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <numbers>

#include "engine/interactive_objects.hpp"
#include "events/event_error.hpp"
#include "events/expression_names.hpp"
#include "events/selection.hpp"
#include "events/text_units.hpp"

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

// No function takes more than four values.
using Arguments = std::array<ExpressionValue, 4>;

ExpressionValue callFunction(const CallExpr& call, const Arguments& v, EventContext& context) {
    const auto num = [&](std::size_t i) { return toNumber(v[i]); };
    switch (call.fn) {
        case FunctionName::Random: {
            // One draw whatever n is, as the generator's own int(n) does; kept
            // in doubles so that a huge n cannot overflow a conversion.
            const double n = std::floor(orZero(num(0)));
            const double r = context.rng.next();
            return n < 1 ? 0.0 : std::floor(r * n);
        }
        case FunctionName::Abs: return std::fabs(num(0));
        case FunctionName::Min: {
            const double a = num(0), b = num(1);
            return std::isnan(a) || std::isnan(b) ? std::nan("") : (b < a ? b : a);
        }
        case FunctionName::Max: {
            const double a = num(0), b = num(1);
            return std::isnan(a) || std::isnan(b) ? std::nan("") : (b > a ? b : a);
        }
        case FunctionName::Floor: return std::floor(num(0));
        case FunctionName::Ceil: return std::ceil(num(0));
        case FunctionName::Round: return roundHalfUp(num(0));
        case FunctionName::Sqrt: {
            const double a = num(0);
            return std::isnan(a) ? a : std::sqrt(std::max(0.0, a));
        }
        case FunctionName::Str: return toText(v[0]);
        case FunctionName::Val: return num(0);
        case FunctionName::Len: return static_cast<double>(utf16Length(toText(v[0])));
        case FunctionName::Left: return utf16Slice(toText(v[0]), 0, nonNegativeCount(num(1)));
        case FunctionName::Right: {
            const std::string text = toText(v[0]);
            const std::size_t length = utf16Length(text);
            const std::size_t k = nonNegativeCount(num(1));
            if (k == 0) return std::string();
            if (k >= length) return text;
            return utf16Slice(text, length - k, k);
        }
        case FunctionName::Mid: {
            const std::string text = toText(v[0]);
            const double length = static_cast<double>(utf16Length(text));
            double start = std::trunc(orZero(num(1)));
            const double count = std::trunc(orZero(num(2)));
            if (start < 0) start = std::max(0.0, length + start);
            if (count <= 0 || start >= length) return std::string();
            const double taken = std::min(count, length - start);
            return utf16Slice(text, static_cast<std::size_t>(start), static_cast<std::size_t>(taken));
        }
        case FunctionName::Distance: {
            const double dx = num(2) - num(0), dy = num(3) - num(1);
            return std::sqrt(dx * dx + dy * dy);
        }
        case FunctionName::Angle: return angleIndex(num(0), num(1), num(2), num(3));
        case FunctionName::Global: {
            int index = -1;
            if (v[0].isText()) {
                index = letterIndex(v[0].text());
            } else {
                const double n = std::floor(v[0].number());
                if (n >= 0 && n <= 25) index = static_cast<int>(n);  // NaN fails both tests
            }
            return index < 0 ? 0.0 : context.globals.values[static_cast<std::size_t>(index)];
        }
    }
    return 0.0;
}

ExpressionValue objectValue(const ObjectExpr& object, EventContext& context, const PickContext& pick) {
    if (object.prop == ObjectProperty::Count)
        return static_cast<double>(context.scene.byType(object.typeId)->size());
    RuntimeInstance* inst = referencedInstance(context, object.typeId, pick);
    // With nothing to read, the extra values are not worked out either.
    if (!inst) return 0.0;
    // At most one extra value is read; all are worked out, in order.
    std::optional<ExpressionValue> first;
    for (const ExpressionPtr& arg : object.args) {
        ExpressionValue value = evalExpression(arg, context, pick);
        if (!first) first = std::move(value);
    }

    switch (object.prop) {
        case ObjectProperty::X: return inst->x;
        case ObjectProperty::Y: return inst->y;
        case ObjectProperty::Speed: return inst->speed;
        case ObjectProperty::Direction: return static_cast<double>(inst->dir);
        case ObjectProperty::Count: return 0.0;  // answered above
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
            if (!first) return 0.0;
            // Truncated, then modulo 32 as an unsigned 32-bit number: -1 reads switch 31.
            double n = std::fmod(std::trunc(toNumber(*first)), 32.0);
            if (std::isnan(n)) n = 0;  // NaN and the infinities
            if (n < 0) n += 32;
            return (inst->flags >> static_cast<unsigned>(n)) & 1u ? 1.0 : 0.0;
        }
        case ObjectProperty::Text:
            switch (inst->kind()) {
                case ObjectKind::String:
                case ObjectKind::Button:
                case ObjectKind::TextInput: return inst->text;
                default: return numberToText(inst->value);
            }
        case ObjectProperty::Width: return context.scene.bounds(*inst).w;
        case ObjectProperty::Height: return context.scene.bounds(*inst).h;
    }
    return 0.0;
}

}  // namespace

RuntimeInstance* referencedInstance(EventContext& context, const std::string& typeId, const PickContext& pick) {
    if (pick.self && pick.self->typeId == typeId) return pick.self;
    if (!context.sel) return nullptr;
    return context.sel->pick(typeId, pick.index, pick.count);
}

ExpressionValue evalExpression(const ExpressionPtr& tree, EventContext& context, const PickContext& pick) {
    if (!tree) throw EventError("Unknown expression");
    return evalExpression(*tree, context, pick);
}

ExpressionValue evalExpression(const Expression& tree, EventContext& context, const PickContext& pick) {
    switch (tree.kind()) {
        case ExpressionKind::Num: return std::get<NumberExpr>(tree.node).v;
        case ExpressionKind::Str: return std::get<TextExpr>(tree.node).v;
        case ExpressionKind::Neg: return -toNumber(evalExpression(std::get<NegateExpr>(tree.node).e, context, pick));
        case ExpressionKind::Bin: {
            const auto& bin = std::get<BinaryExpr>(tree.node);
            ExpressionValue left = evalExpression(bin.l, context, pick);
            ExpressionValue right = evalExpression(bin.r, context, pick);
            if (bin.op == BinaryOperator::Add && (left.isText() || right.isText()))
                return toText(left) + toText(right);
            const double a = toNumber(left), b = toNumber(right);
            switch (bin.op) {
                case BinaryOperator::Add: return a + b;
                case BinaryOperator::Subtract: return a - b;
                case BinaryOperator::Multiply: return a * b;
                case BinaryOperator::Divide: return b == 0 ? 0.0 : a / b;
                // fmod truncates toward zero and keeps the sign of a: -7 % 3 is -1.
                case BinaryOperator::Modulo: return b == 0 ? 0.0 : std::fmod(a, b);
            }
            return 0.0;
        }
        case ExpressionKind::Global: return globalValue(std::get<GlobalExpr>(tree.node).name, context);
        case ExpressionKind::Call: {
            const auto& call = std::get<CallExpr>(tree.node);
            // A damaged tree may hold too few values (they read as 0) or too many (ignored).
            Arguments values;
            for (std::size_t i = 0; i < call.args.size(); ++i) {
                ExpressionValue value = evalExpression(call.args[i], context, pick);
                if (i < values.size()) values[i] = std::move(value);
            }
            return callFunction(call, values, context);
        }
        case ExpressionKind::Obj: return objectValue(std::get<ObjectExpr>(tree.node), context, pick);
    }
    throw EventError("Unknown expression");
}

double evalExpressionNumber(const Expression& tree, EventContext& context, const PickContext& pick) {
    if (const auto* number = std::get_if<NumberExpr>(&tree.node)) return number->v;
    return toNumber(evalExpression(tree, context, pick));
}

}  // namespace marzipod
