#pragma once

namespace game {

class ICheckpointService;
class IInventory;
struct BossesBalance;

// The map button's boss-fight notice: the first boss is open and the player holds the gas and
// boss tokens a fight asks.
struct BossFightNotice {
    static constexpr const char* kFirstBossCheckpoint = "FIRST_BOSS_OPEN";
    static constexpr const char* kGasKey = "Gas";
    static constexpr const char* kBossTokenKey = "BossToken";

    static bool IsActive(ICheckpointService& checkpoints, IInventory& inventory,
                         const BossesBalance& balance);
};

}  // namespace game
