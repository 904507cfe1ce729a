/*
 * Builds the Events tab's models for one level: the filtered grid, a plain nested list, drop
 * positions for dragged rows, and the texts for cells and columns. eventGrid finds the level by
 * id, asks columnsFor for its columns, then lets GridBuilder walk the level's rows once,
 * recursively. The walk numbers every event in order, including hidden events and events inside
 * collapsed groups, so an event keeps its number under any filter. An object filter keeps events
 * whose conditions or actions name or reference the type. A search compares lower-cased text with
 * the events' sentences and with group names and comments. eventList walks the same rows again
 * with its own counter.
 */
#include "event_grid.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "events/catalogue/catalogue.hpp"
#include "events/metadata/row_sentence.hpp"
#include "model/typed_text.hpp"

namespace marzipod {

namespace {

// Only the text is lower-cased, so callers must pass the wanted text already lower-cased, as
// GridBuilder does.
bool contains(std::string_view text, std::string_view lowerWanted) {
    return lowerCase(text).find(lowerWanted) != std::string::npos;
}

// Looks for the frame whose id matches and returns its index. If none matches, callers return an
// empty grid, list or no drop target.
std::optional<std::size_t> levelIndexOf(const Project& project, std::string_view levelId) {
    for (std::size_t i = 0; i < project.frames.size(); ++i)
        if (project.frames[i].id == levelId) return i;
    return std::nullopt;
}

// Searches the whole expression tree for an object node of the type, including nodes inside call
// and object arguments. Any other node kind counts as not using it.
bool expressionUses(const ExpressionPtr& tree, std::string_view typeId) {
    if (!tree) return false;
    return std::visit(
        [&](const auto& node) -> bool {
            using Node = std::decay_t<decltype(node)>;
            if constexpr (std::is_same_v<Node, BinaryExpr>) {
                return expressionUses(node.l, typeId) || expressionUses(node.r, typeId);
            } else if constexpr (std::is_same_v<Node, NegateExpr>) {
                return expressionUses(node.e, typeId);
            } else if constexpr (std::is_same_v<Node, CallExpr>) {
                return std::any_of(node.args.begin(), node.args.end(),
                                   [&](const ExpressionPtr& arg) { return expressionUses(arg, typeId); });
            } else if constexpr (std::is_same_v<Node, ObjectExpr>) {
                return node.typeId == typeId ||
                       std::any_of(node.args.begin(), node.args.end(),
                                   [&](const ExpressionPtr& arg) { return expressionUses(arg, typeId); });
            } else {
                return false;
            }
        },
        tree->node);
}

// A type can be referenced by a parameter in three ways: a direct object reference, an expression,
// or a position that is relative to it or whose x or y expression uses it.
bool paramsUse(const OrderedMap<ParamValue>& params, std::string_view typeId) {
    for (const auto& [name, value] : params) {
        if (const auto* ref = std::get_if<ObjectRefParam>(&value); ref && ref->typeId == typeId) return true;
        if (const auto* expr = std::get_if<ExprParam>(&value); expr && expressionUses(expr->expr, typeId)) return true;
        if (const auto* position = std::get_if<PositionParam>(&value)) {
            if (position->relativeTo == typeId) return true;
            if (expressionUses(position->x, typeId) || expressionUses(position->y, typeId)) return true;
        }
    }
    return false;
}

// Builds the grid's rows in one walk, numbering every event whether or not it shows.
struct GridBuilder {
    const Project& project;
    std::size_t levelIndex;
    const Registry& registry;
    const std::vector<EventColumn>& columns;
    const EventFilter& filter;
    std::string wanted;  // the search text, trimmed and lower-cased
    // True when a filter is in force. When false, every row shows and groups keep their own
    // collapsed state.
    bool active;
    // Maps a column key to that column's position. It is used to drop actions whose column is not
    // shown and to order the cells.
    std::unordered_map<std::string, std::size_t> columnIndex;
    // number counts every event walked, and shown counts only the events added to the grid.
    std::int64_t number = 0;
    std::int64_t shown = 0;

