/*
 * Chooses the frame behind a trinket and turns a rarity into its star count and colour breaks. The
 * frame comes from the loaded list, while stars and breaks come from fixed tables and need no
 * instance.
 */
#include "config/records/TrinketsDatabase.h"

#include <algorithm>

namespace game {
namespace {

// The tier bases; each is followed by its star steps _1 to _3.
constexpr std::array<TrinketsRarity, 7> kTierBases{
    TrinketsRarity::Green,     TrinketsRarity::Blue, TrinketsRarity::Purple,
    TrinketsRarity::Purple_T1, TrinketsRarity::Gold, TrinketsRarity::Gold_T1,
    TrinketsRarity::Gold_T2};

}  // namespace

const TrinketRarities* TrinketsDatabase::GetRarityFrame(TrinketsRarity rarity) const {
    return RarityEntryFor(rarityFrames, rarity);
}

// Relies on the star steps being numbered right after their base: if a base were 10, then 12 would
// give 2 stars. The loop runs on after a match, so the ranges must not overlap or the later base
// would win.
int TrinketsDatabase::GetStarsCount(TrinketsRarity rarity) {
    const int value = static_cast<int>(rarity);
    int stars = 0;
    for (const TrinketsRarity base : kTierBases) {
        const int start = static_cast<int>(base);
        if (value >= start && value <= start + 3) {
            stars = value - start;
        }
    }
    return stars;
}

// Purple_T1, Gold_T1 and Gold_T2 are tier bases but not breakpoints, since they keep their colour.
bool TrinketsDatabase::IsRarityBreakpoint(TrinketsRarity rarity) {
    return std::ranges::find(trinketsRarityBreakpoints, rarity) != trinketsRarityBreakpoints.end();
}

void TrinketsDatabase::Describe(engine::Schema<TrinketsDatabase>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("rarityFrames", &TrinketsDatabase::rarityFrames);
}

}  // namespace game
