#include "catalogue_tiers.hpp"

#include <algorithm>

namespace marzipod {

namespace {

bool listed(const std::vector<std::string_view>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

CatalogueMode tierFor(const std::optional<CatalogueMode>& own, std::string_view id) {
    if (own) return *own;
    if (listed(simpleTierIds(), id)) return CatalogueMode::Simple;
    if (listed(expertTierIds(), id)) return CatalogueMode::Expert;
    return CatalogueMode::Advanced;
}

}  // namespace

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
    return catalogueTiers().front();
}

CatalogueMode modeFromStored(std::optional<std::string_view> stored) {
    if (stored)
        for (const CatalogueTier& tier : catalogueTiers())
            if (tier.id == *stored) return tier.mode;
    return CatalogueMode::Simple;
}

const std::vector<std::string_view>& simpleTierIds() {
    static const std::vector<std::string_view> ids = {
        "system.always", "system.startOfFrame", "timer.every", "keyboard.uponPressing", "keyboard.whilePressed",
        "mouse.clickOnObject", "player.compareScore", "player.compareLives", "player.pressedFire1",
        "active.collidesWith", "active.collidesWithBackdrop", "active.leavesPlayArea", "active.countIs",
        "active.destroy", "active.setPosition", "active.setX", "active.setY", "active.stop", "active.start",
        "active.bounce", "active.show", "active.hide", "active.shoot", "active.setSpeed", "active.changeAnimation",
        "counter.compare", "counter.set", "counter.add", "counter.sub", "string.setText", "player.addScore",
        "player.subScore", "player.addLives", "player.subLives", "storyboard.nextFrame", "storyboard.restartFrame",
        "storyboard.restartGame", "storyboard.jumpToFrame", "sound.play", "create.object"};
    return ids;
}

const std::vector<std::string_view>& expertTierIds() {
    static const std::vector<std::string_view> ids = {
        "system.groupIsActive", "system.activateGroup", "system.deactivateGroup", "active.compareAltValue",
        "active.flagIsOn", "active.flagIsOff", "active.setAltValue", "active.addAltValue", "active.subAltValue",
        "active.spreadValue", "active.setFlagOn", "active.setFlagOff", "active.toggleFlag", "timer.equals"};
    return ids;
}

CatalogueMode tierOf(const ConditionDef& definition) { return tierFor(definition.mode, definition.id); }
CatalogueMode tierOf(const ActionDef& definition) { return tierFor(definition.mode, definition.id); }

bool offeredAt(CatalogueMode tier, CatalogueMode mode) { return tierInfo(tier).rank <= tierInfo(mode).rank; }

}  // namespace marzipod
