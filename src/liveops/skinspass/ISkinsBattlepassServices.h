#pragma once

#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "liveops/skinspass/SkinsBattlepassRecords.h"

namespace game {

// Mutagen requirements of the track's levels, by global level index.
class ISkinsBattlepassCalculatorService {
public:
    virtual ~ISkinsBattlepassCalculatorService() = default;
    virtual int CalculateRequiredMutagenForLevel(int levelIndex) = 0;
    virtual int CalculateRequirementStepIncrease(int levelIndex) = 0;
    // The highest level among the first `totalLevels` whose cumulative requirement is held; -1
    // when none is.
    virtual int CalculateLastUnlockedLevel(int totalLevels) = 0;
    virtual int CalculateRequiredAccumulativeMutagenForLevel(int levelIndex) = 0;
};

// The claims of the pass in the battle-pass record; the reward services are its only callers.
class ISkinsBattlepassSaveService {
public:
    virtual ~ISkinsBattlepassSaveService() = default;
    virtual void SaveLevelClaimedReward(const SkinsBattlepassLevelRewardInfo& info) = 0;
    virtual bool IsLevelRewardClaimed(const SkinsBattlepassLevelRewardInfo& info) = 0;
    virtual void SavePageClaimedReward(const SkinsBattlepassPageRewardInfo& info) = 0;
    virtual bool IsPageRewardClaimed(const SkinsBattlepassPageRewardInfo& info) = 0;
    // Writes the claims, with every other record, in one save pass.
    virtual void Store() = 0;
};

// The free and premium reward of each level.
class ISkinsBattlepassLevelRewardService {
public:
    virtual ~ISkinsBattlepassLevelRewardService() = default;
    virtual bool IsEnoughMutagenForReward(const SkinsBattlepassLevelRewardInfo& info) = 0;
    virtual bool IsRewardClaimed(const SkinsBattlepassLevelRewardInfo& info) = 0;
    virtual SkinsBattlepassClaimResultTypeId TryClaim(
        const SkinsBattlepassLevelRewardInfo& info) = 0;
    virtual bool IsRewardCanBeClaimed(const SkinsBattlepassLevelRewardInfo& info) = 0;
    // A premium reward needs its page's product; a free one passes.
    virtual bool IsRewardCanBeClaimedWithPremium(const SkinsBattlepassLevelRewardInfo& info) = 0;
};

// The two skins of each page, claimed with the skin's own resource.
class ISkinsBattlepassPageRewardService : public ISkinsBattlepassPageRewards {
public:
    // The skin's resource is held in full and the skin is not claimed yet.
    virtual bool IsMutagenEnoughForReward(const SkinsBattlepassPageRewardInfo& info) = 0;
    virtual SkinsBattlepassClaimResultTypeId TryClaimPageReward(
        const SkinsBattlepassPageRewardInfo& info) = 0;
    virtual bool IsRewardClaimed(const SkinsBattlepassPageRewardInfo& info) = 0;
    virtual bool IsPremiumPurchased(const SkinsBattlepassPageRewardInfo& info) = 0;
};

// The pages shown and where the player stands in them.
class ISkinsBattlepassPageService : public ISkinsBattlepassPages {
public:
    virtual SkinsBattlepassPageInfo GetPageInfo(int pageIndex) = 0;
    virtual int GetTotalPageCount() = 0;
    virtual int GetGlobalLevelIndex(int pageIndex, int pageLevelIndex) = 0;
    virtual int GetLastUnlockedLevelIndex() = 0;
    virtual bool IsLastLevel(int pageIndex, int levelIndex) = 0;
    virtual bool IsPageFullyCompleted(int pageIndex) = 0;
    virtual int GetLastNotClaimedPageIndex() = 0;
    virtual int GetLastNotClaimedLevelIndex(int pageIndex) = 0;
};

// The whole pass, as its own screens and the shop read it.
class ISkinsBattlepass : public ISkinsBattlepassFacade {
public:
    ISkinsBattlepassPageService& Page() override = 0;
    virtual ISkinsBattlepassLevelRewardService& LevelReward() = 0;
    virtual ISkinsBattlepassCalculatorService& Calculator() = 0;
    ISkinsBattlepassPageRewardService& PageReward() override = 0;
};

}  // namespace game
