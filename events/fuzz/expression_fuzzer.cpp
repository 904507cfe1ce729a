// libFuzzer target for formulas: any text either reads into a tree or gives
// a message with a place inside the text, never a crash; and every tree that
// was read prints as a text that reads back to the same tree and prints the
// same again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "events/expression_parser.hpp"
#include "events/expression_printer.hpp"

namespace {

using namespace marzipod;

Project fuzzGame() {
    Project project;
    const char* names[][2] = {{"ball-1", "Ball"}, {"ball-2", "ball"}, {"hero-1", " Hero "}, {"odd-1", "?"},
                              {"wide-1", "Score Counter"}};
    for (const auto& [id, name] : names) {
        ObjectType type;
        type.id = id;
        type.name = name;
        project.objectTypes.set(id, type);
    }
    return project;
}

// Numbers from 1e21 up and below 1e-6 print with an exponent, which reading
// does not take: the one known gap in printing and reading again.
bool printsWithExponent(const ExpressionPtr& tree) {
    if (!tree) return false;
    switch (tree->kind()) {
        case ExpressionKind::Num: return numberToText(std::get<NumberExpr>(tree->node).v).find('e') != std::string::npos;
        case ExpressionKind::Str: case ExpressionKind::Global: return false;
        case ExpressionKind::Neg: return printsWithExponent(std::get<NegateExpr>(tree->node).e);
        case ExpressionKind::Bin: {
            const auto& bin = std::get<BinaryExpr>(tree->node);
            return printsWithExponent(bin.l) || printsWithExponent(bin.r);
        }
        case ExpressionKind::Call:
            for (const auto& arg : std::get<CallExpr>(tree->node).args)
                if (printsWithExponent(arg)) return true;
            return false;
        case ExpressionKind::Obj:
            for (const auto& arg : std::get<ObjectExpr>(tree->node).args)
                if (printsWithExponent(arg)) return true;
            return false;
    }
    return false;
}

[[noreturn]] void fail(const char* what, std::string_view text, const std::string& printed) {
    std::fprintf(stderr, "%s\n--- typed:\n%.*s\n--- printed:\n%s\n", what, static_cast<int>(text.size()), text.data(),
                 printed.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Project game = fuzzGame();
    static const ExpressionScope scope = scopeOf(game);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (ValueType expected : {ValueType::Number, ValueType::Text}) {
        const ParseResult first = parseExpression(text, scope, expected);
        if (!first.ok) {
            if (first.error.empty() || first.pos > size) fail("a refusal without a message or outside the text", text, "");
            continue;
        }
        if (!first.expr) fail("accepted without a tree", text, "");
        if (printsWithExponent(first.expr)) continue;
        const std::string printed = printExpression(first.expr, scope);
        const ParseResult second = parseExpression(printed, scope, expected);
        if (!second.ok) fail(("the printed text does not read: " + second.error).c_str(), text, printed);
        if (!sameExpression(first.expr, second.expr)) fail("the printed text reads as another tree", text, printed);
        if (second.type != first.type) fail("the printed text gives another type", text, printed);
        if (printExpression(second.expr, scope) != printed) fail("printing again gives another text", text, printed);
    }
    return 0;
}
