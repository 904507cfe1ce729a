/*
 * Tests a TestWorld's Selection and the helpers built on it: pair filtering, picking by place,
 * narrowing and reset, walks over a fixed copy, lenient parameter readers, position resolving and
 * exact number comparison. Each test builds its own TestWorld and adds instances whose ids count
 * up from 1 in order of creation. It then compares what the selection or helper answers with
 * values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "events/definition_helpers.hpp"
#include "events/tests/event_test_world.hpp"

namespace marzipod {
namespace {

using testing::TestWorld;

// Turns a picked list into its instances' ids, in the list's order, so a whole selection can be
// compared in one EXPECT_EQ.
std::vector<std::int64_t> ids(PickedList list) {
    std::vector<std::int64_t> out;
    for (const RuntimeInstance* inst : list) out.push_back(inst->id);
    return out;
}

TEST(Selection, OneTypePairsListMatchesFirstThenPartners) {
    TestWorld world;
    world.add("ball-1", 0);    // 1
    world.add("ball-1", 100);  // 2
    world.add("ball-1", 105);  // 3
    world.add("ball-1", 5);    // 4
    // Only the left one of a close pair passes, so 3 and 4 match only as partners.
    const bool any = world.sel().filterPairs("ball-1", "ball-1", [](RuntimeInstance& a, RuntimeInstance& b) {
        return a.x < b.x && b.x - a.x < 10;
    });
    EXPECT_TRUE(any);
    // Ids 1 and 2 match as the left side (1 with 4 at x 5, 2 with 3 at x 105). Their partners 4
    // and 3 follow after both first matches, not in id order.
    EXPECT_EQ(ids(world.sel().get("ball-1")), (std::vector<std::int64_t>{1, 2, 4, 3}));
}

TEST(Selection, PickFollowsThePlaceOnlyWhenTheCountsAgree) {
    TestWorld world;
    RuntimeInstance& a = world.add("hero-1");
    RuntimeInstance& b = world.add("hero-1");
    Selection& sel = world.sel();
    // With the count equal to the list's two entries, place 1 picks the second hero. A count of 3
    // disagrees and answers the first hero, as does place 2, which is past the end.
    EXPECT_EQ(sel.pick("hero-1", 1, 2), &b);
    EXPECT_EQ(sel.pick("hero-1", 1, 3), &a);
    EXPECT_EQ(sel.pick("hero-1", 2, 2), &a);
    // A type with no instances answers nullptr.
    EXPECT_EQ(sel.pick("ghost-1", 0, 1), nullptr);
    world.scene->destroy(a);
    EXPECT_EQ(sel.pick("hero-1", 1, 2), &b);  // the dead one left the list: one entry now
    EXPECT_EQ(ids(sel.get("hero-1")), std::vector<std::int64_t>{2});
}

TEST(Selection, ResetForgetsNarrowingAndWalksSeeAFixedCopy) {
    TestWorld world;
    world.add("ball-1", 1);
    world.add("ball-1", 2);
    EventContext& context = *world.context;
    // No ball has x above 5, so the filter fails. The type stays narrowed to an empty list instead
    // of falling back to all balls.
    EXPECT_FALSE(filterPicked(context, "ball-1", false, [](RuntimeInstance& i, const PickContext&) { return i.x > 5; }));
    EXPECT_TRUE(world.sel().isNarrowed("ball-1"));
    EXPECT_TRUE(world.sel().get("ball-1").empty());
    // reset drops the narrowing, so get again answers every live ball.
    world.sel().reset();
    EXPECT_EQ(world.sel().get("ball-1").size(), 2u);

    // Destroying and creating during a walk neither skips nor adds anyone.
    std::vector<std::pair<std::size_t, std::size_t>> seen;
    forEachPicked(context, "ball-1", [&](RuntimeInstance& inst, const PickContext& pick) {
        // Index and count come from the copy taken at the start, so the count is 2 at both steps
        // even though each step destroys one ball and creates another.
        seen.emplace_back(pick.index, pick.count);
        EXPECT_EQ(pick.self, &inst);
        context.scene.destroy(inst);
        context.scene.create("ball-1", 0, 0);
    });
    EXPECT_EQ(seen, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {1, 2}}));
    // The two original balls are gone, and the list holds the two made during the walk, ids 3 and
    // 4.
    EXPECT_EQ(ids(world.sel().get("ball-1")), (std::vector<std::int64_t>{3, 4}));
    // Without an object type the walk visits no one. filterPicked answers false even when negated
    // with a predicate that always holds.
    forEachPicked(context, std::nullopt, [](RuntimeInstance&, const PickContext&) { FAIL(); });
    EXPECT_FALSE(filterPicked(context, std::nullopt, true, [](RuntimeInstance&, const PickContext&) { return true; }));
}

TEST(DefinitionHelpers, ParametersReadLeniently) {
    TestWorld world;
    EventContext& context = *world.context;
    Params params;
    params.set("number", ExprParam{makeExpression(TextExpr{"12abc"})});
    params.set("wrongTag", FlagParam{3});
    params.set("op", ComparisonParam{Comparison::GreaterOrEqual});
    params.set("empty", ExprParam{nullptr});
    // evalNumber reads the leading number of a text ("12abc" gives 12), while evalText keeps it
    // whole. A parameter of the wrong kind, a missing one or an empty expression reads as 0 or the
    // empty text.
    EXPECT_EQ(evalNumber(params, "number", context), 12);
    EXPECT_EQ(evalText(params, "number", context), "12abc");
    EXPECT_EQ(evalNumber(params, "wrongTag", context), 0);
    EXPECT_EQ(evalText(params, "missing", context), "");
    EXPECT_EQ(evalNumber(params, "empty", context), 0);
    EXPECT_EQ(comparisonOf(params, "op"), Comparison::GreaterOrEqual);
    // A comparison of the wrong kind falls back to Equal, a missing play area to all four edges, a
    // missing choice to the given default, and a flag to no object reference. flagOf still reads
    // the flag that the number reader turned into 0.
    EXPECT_EQ(comparisonOf(params, "wrongTag"), Comparison::Equal);
    const PlayAreaEdges edges = playAreaOf(params, "missing");
    EXPECT_TRUE(edges.top && edges.bottom && edges.left && edges.right);
    EXPECT_EQ(choiceOf(params, "missing", "left"), "left");
    EXPECT_EQ(flagOf(params, "wrongTag"), 3);
    EXPECT_EQ(altValueOf(params, "wrongTag"), 0);
    EXPECT_FALSE(objectRefOf(params, "wrongTag").has_value());
}

TEST(DefinitionHelpers, PositionsAddTheReferenceWhenThereIsOne) {
    TestWorld world;
    EventContext& context = *world.context;
    // Builds a position parameter from two number formulas, optionally relative to an object type.
    const auto position = [](double x, double y, std::optional<std::string> relativeTo) {
        return ParamValue(PositionParam{makeExpression(NumberExpr{x}), makeExpression(NumberExpr{y}), relativeTo});
    };
    const ParamValue nearHero = position(10, -5, "hero-1");
    EXPECT_EQ(resolvePosition(context, &nearHero).x, 10);  // no Hero: the point stays
    RuntimeInstance& hero = world.add("hero-1", 100, 50);
    world.add("hero-1", 300, 80);
    // With heroes at (100, 50) and (300, 80) and no pick context, the first hero is the reference:
    // (10 + 100, -5 + 50) = (110, 45).
    const Point first = resolvePosition(context, &nearHero);
    EXPECT_EQ(first.x, 110);
    EXPECT_EQ(first.y, 45);
    // Place 1 of 2 chooses the second hero (300 + 10).
    EXPECT_EQ(resolvePosition(context, &nearHero, PickContext{1, 2, nullptr}).x, 310);
    EXPECT_EQ(resolvePosition(context, &nearHero, PickContext{1, 2, &hero}).x, 110);  // self
    const ParamValue notAPosition = ExprParam{makeExpression(NumberExpr{4})};
    // A parameter that is not a position, or no parameter at all, resolves to the origin.
    EXPECT_EQ(resolvePosition(context, &notAPosition).x, 0);
    EXPECT_EQ(resolvePosition(context, nullptr).y, 0);
}

TEST(DefinitionHelpers, CompareNumbersAsWritten) {
    // Comparisons are exact, with no tolerance: 0.1 + 0.2 is not Equal to 0.3, and NaN is NotEqual
    // to itself and never Equal.
    const double nan = std::nan("");
    const struct { double a; Comparison op; double b; bool result; } cases[] = {
        {1, Comparison::Equal, 1, true},           {1, Comparison::NotEqual, 1, false},
        {1, Comparison::Less, 2, true},            {2, Comparison::LessOrEqual, 2, true},
        {2, Comparison::Greater, 2, false},        {3, Comparison::GreaterOrEqual, 2, true},
        {0.1 + 0.2, Comparison::Equal, 0.3, false}, {nan, Comparison::NotEqual, nan, true},
        {nan, Comparison::Equal, nan, false},
    };
    for (const auto& c : cases) EXPECT_EQ(compareNumbers(c.a, c.op, c.b), c.result) << c.a << " " << c.b;
}

}  // namespace
}  // namespace marzipod
