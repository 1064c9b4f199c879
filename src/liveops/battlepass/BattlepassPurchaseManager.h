#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/BattlepassConfig.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IShopCrateManager.h"

namespace game {

class BattlepassData;
class IAnalyticsService;
class IBattlepassService;
class IConfigsService;
class IInventory;
class IRewardService;
class IShopManager;
class ISaveDataService;
class MaterialResourceConfig;

enum class BattlepassResult : int {
    Error = 0,
    Success = 1,
    AlreadyClaimed = 2,
    Locked = 3,
    PassNotBought = 4,
};

// What a claim did: the reward it chose, the scrap materials it granted one by one and the
// items of the crate it opened, for the cell to present.
struct BattlepassClaim {
    BattlepassResult result = BattlepassResult::Error;
    const BattlepassReward* reward = nullptr;
    std::vector<const MaterialResourceConfig*> grantedMaterials;
    IShopCrateManager::OpenedItems crateItems;
};

// The season's owned tiers and the claiming of level rewards.
class BattlepassPurchaseManager {
public:
    BattlepassPurchaseManager(IBattlepassService& service, ISaveDataService& saves,
                              IInventory& inventory, IConfigsService& configs,
                              IRewardService& rewards, IShopManager& shop,
                              IAnalyticsService& analytics);

    void AddBattlepass(BattlepassType type);
    // Always true; raises OnPremiumpassPurchased also for a tier already owned.
    bool Unlock(BattlepassType type);
    bool IsBattlepassBought(BattlepassType type);
    bool IsClaimed(const std::string& guid);
    bool IsUnlocked(const BattlepassRewardHolder& holder);
    // The first level holding an unclaimed, unlocked reward of an owned tier; -1 for none.
    int GetFirstNotClaimed();
    // The main reward, or the alternative for a low cached tool level.
    const BattlepassReward& ChooseReward(const BattlepassRewardHolder& holder);
    // Checks in order: tier owned, level completed, not claimed yet; then grants and records.
    BattlepassClaim TryClaim(const BattlepassRewardHolder& holder);

    engine::Event<>& OnPremiumpassPurchased() { return premiumpassPurchased_; }

private:
    std::shared_ptr<BattlepassData> Record();
    bool Grant(const BattlepassReward& reward, const std::string& source, BattlepassClaim& claim);
    bool OpenCrate(const BattlepassReward& reward, BattlepassClaim& claim);

    IBattlepassService& service_;
    ISaveDataService& saves_;
    IInventory& inventory_;
    IConfigsService& configs_;
    IRewardService& rewards_;
    IShopManager& shop_;
    IAnalyticsService& analytics_;
    engine::Event<> premiumpassPurchased_;
};

}  // namespace game
