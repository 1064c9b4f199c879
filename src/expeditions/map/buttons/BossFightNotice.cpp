/*
 * Decides whether the boss-fight notice is due; the checkpoint is asked first, and gas and tokens
 * are compared with the balance only when it is completed.
 */
#include "expeditions/map/buttons/BossFightNotice.h"

#include "config/balance/BossesBalance.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"

namespace game {

bool BossFightNotice::IsActive(ICheckpointService& checkpoints, IInventory& inventory,
                               const BossesBalance& balance) {
    return checkpoints.IsCheckpointCompleted(kFirstBossCheckpoint) &&
           inventory.HaveEnoughResourceAmount(kGasKey, balance.gasRequirement) &&
           inventory.HaveEnoughResourceAmount(kBossTokenKey, balance.bossTicketsRequirement);
}

}  // namespace game
