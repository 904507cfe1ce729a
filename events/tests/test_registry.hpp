/*
 * Builds a Registry of test conditions and actions, plus short builders for conditions, actions,
 * event rows, group rows and parameter lists, so runner tests can assemble sheets in a few lines.
 * The definitions report into one TestLog reached through testLog(). It counts evaluations and
 * gate calls and keeps log lines together with the ids each action saw picked. Each testRegistry
 * call makes a fresh shared, immutable Registry. The log and the counter inside when() are statics
 * that live for the whole process, not per registry.
 */
#pragma once
// A small catalogue for testing the runner: each definition does one plain
// thing and writes what it saw into a log the test reads back.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "events/definition_helpers.hpp"
#include "events/event_error.hpp"
#include "events/registry.hpp"

namespace marzipod::testing {

// Holds everything the test definitions record; lines gets one entry per test.log call, in call
// order.
struct TestLog {
    std::vector<std::string> lines;
    int evaluated = 0;   // calls of test.counted
    int gateCalls = 0;   // calls of every gate
    std::vector<bool> gateSaw;  // othersHold as each gate saw it
};

// A function-local static, so every registry built here and every test in the process writes to
// this one log.
inline TestLog& testLog() {
    static TestLog log;
    return log;
}

// Joins the ids picked for typeId with commas, in walk order (e.g. "1,3"), and answers the empty
// text when none are picked.
inline std::string idsOf(EventContext& context, const ObjectId& typeId) {
    std::string out;
    forEachPicked(context, typeId, [&](RuntimeInstance& inst, const PickContext&) {
        if (!out.empty()) out += ',';
        out += std::to_string(inst.id);
    });
    return out;
}

// Makes a condition definition whose name is its id, in the "system" column. Below, filters is set
// true only for test.xAbove and test.near, the two conditions that narrow the selection.
inline ConditionDef condition(std::string id, EvaluateFn evaluate, bool filters = false) {
    ConditionDef def;
    def.id = std::move(id);
    def.name = def.id;
    def.column = "system";
    def.filters = filters;
    def.evaluate = evaluate;
    return def;
}

// The action counterpart: the name equals the id and the column is "system".
inline ActionDef action(std::string id, ExecuteFn execute) {
    ActionDef def;
    def.id = std::move(id);
    def.name = def.id;
    def.column = "system";
    def.execute = execute;
    return def;
}

// Each call builds a new Registry. The two gate-only conditions are appended after the list
// initialiser.
inline std::shared_ptr<const Registry> testRegistry() {
    std::vector<ConditionDef> conditions = {
        condition("test.always", [](EventContext&, const ObjectId&, const Params&, const Condition&) { return true; }),
        condition("test.never", [](EventContext&, const ObjectId&, const Params&, const Condition&) { return false; }),
        condition("test.counted",
                  [](EventContext&, const ObjectId&, const Params&, const Condition&) {
                      ++testLog().evaluated;
                      return true;
                  }),
        // Picks the instances whose x is above the formula "value".
        condition("test.xAbove",
                  [](EventContext& context, const ObjectId& object, const Params& params, const Condition& c) {
                      // The formula gets each instance's pick context, so "value" may differ per
                      // instance. Negation is handed to filterPicked.
                      return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext& pick) {
                          return inst.x > evalNumber(params, "value", context, pick);
                      });
                  },
                  true),
        // Pairs of the object and the "other" object less than 10 pixels apart across.
        condition("test.near",
                  [](EventContext& context, const ObjectId& object, const Params& params, const Condition& c) {
                      // Needs both the condition's own object and the "other" reference; if either
                      // is missing the condition fails without calling filterPairs.
                      const ObjectId other = objectRefOf(params, "other");
                      if (!object || !other) return false;
                      return selectionOf(context).filterPairs(
                          *object, *other,
                          [](RuntimeInstance& a, RuntimeInstance& b) { return std::fabs(a.x - b.x) < 10; },
                          c.negated);
                  },
                  true),
        // "Only the first time": remembers under its own id.
        condition("test.once",
                  [](EventContext& context, const ObjectId&, const Params&, const Condition& c) {
                      // try_emplace inserts only a new key, so this holds the first time a
                      // condition with this id is evaluated and fails while context.state keeps
                      // that key. when() gives every built condition its own id.
                      return context.state.try_emplace(c.id, true).second;
                  }),
    };
    // Has no evaluate function and works only through its gate. The gate logs the call and the
    // othersHold value it saw, then passes othersHold on unchanged.
    ConditionDef repeat = condition("test.repeat", nullptr);
    repeat.gate = [](EventContext&, const Params&, const Condition&, bool othersHold) {
        ++testLog().gateCalls;
        testLog().gateSaw.push_back(othersHold);
        return othersHold;
    };
    // The number of repeats comes from the "times" formula.
    repeat.repeats = [](EventContext& context, const Params& params) { return evalNumber(params, "times", context); };
    conditions.push_back(repeat);
    // Its gate records the same as test.repeat's but always refuses.
    ConditionDef refuse = condition("test.refuse", nullptr);
    refuse.gate = [](EventContext&, const Params&, const Condition&, bool othersHold) {
        ++testLog().gateCalls;
        testLog().gateSaw.push_back(othersHold);
        return false;
    };
    conditions.push_back(refuse);

    std::vector<ActionDef> actions = {
        action("test.addScore",
               [](EventContext& context, const ObjectId&, const Params& params, const Action&) {
                   // Adds "value" once per call, evaluated without a pick context.
                   context.globals.score += evalNumber(params, "value", context);
               }),
        action("test.log",
               [](EventContext& context, const ObjectId& object, const Params& params, const Action&) {
                   // Writes the "text" parameter, followed by ":" and the picked ids when the
                   // action has an object (e.g. "hit:2,5"). With an object but nothing picked, the
                   // line ends in ":".
                   testLog().lines.push_back(evalText(params, "text", context) + (object ? ":" + idsOf(context, object) : ""));
               }),
        action("test.setX",
               [](EventContext& context, const ObjectId& object, const Params& params, const Action&) {
                   // Evaluates "value" per instance with its pick context, so each instance can
                   // get its own x.
                   forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext& pick) {
                       inst.x = evalNumber(params, "value", context, pick);
                   });
               }),
        action("test.destroy",
               [](EventContext& context, const ObjectId& object, const Params&, const Action&) {
                   // forEachPicked walks a fixed copy, so destroying during the walk skips no one.
                   forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext&) {
                       context.scene.destroy(inst);
                   });
               }),
        // Makes one copy at "at" and makes it the picked one.
        action("test.create",
               [](EventContext& context, const ObjectId& object, const Params& params, const Action&) {
                   if (!object) return;
                   // The position may be relative to another type; it is resolved without a pick
                   // context.
                   const Point at = resolvePosition(context, paramOf(params, "at"));
                   RuntimeInstance* made = &context.scene.create(*object, at.x, at.y);
                   // The new instance replaces the picked list for its type, so later actions on
                   // that type see it alone.
                   selectionOf(context).select(*object, PickedList(&made, 1));
               }),
        action("test.fail",
               [](EventContext&, const ObjectId&, const Params& params, const Action&) {
                   // The message is read only from a ChoiceParam; any other kind, or none, gives
                   // "Boom".
                   const auto* text = paramAs<ChoiceParam>(params, "message");
                   throw EventError(text ? text->value : "Boom");
               }),
        action("test.groupOff",
               [](EventContext& context, const ObjectId&, const Params& params, const Action&) {
                   // Only a group reference parameter has an effect: it sets that group's entry in
                   // context.groups to false.
                   if (const auto* group = paramAs<GroupRefParam>(params, "group")) context.groups[group->groupId] = false;
               }),
        action("test.nextLevel",
               [](EventContext& context, const ObjectId&, const Params&, const Action&) {
                   // Only records the transition as pending in the context; this action does not
                   // change the level itself.
                   context.pending = GoToTransition{NextFrame{}};
               }),
        action("test.restartLevel",
               [](EventContext& context, const ObjectId&, const Params&, const Action&) {
                   context.pending = GoToTransition{RestartFrame{}};
               }),
    };
    return std::make_shared<const Registry>(std::move(conditions), std::move(actions));
}

