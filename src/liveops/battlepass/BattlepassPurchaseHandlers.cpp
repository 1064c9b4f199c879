/*
 * Turns a store purchase into the unlock of the tier fixed at construction, whatever the product
 * config holds.
 */
#include "liveops/battlepass/BattlepassPurchaseHandlers.h"

#include "liveops/battlepass/IBattlepassTierUnlock.h"

namespace game {

void BattlepassTierPurchaseHandler::HandlePurchase(const StoreProductConfig&) {
    battlepass_.UnlockTier(tier_);
}

}  // namespace game
