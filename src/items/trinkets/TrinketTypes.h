#pragma once

#include <array>

#include "config/balance/TrinketsRarity.h"
#include "config/records/TrinketConfig.h"
#include "foundation/contracts/player/PlayerStatTypeId.h"

namespace game {

// Every trinket type in saved order.
inline constexpr std::array<TrinketType, 6> kTrinketTypes{TrinketType::Compass, TrinketType::Rope,
                                                          TrinketType::Lighter, TrinketType::Bottle,
                                                          TrinketType::Medkit,  TrinketType::Snack};

inline constexpr int kMaxRarityValue = static_cast<int>(TrinketsRarity::Gold_T2_3);

// The stat a trinket raises: the first three attack, the others health.
constexpr PlayerStatTypeId TrinketStat(TrinketType type) {
    return static_cast<int>(type) < 3 ? PlayerStatTypeId::ATK : PlayerStatTypeId::HP;
}

}  // namespace game
