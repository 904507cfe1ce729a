/*
 * Builds the built-in registry from the family tables. builtinFamilies collects each family,
 * assembleRegistry joins their rows and stable-sorts them by order, and builtinRegistry keeps one
 * shared result. builtinEventSystem, conditionOrder and actionOrder are further function-local
 * statics made from that same registry on first call, so every later caller shares them.
 */
#include "catalogue.hpp"

#include <algorithm>
#include <climits>
#include <utility>

#include "events/catalogue/families.hpp"
#include "events/event_system_service.hpp"

namespace marzipod {

namespace {

// Rows by their `order`, lowest first; rows without one keep their family
// order after them.
template <typename Def>
std::vector<Def> inOrder(std::vector<Def> rows) {
    // The sort is stable, so rows with equal keys, including all unordered rows, keep the sequence
    // they had in builtinFamilies.
    std::stable_sort(rows.begin(), rows.end(), [](const Def& a, const Def& b) {
        // An order of 0 or below counts as unordered and sorts as INT_MAX: orders 170, 0 and 5
        // come out as 5, 170, then the 0 row.
        auto key = [](const Def& row) { return row.order > 0 ? row.order : INT_MAX; };
        return key(a) < key(b);
    });
    return rows;
}

// Ids in the map's iteration order.
template <typename Def>
std::vector<std::string_view> idsOf(const OrderedMap<Def>& rows) {
    std::vector<std::string_view> ids;
    ids.reserve(rows.size());
    for (const auto& [id, row] : rows) ids.push_back(id);
    return ids;
}

}  // namespace

// Rows are moved out of the families, which are taken by value.
Registry assembleRegistry(std::vector<CatalogueFamily> families) {
    std::vector<ConditionDef> conditions;
    std::vector<ActionDef> actions;
    for (CatalogueFamily& family : families) {
        std::move(family.conditions.begin(), family.conditions.end(), std::back_inserter(conditions));
        std::move(family.actions.begin(), family.actions.end(), std::back_inserter(actions));
    }
    return Registry(inOrder(std::move(conditions)), inOrder(std::move(actions)));
}

// The sequence of this list is the tie-break order for rows without an order.
std::vector<CatalogueFamily> builtinFamilies() {
    std::vector<CatalogueFamily> families;
    families.push_back(systemFamily());
    families.push_back(timerFamily());
    families.push_back(keyboardFamily());
    families.push_back(mouseFamily());
    families.push_back(playerFamily());
    families.push_back(storyboardFamily());
    families.push_back(createFamily());
    families.push_back(gravityFamily());
    families.push_back(view3dFamily());
    families.push_back(spriteConditionFamily());
    families.push_back(spriteActionFamily());
    families.push_back(soundFamily());
    families.push_back(globalFamily());
    families.push_back(saveFamily());
    families.push_back(player2Family());
    families.push_back(counterFamily());
    families.push_back(barFamily());
    families.push_back(stringFamily());
    families.push_back(textInputFamily());
    families.push_back(timerDisplayFamily());
    families.push_back(spawnerFamily());
    families.push_back(buttonFamily());
    families.push_back(quizFamily());
    families.push_back(hiscoresFamily());
    return families;
}

// Built on the first call. C++ initialises a function-local static once, even when callers arrive
// concurrently.
std::shared_ptr<const Registry> builtinRegistry() {
    static const std::shared_ptr<const Registry> registry =
        std::make_shared<const Registry>(assembleRegistry(builtinFamilies()));
    return registry;
}

std::shared_ptr<const EventSystem> builtinEventSystem() {
    static const std::shared_ptr<const EventSystem> system = makeEventSystem(builtinRegistry());
    return system;
}

const std::vector<std::string_view>& conditionOrder() {
    static const std::vector<std::string_view> ids = idsOf(builtinRegistry()->conditions);
    return ids;
}

const std::vector<std::string_view>& actionOrder() {
    static const std::vector<std::string_view> ids = idsOf(builtinRegistry()->actions);
    return ids;
}

}  // namespace marzipod
