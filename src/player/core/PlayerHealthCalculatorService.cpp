/*
 * Works out the player's health from the HP stat, the configured base, the worn pieces and the
 * trinkets. FlatHealth adds these up, and both public methods scale its result by hpPower and
 * round once at the end. They differ only in the percentage charms, which the total applies and
 * the other leaves out.
 */
#include "player/core/PlayerHealthCalculatorService.h"

#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "engine/math/Mathf.h"
#include "foundation/contracts/items/ITrinketsFacade.h"
#include "player/core/EquippedStats.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

PlayerHealthCalculatorService::PlayerHealthCalculatorService(ITrinketsFacade& trinketsFacade,
                                                             IConfigsService& configsService,
                                                             IPlayerCoreFacade& playerCore)
    : trinketsFacade_(trinketsFacade), configsService_(configsService), playerCore_(playerCore) {}

float PlayerHealthCalculatorService::FlatHealth() {
    const float stat = playerCore_.Stats().GetStat(PlayerStatTypeId::HP);
    // The integer addition saturates, so very large values stop at the limit instead of wrapping
    // to a negative health.
    const int baseAndEquipped = engine::Mathf::SaturatingAdd(
        configsService_.RemoteGameConfig().combatBalance.playerBaseHealth,
        EquippedStats::OfCurrentPlayer().health);
    const auto trinkets =
        static_cast<float>(trinketsFacade_.TrinketsCalculator().CalculateTotalHealthBonus());
    return (stat + static_cast<float>(baseAndEquipped)) + trinkets;
}

std::int32_t PlayerHealthCalculatorService::CalculateTotalHealth() {
    const float charms = trinketsFacade_.CharmsCalculator().CalculateTotalBonus(
        PlayerStatTypeId::HP, Modifier::Percentage);
    // Charms of 25 give a factor of 1.25, and 0 gives 1. With a flat health of 160 and an hpPower
    // of 1.5 the total is 1.5 * (1.25 * 160) = 300; without the percentage it is 240.
    const float factor = charms / 100.0F + 1.0F;
    const float hpPower = configsService_.RemoteGameConfig().combatBalance.hpPower;
    // Rounding happens only here, so fractions from the factors are not lost early. Halves go to
    // the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return balance::RoundHalfEven(hpPower * (factor * FlatHealth()));
}

std::int32_t PlayerHealthCalculatorService::CalculateHealthWithoutPercentage() {
    const float hpPower = configsService_.RemoteGameConfig().combatBalance.hpPower;
    return balance::RoundHalfEven(hpPower * FlatHealth());
}

}  // namespace game
