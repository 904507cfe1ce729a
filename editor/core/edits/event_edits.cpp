// Operations on a level's event rows. Rows are found by id anywhere in the
// level's list, inside groups too, depth first.
#include <algorithm>

#include "edit_operations.hpp"
#include "events/catalogue/catalogue.hpp"
#include "model/ids.hpp"

namespace marzipod {

namespace {

// Where a row sits: the list holding it and its position there.
struct RowSlot {
    // Does not own the list; it points into frame.events or into some group's rows, so any insert
    // or erase in that vector can make the slot stale.
    std::vector<EventRow>* list = nullptr;
    std::size_t index = 0;
    // No bounds check; valid only while the list is unchanged since the slot was found.
    EventRow& row() const { return (*list)[index]; }
};

// Depth first, checking each row before descending into it, so a group matching the id is returned
// before anything inside it, and the first match wins.
std::optional<RowSlot> findRow(std::vector<EventRow>& rows, std::string_view rowId) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id == rowId) return RowSlot{&rows, i};
        if (auto* group = std::get_if<EventGroup>(&rows[i].body))
            if (auto found = findRow(group->rows, rowId)) return found;
    }
    return std::nullopt;
}

// The throwing form of findRow, shared by every operation that must find its row.
RowSlot slotById(Frame& frame, std::string_view rowId) {
    if (auto slot = findRow(frame.events, rowId)) return *slot;
    throw EditError("No event " + std::string(rowId));
}

// Linear search for the first item with the id; `what` names the kind in the error, for example
// "No condition cond1".
template <typename Item>
Item& itemById(std::vector<Item>& items, std::string_view id, const char* what) {
    for (Item& item : items)
        if (item.id == id) return item;
    throw EditError(std::string("No ") + what + " " + std::string(id));
}

}  // namespace

EventRow& rowById(Frame& frame, std::string_view rowId) { return slotById(frame, rowId).row(); }

// A group or comment with this id fails with the same message as a missing id, so callers cannot
// tell the two apart.
Event& eventById(Frame& frame, std::string_view eventId) {
    if (auto* event = std::get_if<Event>(&rowById(frame, eventId).body)) return *event;
    throw EditError("No event " + std::string(eventId));
}

// Each call makes a fresh "cond" id, so two conditions built from the same arguments never share
// an id.
Condition newCondition(std::string def, std::optional<std::string> object, const OrderedMap<ParamValue>& params,
                       bool negated) {
    // Parameter values share their parsed formulas, which never change; the
    // map itself is copied.
    return Condition{makeId("cond"), std::move(def), std::move(object), negated, params};
}

Action newAction(std::string def, std::optional<std::string> object, const OrderedMap<ParamValue>& params) {
    return Action{makeId("act"), std::move(def), std::move(object), params};
}

// A groupId that is unknown or names a non-group row silently puts the event at the end of the
// level's top-level list instead.
std::string addEvent(Project& project, std::string_view frameId, Condition condition,
                     const std::optional<std::string>& groupId) {
    Frame& frame = frameById(project, frameId);
    EventRow row;
    row.id = makeId("ev");
    Event event;
    event.conditions.push_back(std::move(condition));
    row.body = std::move(event);
    // Copied before the row is moved into the list, as the moved-from row no longer holds it.
    std::string id = row.id;
    std::vector<EventRow>* list = &frame.events;
    if (groupId)
        if (auto slot = findRow(frame.events, *groupId))
            if (auto* group = std::get_if<EventGroup>(&slot->row().body)) list = &group->rows;
    list->push_back(std::move(row));
    return id;
}

void addCondition(Project& project, std::string_view frameId, std::string_view eventId, Condition condition) {
    Event& event = eventById(frameById(project, frameId), eventId);
    // A definition unknown to the built-in registry counts as not triggered and is appended.
    const ConditionDef* definition = builtinRegistry()->condition(condition.def);
    if (definition && definition->triggered) event.conditions.insert(event.conditions.begin(), std::move(condition));
    else event.conditions.push_back(std::move(condition));
}

