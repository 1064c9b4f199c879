#pragma once

#include <string>
#include <vector>

#include "config/records/BattlepassConfig.h"
#include "engine/core/Event.h"
#include "engine/format/TimeSpan.h"

namespace game {

class BattlepassOverflow;
class BattlepassPurchaseManager;

// The season's battle pass: experience from claimed challenges and paid skips fills its
// levels; each completed level pays one reward per owned tier. Levels are season indexes.
class IBattlepassService {
public:
    virtual ~IBattlepassService() = default;

    // Null while no season stands (a configuration the pass cannot run on).
    virtual const BattlepassSeasonConfig* Season() const = 0;
    virtual BattlepassPurchaseManager& Purchasing() = 0;
    virtual BattlepassOverflow& Overflow() = 0;
    virtual engine::TimeSpan TimeLeft() = 0;
    virtual bool SeasonEnded() = 0;
    virtual int SkipPrice() = 0;
    // The cumulative experience that completes the current level; 0 at the maximum.
    virtual int TotalTargetXP() = 0;
    // The experience span of the current level; 0 at the maximum.
    virtual int RequiredXP() = 0;
    virtual std::string SeasonName() = 0;
    virtual engine::Event<>& OnLevelSkipped() = 0;
    virtual engine::Event<>& OnSeasonEnded() = 0;
    virtual bool IsBattlePassEnabled() = 0;
    virtual int CalculateMissingExperience() = 0;
    virtual float NormalizedCurrentLevelProgress() = 0;
    virtual bool IsLevelCompleted(int level) = 0;
    // Completed, and so is the following level when there is one.
    virtual bool IsNextLevelCompleted(int level) = 0;
    // Pays the skip price in gems for the missing experience; false, nothing changed, when
    // the player cannot afford it.
    virtual bool TrySkipLevel() = 0;
    virtual bool IsLastLevel(int level) = 0;
    virtual int CalculateCurrentLevel() = 0;
    // Something can be claimed: a reward of an owned tier or overflow keys.
    virtual bool CheckRewardAvailability() = 0;
    // The first level not completed; -1 when every level is.
    virtual int GetCurrentLockedLevel() = 0;
    virtual bool IsMaxLevelReached() = 0;
    virtual int GetTotalXP() = 0;
    // A new season: claims, bought tiers, experience and overflow cleared, Free owned.
    virtual void ResetBattlepass() = 0;
    virtual void AddExperience(int value) = 0;
    // The resource-gain source of a tier's rewards.
    virtual std::string GetSource(BattlepassType type) = 0;
    virtual int GetCurrentSeasonNumber() = 0;
    // A different guid than the saved one resets the record.
    virtual void SetSeason(const BattlepassSeasonConfig& config) = 0;
    virtual void EndSeason() = 0;
    virtual int GetExperience() = 0;
    // The harvest tool's level at the last season reset.
    virtual int GetCachedToolLevel() = 0;
    // The experience of each level in order.
    virtual const std::vector<int>& Experiences() = 0;
};

}  // namespace game
