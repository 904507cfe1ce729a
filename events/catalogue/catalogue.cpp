#include "catalogue.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "events/catalogue/families.hpp"
#include "events/event_system_service.hpp"

namespace marzipod {

namespace {

// Rows the order lists come first, by their place there; the others keep
// their family order after them. Each row's place is found once.
template <typename Def>
std::vector<Def> inOrder(std::vector<Def> rows, const std::vector<std::string_view>& order) {
    std::unordered_map<std::string_view, std::size_t> placeOf;
    for (std::size_t i = 0; i < order.size(); ++i) placeOf.emplace(order[i], i);
    std::vector<std::pair<std::size_t, std::size_t>> keys;  // (place, position in the families)
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto found = placeOf.find(rows[i].id);
        keys.emplace_back(found == placeOf.end() ? order.size() : found->second, i);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<Def> sorted;
    sorted.reserve(rows.size());
    for (const auto& [place, i] : keys) sorted.push_back(std::move(rows[i]));
    return sorted;
}

}  // namespace

Registry assembleRegistry(std::vector<CatalogueFamily> families) {
    std::vector<ConditionDef> conditions;
    std::vector<ActionDef> actions;
    for (CatalogueFamily& family : families) {
        std::move(family.conditions.begin(), family.conditions.end(), std::back_inserter(conditions));
        std::move(family.actions.begin(), family.actions.end(), std::back_inserter(actions));
    }
    return Registry(inOrder(std::move(conditions), conditionOrder()), inOrder(std::move(actions), actionOrder()));
}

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

std::shared_ptr<const Registry> builtinRegistry() {
    static const std::shared_ptr<const Registry> registry =
        std::make_shared<const Registry>(assembleRegistry(builtinFamilies()));
    return registry;
}

std::shared_ptr<const EventSystem> builtinEventSystem() {
    static const std::shared_ptr<const EventSystem> system = makeEventSystem(builtinRegistry());
    return system;
}

}  // namespace marzipod