    // Conditions come first, then actions, in their stored order.
    std::vector<std::string> sentences(const Event& event) const {
        std::vector<std::string> all;
        for (const Condition& condition : event.conditions)
            all.push_back(sentenceOf(condition, registry, project, levelIndex));
        for (const Action& action : event.actions) all.push_back(sentenceOf(action, registry, project, levelIndex));
        return all;
    }

    // The object filter is checked first. The search then runs on the sentences joined with
    // spaces, so a phrase can span two of them: "Player jumps" and "Play sound" become "player
    // jumps play sound", which matches "jumps play".
    bool eventShows(const Event& event) const {
        if (filter.objectId && !eventUsesObject(event, *filter.objectId)) return false;
        if (wanted.empty()) return true;
        std::string joined;
        for (const std::string& sentence : sentences(event)) {
            if (!joined.empty()) joined += ' ';
            joined += sentence;
        }
        return contains(joined, wanted);
    }

    EventGridRow eventRow(const EventRow& row, const Event& event, std::int64_t depth) const {
        EventGridRow out;
        out.id = row.id;
        out.kind = EventRowKind::Event;
        out.depth = depth;
        // walk increments number before building the row, so the first event is 1.
        out.number = number;
        out.disabled = event.disabled.value_or(false);
        for (const Condition& condition : event.conditions) {
            const ConditionDef* definition = registry.condition(condition.def);
            // An unknown definition gives known false, and triggered and the last flag (whether it
            // has params) are both false.
            out.conditions.push_back(EventGridCondition{condition.id, sentenceOf(condition, registry, project, levelIndex),
                                                   columnOfRow(condition, registry),
                                                   definition && definition->triggered, condition.negated,
                                                   definition != nullptr,
                                                   definition && !definition->params.empty()});
        }
        // Each action goes to its column's cell; cells keep the columns' order,
        // and actions in a column that is not shown have no cell.
        std::vector<std::pair<std::size_t, EventCell>> cells;
        for (const Action& action : event.actions) {
            std::string key = columnOfRow(action, registry);
            auto column = columnIndex.find(key);
            if (column == columnIndex.end()) continue;
            auto cell = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.first == column->second; });
            if (cell == cells.end()) cell = cells.insert(cells.end(), {column->second, EventCell{std::move(key), {}, {}}});
            cell->second.sentences.push_back(sentenceOf(action, registry, project, levelIndex));
            cell->second.actionIds.push_back(action.id);
        }
        // Cells follow column order whatever the action order. Actions in columns 2, 0, 2 give
        // cell 2 with two sentences and cell 0, which sort to cell 0 then cell 2.
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [index, cell] : cells) out.cells.push_back(std::move(cell));
        return out;
    }

    // Adds the rows of `rows` that show; `all` shows every row (a group whose name matched).
    // Returns whether any row was added.
    bool walk(const std::vector<EventRow>& rows, std::int64_t depth, bool all, std::vector<EventGridRow>* out) {
        // A null out only counts: it numbers the events in collapsed groups without producing
        // rows.
        bool any = false;
        for (const EventRow& row : rows) {
            switch (row.kind()) {
                case EventRowKind::Event: {
                    const Event& event = std::get<Event>(row.body);
                    // Counted before the null check, so hidden events still use up their numbers.
                    // After a collapsed group holding three events as the first rows, the next
                    // event is 4.
                    ++number;
                    if (!out) break;
                    if (!active || all || eventShows(event)) {
                        out->push_back(eventRow(row, event, depth));
                        ++shown;
                        any = true;
                    }
                    break;
                }
                case EventRowKind::Group: {
                    const EventGroup& group = std::get<EventGroup>(row.body);
                    EventGridRow head;
                    head.id = row.id;
                    head.kind = EventRowKind::Group;
                    head.depth = depth;
                    head.name = group.name;
                    head.activeAtStart = group.activeAtStart;
                    head.everyLevel = group.everyLevel.value_or(false);
                    if (!out) {
                        walk(group.rows, depth + 1, all, nullptr);
                        break;
                    }
                    // Unfiltered, the group's own collapsed flag decides whether its rows are
                    // added or only numbered.
                    if (!active) {
                        head.open = !group.collapsed;
                        const bool open = head.open;
                        out->push_back(std::move(head));
                        walk(group.rows, depth + 1, false, open ? out : nullptr);
                        any = true;
                        break;
                    }
                    // Filtered: a group shows open, with all its rows when its
                    // name matched, else only with the rows that show.
                    bool nameMatches = all || (!filter.objectId && !wanted.empty() && contains(group.name, wanted));
                    // Under a filter a group is always shown open. The head is pushed before its
                    // rows so it appears above them. If nothing below it shows and its name did
                    // not match, it is erased again by its saved index.
                    head.open = true;
                    std::size_t at = out->size();
                    out->push_back(std::move(head));
                    if (walk(group.rows, depth + 1, nameMatches, out) || nameMatches) any = true;
                    else out->erase(out->begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                }
                case EventRowKind::Comment: {
                    const Comment& comment = std::get<Comment>(row.body);
                    if (!out) break;
                    // Comments follow the same rule as group names. Under an object filter, all
                    // stays false and this test fails, so no comment shows.
                    bool shows = !active || all || (!filter.objectId && !wanted.empty() && contains(comment.text, wanted));
                    if (!shows) break;
                    EventGridRow note;
                    note.id = row.id;
                    note.kind = EventRowKind::Comment;
                    note.depth = depth;
                    note.text = comment.text;
                    note.color = comment.color;
                    out->push_back(std::move(note));
                    any = true;
                    break;
                }
            }
        }
        return any;
    }
};

