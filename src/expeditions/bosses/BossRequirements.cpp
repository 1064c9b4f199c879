/*
 * Formats what the player holds against what a boss fight needs, and decides what the get-more
 * buttons offer. The functions keep no state and work on their arguments alone.
 */
#include "expeditions/bosses/BossRequirements.h"

#include "persistence/records/ShopSaveData.h"

namespace game::boss_requirements {

std::string Text(int value, int required, bool shortfall) {
    return std::string(shortfall ? "<color=red>" : "<color=green>") + std::to_string(value) +
           "</color> / " + std::to_string(required);
}

std::string CombatPowerText(int player, int required) {
    return Text(player, required, player < required);
}

std::string GasText(int gas, int required) {
    return Text(gas, required, gas < required);
}

std::string TokensText(int tokens, int required) {
    return Text(tokens, required, tokens <= 0);
}

std::optional<int> GasToOffer(int gas, int required, int limit) {
    if (gas >= limit) {
        return std::nullopt;
    }
    // With 20 required and a limit of 100, holding 15 offers 20, holding 20 offers 100, and
    // holding 100 has already returned nothing.
    return gas >= required ? limit : required;
}

bool OpensWeeklyOffers(const ShopPurchaseInfo* weeklyScrapPurchase, int weeklyPurchaseCount) {
    return weeklyScrapPurchase == nullptr ||
           weeklyScrapPurchase->purchaseCount < weeklyPurchaseCount;
}

}  // namespace game::boss_requirements
