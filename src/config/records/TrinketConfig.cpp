/*
 * Finds the art of a charm by level and of a trinket by rarity, and binds these records to their
 * asset field names. The icon and sound lookups go through the shared HighestNotAbove walk, so
 * they depend on lists in ascending order and return pointers into the config's own vectors.
 */
#include "config/records/TrinketConfig.h"

#include <algorithm>

namespace game {

// With shapes at levels 0, 5 and 10, level 7 gives the shape of 5, and a level below the first
// entry still gives the first.
const CharmShape* CharmConfig::GetIcon(int level) const {
    return HighestNotAbove(shapes, level, [](const CharmShape& shape) { return shape.level; });
}

// Needs an exact level, unlike GetIcon: with shapes at 0, 5 and 10, level 5 is true and 7 is
// false.
bool CharmConfig::IsShapeBreakpoint(int level) const {
    return std::ranges::any_of(shapes,
                               [level](const CharmShape& shape) { return shape.level == level; });
}

const TrinketRarities* TrinketConfig::GetIconByRarity(TrinketsRarity rarity) const {
    return RarityEntryFor(rarities, rarity);
}

// Returns the same whole entry as GetIconByRarity; the caller reads clickSoundEvent from it.
const TrinketRarities* TrinketConfig::GetClickSoundByRarity(TrinketsRarity rarity) const {
    return RarityEntryFor(rarities, rarity);
}

void CharmShape::Describe(engine::Schema<CharmShape>& s) {
    s.Field("level", &CharmShape::level);
    s.Field("icon", &CharmShape::icon);
    s.Field("background", &CharmShape::background);
    s.Field("smallBackground", &CharmShape::smallBackground);
    s.Field("selectedIcon", &CharmShape::selectedIcon);
}

void CharmConfig::Describe(engine::Schema<CharmConfig>& s) {
    s.Field("bonuses", &CharmConfig::bonuses);
    s.Field("shapes", &CharmConfig::shapes);
}

void TrinketConfig::Describe(engine::Schema<TrinketConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("type", &TrinketConfig::type);
    s.Field("rarities", &TrinketConfig::rarities);
    s.Field("charms", &TrinketConfig::charms);
}

}  // namespace game