// number is passed by reference, so the count carries on through nested groups just as in the
// grid. Groups are always expanded here.
void listRows(const std::vector<EventRow>& rows, const Registry& registry, const Project& project,
              std::size_t levelIndex, std::int64_t& number, std::vector<ListRow>& out) {
    for (const EventRow& row : rows) {
        ListRow item;
        item.kind = row.kind();
        if (const auto* event = std::get_if<Event>(&row.body)) {
            // Conditions are joined with " and ", so conditions A and B give "A and B".
            item.number = ++number;
            for (const Condition& condition : event->conditions) {
                if (!item.when.empty()) item.when += " and ";
                item.when += sentenceOf(condition, registry, project, levelIndex);
            }
            for (const Action& action : event->actions)
                item.actions.push_back(sentenceOf(action, registry, project, levelIndex));
        } else if (const auto* group = std::get_if<EventGroup>(&row.body)) {
            // A group that is not active at start has " (off at start)" added to its title.
            item.title = "Group: " + group->name + (group->activeAtStart ? "" : " (off at start)");
            listRows(group->rows, registry, project, levelIndex, number, item.rows);
        } else {
            item.text = std::get<Comment>(row.body).text;
        }
        out.push_back(std::move(item));
    }
}

}  // namespace

// Depth-first, returning the first row with the id, whether at the top level or inside any group.
const EventRow* findRow(const std::vector<EventRow>& rows, std::string_view id) {
    for (const EventRow& row : rows) {
        if (row.id == id) return &row;
        if (const auto* group = std::get_if<EventGroup>(&row.body))
            if (const EventRow* found = findRow(group->rows, id)) return found;
    }
    return nullptr;
}

// A search made only of whitespace does not count as a filter.
bool filterActive(const EventFilter& filter) { return filter.objectId || !trimmed(filter.search).empty(); }

bool eventUsesObject(const Event& event, std::string_view typeId) {
    for (const Condition& condition : event.conditions)
        if (condition.object == typeId || paramsUse(condition.params, typeId)) return true;
    for (const Action& action : event.actions)
        if (action.object == typeId || paramsUse(action.params, typeId)) return true;
    return false;
}

