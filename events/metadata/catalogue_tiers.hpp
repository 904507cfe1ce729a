#pragma once
// The three tiers of the catalogue ("Simple", "Advanced", "Expert"): which
// tier each definition belongs to and which tiers a mode offers.

#include <array>
#include <optional>
#include <string_view>

#include "events/definitions.hpp"

namespace marzipod {

// One tier as the mode switch shows it.
struct CatalogueTier {
    CatalogueMode mode;
    std::string_view id;     // stored word: "simple", "advanced", "expert"
    std::string_view label;  // "Simple"
    std::string_view hint;   // the switch's tooltip
    int rank;                // a mode offers every tier of its rank or lower
};

// The tiers, lowest rank first.
const std::array<CatalogueTier, 3>& catalogueTiers();
const CatalogueTier& tierInfo(CatalogueMode mode);
// The mode a stored word names; anything unreadable or unknown is Simple.
CatalogueMode modeFromStored(std::optional<std::string_view> stored);

// A definition's tier: the `mode` its row gives.
CatalogueMode tierOf(const ConditionDef& definition);
CatalogueMode tierOf(const ActionDef& definition);
// Whether `mode` offers definitions of `tier`.
bool offeredAt(CatalogueMode tier, CatalogueMode mode);

}  // namespace marzipod
