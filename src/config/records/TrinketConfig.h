#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "config/records/TrinketRarities.h"
#include "engine/assets/NamedAsset.h"
#include "foundation/contracts/player/PlayerStatTypeId.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// A trinket kind. Saved by number.
enum class TrinketType {
    Compass = 0,
    Rope = 1,
    Lighter = 2,
    Bottle = 3,
    Medkit = 4,
    Snack = 5,
};

template <>
struct EnumInfo<TrinketType> {
    static constexpr std::array<std::pair<TrinketType, std::string_view>, 6> entries{{
        {TrinketType::Compass, "Compass"},
        {TrinketType::Rope, "Rope"},
        {TrinketType::Lighter, "Lighter"},
        {TrinketType::Bottle, "Bottle"},
        {TrinketType::Medkit, "Medkit"},
        {TrinketType::Snack, "Snack"},
    }};
};

// The look of a charm from a level on.
struct CharmShape {
    int level = 0;
    SpriteAddress icon;
    SpriteAddress background;
    SpriteAddress smallBackground;
    SpriteAddress selectedIcon;

    static void Describe(engine::Schema<CharmShape>& s);
};

// One charm slot: the stats it raises (the first decides its combat-power preview) and its
// looks in ascending level order, the first being the empty slot.
struct CharmConfig {
    std::vector<PlayerStatTypeId> bonuses;
    std::vector<CharmShape> shapes;

    // The shape of the greatest level not above `level`; null without shapes.
    const CharmShape* GetIcon(int level) const;
    bool IsShapeBreakpoint(int level) const;

    static void Describe(engine::Schema<CharmConfig>& s);
};

// One trinket: its looks by rarity (ascending) and its three charm slots by index.
class TrinketConfig : public engine::NamedAsset {
public:
    TrinketType type = TrinketType::Compass;
    std::vector<TrinketRarities> rarities;
    std::vector<CharmConfig> charms;

    // The entry of the greatest rarity not above `rarity`; null without entries.
    const TrinketRarities* GetIconByRarity(TrinketsRarity rarity) const;
    const TrinketRarities* GetClickSoundByRarity(TrinketsRarity rarity) const;

    static void Describe(engine::Schema<TrinketConfig>& s);
};

}  // namespace game
