#pragma once

#include "engine/di/Declarations.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"

namespace game {

class ISaveDataService;

// The claims live in the battle-pass record's `skinsBattlepass`, the save service's held
// object; each pair of index and reward type is kept once.
class SkinsBattlepassSaveService final : public ISkinsBattlepassSaveService {
public:
    using Deps = engine::Deps<ISaveDataService>;
    using Contracts = engine::Contracts<ISkinsBattlepassSaveService>;
    explicit SkinsBattlepassSaveService(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    void SaveLevelClaimedReward(const SkinsBattlepassLevelRewardInfo& info) override;
    bool IsLevelRewardClaimed(const SkinsBattlepassLevelRewardInfo& info) override;
    void SavePageClaimedReward(const SkinsBattlepassPageRewardInfo& info) override;
    bool IsPageRewardClaimed(const SkinsBattlepassPageRewardInfo& info) override;
    void Store() override;

private:
    SkinsBattlepassSaveData& Data();

    ISaveDataService& saveDataService_;
};

}  // namespace game
