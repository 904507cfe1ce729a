/*
 * Holds the fixed table of catalogue tiers and answers questions about it by linear search: the
 * tier row of a mode, the mode of a stored word, and whether a definition's tier lies within a
 * mode's rank.
 */
#include "catalogue_tiers.hpp"

namespace marzipod {

const std::array<CatalogueTier, 3>& catalogueTiers() {
    static const std::array<CatalogueTier, 3> tiers = {{
        {CatalogueMode::Simple, "simple", "Simple", "Just the main pieces. Great for starting out.", 0},
        {CatalogueMode::Advanced, "advanced", "Advanced", "More events, movements and objects.", 1},
        {CatalogueMode::Expert, "expert", "Expert", "Everything: formulas, values, switches and groups.", 2},
    }};
    return tiers;
}

const CatalogueTier& tierInfo(CatalogueMode mode) {
    for (const CatalogueTier& tier : catalogueTiers())
        if (tier.mode == mode) return tier;
    // Reached only for a mode missing from the table, which then falls back to the Simple row.
    return catalogueTiers().front();
}

CatalogueMode modeFromStored(std::optional<std::string_view> stored) {
    if (stored)
        for (const CatalogueTier& tier : catalogueTiers())
            if (tier.id == *stored) return tier.mode;
    return CatalogueMode::Simple;
}

CatalogueMode tierOf(const ConditionDef& definition) { return definition.mode; }
CatalogueMode tierOf(const ActionDef& definition) { return definition.mode; }

// Compares ranks, so Expert (2) offers all three tiers while Simple (0) offers only its own.
bool offeredAt(CatalogueMode tier, CatalogueMode mode) { return tierInfo(tier).rank <= tierInfo(mode).rank; }

}  // namespace marzipod
