#pragma once

#include "engine/di/Declarations.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"

namespace game {

class IInventory;
class IRewardService;
class IStoreFacade;

// Levels pay their pack once each; the mutagen is a threshold, never spent. A claim is recorded,
// granted and stored in one save pass, so the claim and its pack reach storage together.
class SkinsBattlepassLevelRewardService final : public ISkinsBattlepassLevelRewardService {
public:
    using Deps = engine::Deps<ISkinsBattlepassSaveService, IRewardService,
                              ISkinsBattlepassCalculatorService, IInventory, IStoreFacade>;
    using Contracts = engine::Contracts<ISkinsBattlepassLevelRewardService>;
    SkinsBattlepassLevelRewardService(ISkinsBattlepassSaveService& saveService,
                                      IRewardService& rewardService,
                                      ISkinsBattlepassCalculatorService& calculator,
                                      IInventory& inventory, IStoreFacade& storeFacade)
        : saveService_(saveService),
          rewardService_(rewardService),
          calculator_(calculator),
          inventory_(inventory),
          storeFacade_(storeFacade) {}

    bool IsEnoughMutagenForReward(const SkinsBattlepassLevelRewardInfo& info) override;
    bool IsRewardClaimed(const SkinsBattlepassLevelRewardInfo& info) override;
    SkinsBattlepassClaimResultTypeId TryClaim(const SkinsBattlepassLevelRewardInfo& info) override;
    bool IsRewardCanBeClaimed(const SkinsBattlepassLevelRewardInfo& info) override;
    bool IsRewardCanBeClaimedWithPremium(const SkinsBattlepassLevelRewardInfo& info) override;

    static constexpr const char* kRewardSource = "skin_battlepass_reward";

private:
    ISkinsBattlepassSaveService& saveService_;
    IRewardService& rewardService_;
    ISkinsBattlepassCalculatorService& calculator_;
    IInventory& inventory_;
    IStoreFacade& storeFacade_;
};

}  // namespace game
