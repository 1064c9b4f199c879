#pragma once

#include <array>
#include <vector>

#include "config/records/TrinketRarities.h"
#include "engine/assets/NamedAsset.h"

namespace game {

// The frames drawn behind trinkets by rarity, and how rarities read as colours and stars.
class TrinketsDatabase : public engine::NamedAsset {
public:
    std::vector<TrinketRarities> rarityFrames;
    static constexpr std::array<TrinketsRarity, 4> trinketsRarityBreakpoints{
        TrinketsRarity::Green, TrinketsRarity::Blue, TrinketsRarity::Purple, TrinketsRarity::Gold};

    // The frame of the greatest rarity not above `rarity`; null without frames.
    const TrinketRarities* GetRarityFrame(TrinketsRarity rarity) const;
    // 1 to 3 for the star steps of a tier, 0 for `None` and every tier base.
    static int GetStarsCount(TrinketsRarity rarity);
    // True only where a new colour starts.
    static bool IsRarityBreakpoint(TrinketsRarity rarity);

    static void Describe(engine::Schema<TrinketsDatabase>& s);
};

}  // namespace game
