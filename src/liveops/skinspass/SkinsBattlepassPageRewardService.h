#pragma once

#include "engine/di/Declarations.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"

namespace game {

class IConfigsService;
class IInventory;
class IStoreFacade;
class SkinConfig;

// A page's skins are claimed once their own resource is held in full; the claim grants
// nothing, it makes the skin wearable. A skin without configuration is never claimable.
class SkinsBattlepassPageRewardService final : public ISkinsBattlepassPageRewardService {
public:
    using Deps =
        engine::Deps<IStoreFacade, ISkinsBattlepassSaveService, IConfigsService, IInventory>;
    using Contracts = engine::Contracts<ISkinsBattlepassPageRewardService>;
    SkinsBattlepassPageRewardService(IStoreFacade& storeFacade,
                                     ISkinsBattlepassSaveService& saveService,
                                     IConfigsService& configsService, IInventory& inventory)
        : storeFacade_(storeFacade),
          saveService_(saveService),
          configsService_(configsService),
          inventory_(inventory) {}

    bool IsMutagenEnoughForReward(const SkinsBattlepassPageRewardInfo& info) override;
    SkinsBattlepassClaimResultTypeId TryClaimPageReward(
        const SkinsBattlepassPageRewardInfo& info) override;
    bool IsRewardClaimed(const SkinsBattlepassPageRewardInfo& info) override;
    bool IsPremiumPurchased(const SkinsBattlepassPageRewardInfo& info) override;
    int GetAcquiredShardAmount(SkinTypeId skin) override;
    int GetRequiredShardAmount(SkinTypeId skin) override;

private:
    IStoreFacade& storeFacade_;
    ISkinsBattlepassSaveService& saveService_;
    IConfigsService& configsService_;
    IInventory& inventory_;
};

}  // namespace game
