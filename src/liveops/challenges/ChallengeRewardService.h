#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "liveops/challenges/IChallengeRewardService.h"

namespace game {

class ChallengeRewardConfig;
class IAssets;
class IChallenges;
class IFeatureUnlocks;
class IRewardService;
class ISaveDataService;
enum class ChallengeRewardType;

// Picks the table of the latest stage unlocked (charms, then trinkets, then scavengers, else
// the first table), pays a slot once and marks it claimed (and saves) once paid.
class ChallengeRewardService final : public IChallengeRewardService {
public:
    ChallengeRewardService(IAssets& assets, IRewardService& rewards, ISaveDataService& saves,
                           IChallenges& facade, IFeatureUnlocks& unlocks);
    ~ChallengeRewardService() override;
    ChallengeRewardService(const ChallengeRewardService&) = delete;
    ChallengeRewardService& operator=(const ChallengeRewardService&) = delete;

    engine::Task<void> GrantReward(ChallengeType type, int index) override;
    engine::Task<ItemHolders> GetRewards(ChallengeType type, int index) override;
    void Initialize() override;
    bool IsGranting(ChallengeType type, int index) const override;

    ChallengeRewardType CurrentRewardType() const;

private:
    engine::Task<std::shared_ptr<const ChallengeRewardConfig>> GetRewardConfig(ChallengeType type);
    // The slot's packs, or null (logged) when the table has no such entry.
    static const std::vector<RewardPack>* SlotPacks(const ChallengeRewardConfig& config,
                                                    ChallengeType type, int index);
    engine::Task<void> Grant(ChallengeType type, int index);

    IAssets& assets_;
    IRewardService& rewards_;
    ISaveDataService& saves_;
    IChallenges& facade_;
    IFeatureUnlocks& unlocks_;
    std::set<std::pair<ChallengeType, int>> granting_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