// Building rows
inline ParamValue number(double v) { return ExprParam{makeExpression(NumberExpr{v})}; }
// Wraps a text in a formula parameter, the form test.log's "text" is read from.
inline ParamValue text(std::string v) { return ExprParam{makeExpression(TextExpr{std::move(v)})}; }

// The static counter gives every condition built in the process a fresh id ("c1", "c2", ...), so
// no two conditions share a test.once key.
inline Condition when(std::string def, ObjectId object = std::nullopt, Params params = {}, bool negated = false) {
    static int next = 0;
    Condition c;
    c.id = "c" + std::to_string(++next);
    c.def = std::move(def);
    c.object = std::move(object);
    c.negated = negated;
    c.params = std::move(params);
    return c;
}

// Every action gets the same id "a"; none of the action definitions above reads their Action
// argument.
inline Action act(std::string def, ObjectId object = std::nullopt, Params params = {}) {
    Action a;
    a.id = "a";
    a.def = std::move(def);
    a.object = std::move(object);
    a.params = std::move(params);
    return a;
}

inline Action logText(std::string line, ObjectId object = std::nullopt) {
    Params params;
    params.set("text", text(std::move(line)));
    return act("test.log", std::move(object), std::move(params));
}

// The row id is always "e". disabled is assigned only when true, leaving the Event's own value
// otherwise.
inline EventRow eventRow(std::vector<Condition> conditions, std::vector<Action> actions, bool disabled = false) {
    Event event{std::move(conditions), std::move(actions), std::nullopt};
    if (disabled) event.disabled = true;
    return EventRow{"e", event};
}

// The group's name is its row id. everyLevel, like disabled above, is assigned only when asked
// for.
inline EventRow groupRow(std::string id, std::vector<EventRow> rows, bool active = true, bool everyLevel = false) {
    EventGroup group;
    group.name = id;
    group.activeAtStart = active;
    if (everyLevel) group.everyLevel = true;
    group.rows = std::move(rows);
    return EventRow{std::move(id), group};
}

// A row holding only a note text and a colour.
inline EventRow commentRow() { return EventRow{"note", Comment{"a note", "#ffffff"}}; }

// Each argument is any value with first and second, a name and a ParamValue. The fold expression
// sets them left to right.
template <typename... Pairs>
Params params(Pairs... pairs) {
    Params p;
    (p.set(pairs.first, pairs.second), ...);
    return p;
}

}  // namespace marzipod::testing