void setConditionParams(Project& project, std::string_view frameId, std::string_view eventId,
                        std::string_view conditionId, const OrderedMap<ParamValue>& params) {
    Event& event = eventById(frameById(project, frameId), eventId);
    // The whole parameter map is replaced, not merged; with duplicate condition ids only the first
    // is changed.
    itemById(event.conditions, conditionId, "condition").params = params;
}

void setActionParams(Project& project, std::string_view frameId, std::string_view eventId,
                     std::string_view actionId, const OrderedMap<ParamValue>& params) {
    Event& event = eventById(frameById(project, frameId), eventId);
    itemById(event.actions, actionId, "action").params = params;
}

void toggleNegated(Project& project, std::string_view frameId, std::string_view eventId,
                   std::string_view conditionId) {
    Event& event = eventById(frameById(project, frameId), eventId);
    Condition& condition = itemById(event.conditions, conditionId, "condition");
    condition.negated = !condition.negated;
}

void deleteCondition(Project& project, std::string_view frameId, std::string_view eventId,
                     std::string_view conditionId) {
    Frame& frame = frameById(project, frameId);
    Event& event = eventById(frame, eventId);
    // Removes every condition with the id; an unknown id removes nothing.
    std::erase_if(event.conditions, [&](const Condition& c) { return c.id == conditionId; });
    // An event without conditions would never run; it goes with its last condition.
    if (event.conditions.empty()) deleteRow(project, frameId, eventId);
}

void addAction(Project& project, std::string_view frameId, std::string_view eventId, Action action) {
    eventById(frameById(project, frameId), eventId).actions.push_back(std::move(action));
}

void deleteAction(Project& project, std::string_view frameId, std::string_view eventId, std::string_view actionId) {
    Event& event = eventById(frameById(project, frameId), eventId);
    // An unknown action id leaves the event as it was, without an error.
    std::erase_if(event.actions, [&](const Action& a) { return a.id == actionId; });
}

void moveAction(Project& project, std::string_view frameId, std::string_view eventId, std::string_view actionId,
                std::int64_t step) {
    Event& event = eventById(frameById(project, frameId), eventId);
    auto& actions = event.actions;
    auto at = std::find_if(actions.begin(), actions.end(), [&](const Action& a) { return a.id == actionId; });
    // Only the sign of `step` counts: any step moves the action one place. For [a, b, c], moving b
    // with step -5 gives position 1 and other 0, so [b, a, c].
    if (at == actions.end() || step == 0) return;
    std::ptrdiff_t position = at - actions.begin();
    std::ptrdiff_t other = position + (step < 0 ? -1 : 1);
    // At either end the move does nothing rather than wrapping around.
    if (other < 0 || other >= static_cast<std::ptrdiff_t>(actions.size())) return;
    std::swap(actions[static_cast<std::size_t>(position)], actions[static_cast<std::size_t>(other)]);
}

void deleteRow(Project& project, std::string_view frameId, std::string_view rowId) {
    RowSlot slot = slotById(frameById(project, frameId), rowId);
    // Erasing a group row takes every row inside it too.
    slot.list->erase(slot.list->begin() + static_cast<std::ptrdiff_t>(slot.index));
}

// The copy is made first and only its ids change; the recursive lambda takes itself as `self`
// because a lambda cannot name itself.
EventRow renewedRow(const EventRow& row) {
    EventRow copy = row;
    auto renew = [](EventRow& r, auto& self) -> void {
        switch (r.kind()) {
            case EventRowKind::Event: {
                r.id = makeId("ev");
                auto& event = std::get<Event>(r.body);
                // Conditions and actions get new ids too, so no id in the copy matches one in the
                // original event.
                for (Condition& c : event.conditions) c.id = makeId("cond");
                for (Action& a : event.actions) a.id = makeId("act");
                break;
            }
            case EventRowKind::Group:
                r.id = makeId("group");
                for (EventRow& inner : std::get<EventGroup>(r.body).rows) self(inner, self);
                break;
            case EventRowKind::Comment:
                r.id = makeId("comment");
                break;
        }
    };
    renew(copy, renew);
    return copy;
}

std::string duplicateRow(Project& project, std::string_view frameId, std::string_view rowId) {
    RowSlot slot = slotById(frameById(project, frameId), rowId);
    // The copy is taken before the insert, which may reallocate the list and leave slot.row()
    // dangling.
    EventRow copy = renewedRow(slot.row());
    std::string id = copy.id;
    // The copy lands directly after the original in the same list, inside the same group if the
    // original is nested.
    slot.list->insert(slot.list->begin() + static_cast<std::ptrdiff_t>(slot.index) + 1, std::move(copy));
    return id;
}

