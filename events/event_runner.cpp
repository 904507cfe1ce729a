#include "event_runner.hpp"

#include <cmath>
#include <exception>
#include <new>
#include <stdexcept>

#include "engine/work_limits.hpp"
#include "events/selection.hpp"

namespace marzipod {
namespace {

// A gate's count: whole, 0 to maxRepeats; NaN stays NaN and then runs nothing.
double repeatCount(double asked) {
    if (std::isnan(asked)) return asked;
    return std::max(0.0, std::min(maxRepeats, std::floor(asked)));
}

}  // namespace

EventRunner::EventRunner(FlatEvents flat, std::shared_ptr<const Registry> defs, EventErrorSink sink)
    : events(std::move(flat.events)), groups(std::move(flat.groups)), registry(std::move(defs)),
      onError(std::move(sink)) {
    resolved_.reserve(events.size());
    for (const FlatEvent& fe : events) {
        Resolved r;
        for (const Condition& c : fe.event->conditions) r.conditions.push_back(registry->condition(c.def));
        for (const Action& a : fe.event->actions) r.actions.push_back(registry->action(a.def));
        resolved_.push_back(std::move(r));
    }
}

const EventRunner::Resolved& EventRunner::resolvedFor(const FlatEvent& fe) {
    if (&fe >= events.data() && &fe < events.data() + events.size())
        return resolved_[static_cast<std::size_t>(&fe - events.data())];
    // An event from outside the list (a caller's own): looked up now.
    adhoc_ = Resolved{};
    for (const Condition& c : fe.event->conditions) adhoc_.conditions.push_back(registry->condition(c.def));
    for (const Action& a : fe.event->actions) adhoc_.actions.push_back(registry->action(a.def));
    return adhoc_;
}

std::vector<std::pair<std::string, bool>> EventRunner::initialGroups() const {
    std::vector<std::pair<std::string, bool>> result;
    result.reserve(groups.size());
    for (const auto& [id, active] : groups) result.emplace_back(id, active);
    return result;
}

void EventRunner::run(EventContext& context) {
    std::size_t budget = maxActionsPerTick;
    if (!context.sel) context.sel = std::make_shared<Selection>(context.scene);
    for (const FlatEvent& fe : events) {
        const Event& event = *fe.event;
        if (event.disabled.value_or(false) || event.conditions.empty()) continue;
        bool groupOff = false;
        for (const std::string& group : fe.groups) {
            auto it = context.groups.find(group);
            if (it != context.groups.end() && !it->second) { groupOff = true; break; }
        }
        if (groupOff) continue;

        context.sel->reset();
        try {
            const std::size_t times = conditionsHold(fe, context);
            const std::size_t actions = event.actions.size();
            if (times == 0 || actions == 0) continue;
            // The whole run is weighed before it starts, so an event that
            // would overrun the tick's allowance does nothing at all rather
            // than half its work, and spends none of it: the events after it
            // still run.
            if (times > budget / actions) {
                reportOnce(repeatsTooMuchMessage(fe.number));
                continue;
            }
            budget -= times * actions;
            for (std::size_t i = 0; i < times; ++i) runActions(fe, context);
        } catch (const TooManyNewObjects&) {
            reportOnce(repeatsTooMuchMessage(fe.number));
        } catch (const std::bad_alloc&) {
            report(fe, outOfMemoryMessage);
        } catch (const std::length_error&) {
            report(fe, outOfMemoryMessage);
        } catch (const std::exception& error) {
            report(fe, error.what());
        } catch (...) {
            report(fe, "Something went wrong");
        }
    }
}

std::size_t EventRunner::conditionsHold(const FlatEvent& fe, EventContext& context) {
    const Resolved& defs = resolvedFor(fe);
    const std::vector<Condition>& conditions = fe.event->conditions;
    bool ok = true;
    gates_.clear();
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const ConditionDef* def = defs.conditions[i];
        // The lookup comes before the short-circuit, so an unknown condition
        // is reported even behind a false one.
        if (!def) {
            report(fe, "unknown condition \"" + conditions[i].def + "\"");
            return 0;
        }
        if (def->gate) { gates_.push_back(i); continue; }
        if (!ok) continue;
        // A definition without a test never holds (its negation still does).
        bool r = def->evaluate && def->evaluate(context, conditions[i].object, conditions[i].params, conditions[i]);
        if (conditions[i].negated && !def->filters) r = !r;
        if (!r) ok = false;
    }
    // Gates are all called, each seeing what the conditions and gates before it left.
    for (std::size_t at : gates_) {
        const Condition& condition = conditions[at];
        if (!defs.conditions[at]->gate(context, condition.params, condition, ok)) ok = false;
    }
    if (!ok) return 0;
    double times = 1;
    for (std::size_t at : gates_) {
        const ConditionDef* def = defs.conditions[at];
        if (def->repeats) times *= repeatCount(def->repeats(context, conditions[at].params));
    }
    if (!(times >= 1)) return 0;  // also NaN
    return static_cast<std::size_t>(times);
}

void EventRunner::runActions(const FlatEvent& fe, EventContext& context) {
    const Resolved& defs = resolvedFor(fe);
    const std::vector<Action>& actions = fe.event->actions;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ActionDef* def = defs.actions[i];
        if (!def) {
            report(fe, "unknown action \"" + actions[i].def + "\"");
            continue;
        }
        if (def->execute) def->execute(context, actions[i].object, actions[i].params, actions[i]);
    }
}

void EventRunner::report(const FlatEvent& fe, const std::string& text) {
    reportOnce("Event " + std::to_string(fe.number) + ": " + text);
}

void EventRunner::reportOnce(const std::string& message) {
    if (!reported.insert(message).second) return;
    if (onError) onError(message);
}

}  // namespace marzipod
