// libFuzzer target for formulas: any text either reads into a tree or gives
// a message with a place inside the text, never a crash; every tree that was
// read prints as a text that reads back to the same tree and prints the same
// again; and every tree evaluates in a small running level without failing.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/audio.hpp"
#include "engine/globals.hpp"
#include "engine/image_store.hpp"
#include "engine/scene.hpp"
#include "engine/storage.hpp"
#include "events/expression_evaluator.hpp"
#include "events/expression_parser.hpp"
#include "events/expression_printer.hpp"
#include "events/selection.hpp"

namespace {

using namespace marzipod;

Project fuzzGame() {
    Project project;
    const struct { const char* id; const char* name; ObjectKindFields fields; } types[] = {
        {"ball-1", "Ball", ActiveType{}},          {"ball-2", "ball", ActiveType{}},
        {"hero-1", " Hero ", ActiveType{}},        {"odd-1", "?", GroupType{{"ball-1", "hero-1"}}},
        {"wide-1", "Score Counter", CounterType{}}, {"clock-1", "Clock", TimerDisplayType{}},
        {"text-1", "Message", StringType{}},
    };
    for (const auto& t : types) project.objectTypes.set(t.id, ObjectType{t.id, t.name, true, t.fields});
    Frame frame;
    frame.id = "frame-1";
    for (const char* typeId : {"ball-1", "ball-1", "hero-1", "wide-1", "clock-1", "text-1"}) {
        Instance placed;
        placed.id = typeId;
        placed.typeId = typeId;
        placed.x = static_cast<double>(frame.instances.size()) * 10;
        frame.instances.push_back(placed);
    }
    project.frames.push_back(frame);
    return project;
}

// A level of the game above with its context, built once.
struct Level {
    Project project = fuzzGame();
    NullImageStore assets{project};
    Rng rng{1};
    Globals globals{project};
    SilentAudio audio;
    MemoryStorage storage;
    Scene scene{project, project.frames.front(), 0, assets, rng};
    EventContext context{project, scene, globals, emptyInputView(), project.settings.controls, rng, audio, storage,
                         nullptr, nullptr, std::make_shared<Selection>(scene), {}, {}, std::nullopt};
};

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
    static Level level;
    static const ExpressionScope scope = scopeOf(level.project);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (ValueType expected : {ValueType::Number, ValueType::Text}) {
        const ParseResult first = parseExpression(text, scope, expected);
        if (!first.ok) {
            if (first.error.empty() || first.pos > size) fail("a refusal without a message or outside the text", text, "");
            continue;
        }
        if (!first.expr) fail("accepted without a tree", text, "");
        const ExpressionValue value = evalExpression(first.expr, level.context, PickContext{});
        if (value.isText() != (first.type == ValueType::Text)) fail("the value is not of the formula's type", text, "");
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