// Columns are computed even for an unknown level. In that case the grid has no rows, an empty
// corner and zero counts.
EventGrid eventGrid(const Project& project, std::string_view levelId, const EventFilter& filter) {
    EventGrid grid;
    grid.columns = columnsFor(project, levelId);
    auto levelIndex = levelIndexOf(project, levelId);
    if (!levelIndex) return grid;
    const Frame& level = project.frames[*levelIndex];
    grid.corner = "Events for " + level.name;
    // The search is trimmed and lower-cased once here, and every later comparison uses this form.
    GridBuilder builder{project, *levelIndex, *builtinRegistry(), grid.columns, filter,
                        lowerCase(trimmed(filter.search)), filterActive(filter), {}};
    // emplace keeps the first column when two columns share a key.
    for (std::size_t i = 0; i < grid.columns.size(); ++i) builder.columnIndex.emplace(grid.columns[i].key, i);
    builder.walk(level.events, 0, false, &grid.rows);
    grid.total = builder.number;
    // Unfiltered, every numbered event is shown, so shown equals total.
    grid.shown = builder.active ? builder.shown : builder.number;
    if (builder.active) {
        // For example, "Showing 3 of 10 events that use Player matching “jump”."
        std::string text = "Showing " + std::to_string(grid.shown) + " of " + std::to_string(grid.total) + " events";
        if (filter.objectId) {
            const ObjectType* type = project.objectTypes.find(*filter.objectId);
            // A filter on a type that no longer exists is reported as "?".
            text += " that use " + (type ? type->name : std::string("?"));
        }
        if (std::string typed = trimmed(filter.search); !typed.empty()) text += " matching “" + typed + "”";
        grid.showing = text + ".";
    }
    return grid;
}

// 0 gives "", 1 gives "✓" and 3 gives "✓3".
std::string cellMark(std::size_t count) {
    if (count == 0) return "";
    if (count == 1) return "✓";
    return "✓" + std::to_string(count);
}

// Each sentence is a bullet on its own line. An empty cell invites a click instead.
std::string cellTooltip(const EventColumn& column, const std::vector<std::string>& sentences) {
    if (sentences.empty()) return "Click to make " + column.label + " do something";
    std::string text;
    for (const std::string& sentence : sentences) {
        if (!text.empty()) text += '\n';
        text += "• " + sentence;
    }
    return text;
}

// For example, "Player: Jump; Play sound", or "Player: no actions" when the cell is empty.
std::string cellAccessibleName(const EventColumn& column, const std::vector<std::string>& sentences) {
    std::string text = column.label + ": ";
    if (sentences.empty()) return text + "no actions";
    for (std::size_t i = 0; i < sentences.size(); ++i) text += (i ? "; " : "") + sentences[i];
    return text;
}

std::string columnTooltip(const EventColumn& column) {
    // Only object columns mention filtering, because clicking them sets the object filter.
    if (column.kind == "object") return column.label + ": click to show only its events";
    return column.label;
}

std::optional<DropTarget> dropTargetFor(const Project& project, std::string_view levelId, std::string_view draggedId,
                                        std::string_view targetId, double fraction) {
    // A row dropped on itself, an unknown level or an unknown row gives no target.
    if (draggedId == targetId) return std::nullopt;
    auto levelIndex = levelIndexOf(project, levelId);
    if (!levelIndex) return std::nullopt;
    const auto& rows = project.frames[*levelIndex].events;
    const EventRow* dragged = findRow(rows, draggedId);
    const EventRow* target = findRow(rows, targetId);
    if (!dragged || !target) return std::nullopt;
    if (const auto* group = std::get_if<EventGroup>(&dragged->body))
        if (findRow(group->rows, targetId)) return std::nullopt;
    // The middle band of a group row (0.3 to 0.7 of its height) drops inside it, and the rest
    // splits at the half. A fraction of 0.2 is before, 0.5 on a group is inside, 0.5 on an event
    // is after, and 0.8 is after.
    if (target->kind() == EventRowKind::Group && fraction >= 0.3 && fraction <= 0.7)
        return DropTarget{std::string(targetId), DropPlace::Inside};
    return DropTarget{std::string(targetId), fraction < 0.5 ? DropPlace::Before : DropPlace::After};
}

// Gives an empty list for an unknown level, and numbers events from 1 across the whole level.
std::vector<ListRow> eventList(const Project& project, std::string_view levelId) {
    std::vector<ListRow> out;
    auto levelIndex = levelIndexOf(project, levelId);
    if (!levelIndex) return out;
    std::int64_t number = 0;
    listRows(project.frames[*levelIndex].events, *builtinRegistry(), project, *levelIndex, number, out);
    return out;
}

}  // namespace marzipod