void moveRow(Project& project, std::string_view frameId, std::string_view rowId, std::string_view targetId,
             RowPlace where) {
    Frame& frame = frameById(project, frameId);
    // Moving a row relative to itself would erase the target along with the row.
    if (rowId == targetId) return;
    auto from = findRow(frame.events, rowId);
    if (!from) return;
    // A group cannot go inside itself or one of its own rows.
    if (auto* group = std::get_if<EventGroup>(&from->row().body))
        if (findRow(group->rows, targetId)) return;
    // The row is taken out before the target is looked up, so the target's index reflects the
    // erase: in [r, x, t], moving r after t finds t at index 1, not 2, giving [x, t, r].
    EventRow moving = std::move(from->row());
    from->list->erase(from->list->begin() + static_cast<std::ptrdiff_t>(from->index));
    auto target = findRow(frame.events, targetId);
    // Only reached if the target vanished with the erase, i.e. it sat inside the moving row; the
    // row goes back where it was and nothing changes.
    if (!target) {
        from->list->insert(from->list->begin() + static_cast<std::ptrdiff_t>(from->index), std::move(moving));
        return;
    }
    // Inside on a target that is not a group falls through and places the row before the target.
    if (where == RowPlace::Inside)
        if (auto* group = std::get_if<EventGroup>(&target->row().body)) {
            group->rows.push_back(std::move(moving));
            // Expanded so the moved row is visible in its new group.
            group->collapsed = false;
            return;
        }
    std::size_t at = target->index + (where == RowPlace::After ? 1 : 0);
    target->list->insert(target->list->begin() + static_cast<std::ptrdiff_t>(at), std::move(moving));
}

std::string addEventGroup(Project& project, std::string_view frameId, std::string_view name) {
    Frame& frame = frameById(project, frameId);
    EventRow row;
    row.id = makeId("group");
    // Built by position, so these values must follow the member order of EventGroup.
    row.body = EventGroup{std::string(name), true, false, std::nullopt, {}};
    std::string id = row.id;
    // New groups always go at the end of the top-level list, never inside another group.
    frame.events.push_back(std::move(row));
    return id;
}

void patchEventGroup(Project& project, std::string_view frameId, std::string_view groupId,
                     const EventGroupPatch& patch) {
    auto* group = std::get_if<EventGroup>(&rowById(frameById(project, frameId), groupId).body);
    // A row that exists but is not a group fails with the same "No event" message as a missing
    // one.
    if (!group) throw EditError("No event " + std::string(groupId));
    if (patch.name) group->name = *patch.name;
    if (patch.activeAtStart) group->activeAtStart = *patch.activeAtStart;
    if (patch.collapsed) group->collapsed = *patch.collapsed;
    // everyLevel is stored only when true: false clears the field instead of storing false.
    if (patch.everyLevel) {
        if (*patch.everyLevel) group->everyLevel = true;
        else group->everyLevel.reset();
    }
}

std::string addComment(Project& project, std::string_view frameId, std::string_view text) {
    Frame& frame = frameById(project, frameId);
    EventRow row;
    row.id = makeId("comment");
    row.body = Comment{std::string(text), "#fff6a8"};
    std::string id = row.id;
    frame.events.push_back(std::move(row));
    return id;
}

void setCommentText(Project& project, std::string_view frameId, std::string_view rowId, std::string_view text) {
    auto* comment = std::get_if<Comment>(&rowById(frameById(project, frameId), rowId).body);
    // As for groups, a non-comment row with this id reports "No event".
    if (!comment) throw EditError("No event " + std::string(rowId));
    comment->text = std::string(text);
}

void setEventDisabled(Project& project, std::string_view frameId, std::string_view eventId, bool disabled) {
    Event& event = eventById(frameById(project, frameId), eventId);
    // Same pattern as everyLevel: enabling clears the field rather than storing false.
    if (disabled) event.disabled = true;
    else event.disabled.reset();
}

}  // namespace marzipod
