#include "liveops/battlepass/BattlepassPurchaseHandlers.h"

#include "liveops/battlepass/BattlepassPurchaseManager.h"
#include "liveops/battlepass/IBattlepassService.h"

namespace game {

void BattlepassTierPurchaseHandler::HandlePurchase(const StoreProductConfig&) {
    battlepass_.Purchasing().Unlock(tier_);
}

}  // namespace game
