/*
 * Builds the condition picker for one level at a catalogue mode. eventPicker walks every column
 * from columnsFor. A column is enabled only when definitionsFor offers it at least one condition.
 * Only an enabled chosen column has its condition groups listed. A disabled column gets its
 * tooltip text from pickerColumnReason. A non-blank search runs searchConditions over the same
 * columns, and itemOf turns both the grouped definitions and the search hits into PickerItems.
 */
#include "event_picker.hpp"

#include "events/catalogue/catalogue.hpp"
#include "events/metadata/catalogue_tiers.hpp"

namespace marzipod {

namespace {

// For a triggered definition with help "Hits a wall", helpLine is " (red: happens once) Hits a
// wall"; otherwise it is " Hits a wall".
PickerItem itemOf(const EventColumn& column, const ConditionDef& definition) {
    return PickerItem{column.key,
                      column.label,
                      column.typeId,
                      definition.id,
                      definition.name,
                      definition.help,
                      (definition.triggered ? " (red: happens once)" : "") + std::string(" ") + definition.help,
                      pickerItemId(definition),
                      definition.triggered,
                      !definition.params.empty()};
}

}  // namespace

std::string pickerColumnReason(const Project& project, const EventColumn& column, CatalogueMode mode) {
    const Registry& registry = *builtinRegistry();
    // A missing sound is reported before any mode advice.
    if (column.kind == "sound" && project.assets.sounds.empty()) return "Add a sound first: Sounds, on the left";
    // The lowest mode above this one that has a test here, if any.
    for (const CatalogueTier& tier : catalogueTiers()) {
        // Tiers at or below the current mode's rank are skipped, and the first later tier with a
        // condition for this column wins.
        if (tier.rank <= tierInfo(mode).rank) continue;
        if (!definitionsFor(registry, project, column, tier.mode).conditions.empty())
            return column.label + " has tests in " + std::string(tier.label) + " mode: switch at the top";
    }
    // This is reached when no higher tier offers this column a condition.
    return column.label + " only does things. Click its column in the grid to give it an action";
}

EventPicker eventPicker(const Project& project, std::string_view levelId, CatalogueMode mode, bool forNewEvent,
                        std::string_view search, const std::optional<std::string>& chosenColumn) {
    const Registry& registry = *builtinRegistry();
    EventPicker picker;
    picker.title = forNewEvent ? "New event: when what happens?" : "Add a condition";
    std::vector<EventColumn> columns = columnsFor(project, levelId);
    for (const EventColumn& column : columns) {
        ColumnOffer offer = definitionsFor(registry, project, column, mode);
        bool enabled = !offer.conditions.empty();
        // An empty chosenColumn never equals a key, and a disabled chosen column is ignored,
        // leaving `picker.chosenColumn` unset.
        if (enabled && chosenColumn == column.key) {
            picker.chosenColumn = column.key;
            for (const auto& group : offer.conditions) {
                PickerGroup out{group.heading, {}};
                for (const ConditionDef* definition : group.definitions) out.items.push_back(itemOf(column, *definition));
                picker.groups.push_back(std::move(out));
            }
        }
        picker.columns.push_back(PickerColumn{column, pickerColumnId(column), enabled,
                                              enabled ? std::string() : pickerColumnReason(project, column, mode)});
    }
    // The hint follows whether a chosen column was accepted above, not what was asked for.
    picker.hint = picker.chosenColumn ? "Now choose what to test:" : "Which thing do you want to test? Click it.";
    // A search of only spaces, tabs or line breaks counts as empty and leaves `searching` false.
    if (search.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        picker.searching = true;
        for (const auto& hit : searchConditions(registry, project, columns, mode, search))
            picker.hits.push_back(itemOf(*hit.column, *hit.definition));
        if (picker.hits.empty()) picker.nothingFound = "Nothing found. Try another word.";
    }
    return picker;
}

}  // namespace marzipod
