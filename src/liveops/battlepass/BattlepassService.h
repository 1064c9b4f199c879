/*
 * Declares the service that answers the pass's queries and also unlocks tiers for the store, ticks
 * late in the frame and takes part in start and disposal. It owns the purchase and overflow
 * helpers, the season lists and the current strategy, and refers to the other services without
 * owning them. The helpers and the strategy are handed a reference to this object, so it has to
 * stay at one address for its whole life.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "liveops/battlepass/BattlepassOverflow.h"
#include "liveops/battlepass/BattlepassPurchaseManager.h"
#include "liveops/battlepass/BattlepassSeasonStrategies.h"
#include "liveops/battlepass/BattlepassSeasons.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "liveops/battlepass/IBattlepassTierUnlock.h"

namespace game {

class BattlepassData;
class IAnalyticsService;
class IChallenges;
class IConfigsService;
class IHarvestToolUpgrade;
class IInventory;
class ILocalizationService;
class IRewardService;
class ISaveDataService;
class IShopManager;
class ITimeService;

// The battle pass of the season in force: claimed challenges add experience, the season's
// strategy is decided at start and again when its time runs out, and a new season's guid
// resets the record.
class BattlepassService final : public IBattlepassService,
                                public IBattlepassTierUnlock,
                                public IAsyncInitializable,
                                public engine::ILateTickable,
                                public engine::IDisposable {
public:
    using Deps = engine::Deps<ISaveDataService, IChallenges, IConfigsService, IInventory,
                              IHarvestToolUpgrade, ITimeService, ILocalizationService,
                              IRewardService, IShopManager, IAnalyticsService>;
    using Contracts =
        engine::Contracts<IBattlepassService, IBattlepassTierUnlock, IAsyncInitializable,
                          engine::ILateTickable, engine::IDisposable>;

    BattlepassService(ISaveDataService& saves, IChallenges& challenges, IConfigsService& configs,
                      IInventory& inventory, IHarvestToolUpgrade& tool, ITimeService& time,
                      ILocalizationService& localization, IRewardService& rewards,
                      IShopManager& shop, IAnalyticsService& analytics);
    ~BattlepassService() override;
    // A copy would leave the challenge subscription, the helpers and the strategy pointing at the
    // first object.
    BattlepassService(const BattlepassService&) = delete;
    BattlepassService& operator=(const BattlepassService&) = delete;

    // Creates the helpers and sets the first season; a repeated call returns without doing
    // anything.
    engine::Task<void> InitializeAsync() override;
    void LateTick() override;
    // Ends the challenge subscription, so challenges claimed afterwards add no experience.
    void Dispose() override;

    // Points into a season configuration that is not copied; it may change when LateTick picks a
    // new strategy, so read it again instead of keeping it.
    const BattlepassSeasonConfig* Season() const override { return season_; }
    // Purchasing and Overflow may be called only after InitializeAsync, as their pointers are null
    // until then and are not checked.
    BattlepassPurchaseManager& Purchasing() override { return *purchasing_; }
    BattlepassOverflow& Overflow() override { return *overflow_; }
    engine::TimeSpan TimeLeft() override;
    bool SeasonEnded() override;
    int SkipPrice() override;
    int TotalTargetXP() override;
    int RequiredXP() override;
    std::string SeasonName() override;
    engine::Event<>& OnLevelSkipped() override { return levelSkipped_; }
    engine::Event<>& OnSeasonEnded() override { return seasonEnded_; }
    bool IsBattlePassEnabled() override;
    int CalculateMissingExperience() override;
    float NormalizedCurrentLevelProgress() override;
    bool IsLevelCompleted(int level) override;
    bool IsNextLevelCompleted(int level) override;
    bool TrySkipLevel() override;
    bool IsLastLevel(int level) override;
    int CalculateCurrentLevel() override;
    bool CheckRewardAvailability() override;
    int GetCurrentLockedLevel() override;
    bool IsMaxLevelReached() override;
    int GetTotalXP() override;
    void ResetBattlepass() override;
    void AddExperience(int value) override;
    std::string GetSource(BattlepassType type) override;
    int GetCurrentSeasonNumber() override;
    void SetSeason(const BattlepassSeasonConfig& config) override;
    void EndSeason() override;
    int GetExperience() override;
    int GetCachedToolLevel() override;
    const std::vector<int>& Experiences() override;
    void UnlockTier(BattlepassType type) override;

    static constexpr const char* kGemsResource = "currency_gems";
    static constexpr const char* kSkipSource = "battlepass_skip_level";

private:
    // Asks the save service on each call; the record is not cached in a member here.
    std::shared_ptr<BattlepassData> Record();
    void DecideSeasonStrategy();
    int LevelCount() const;

    ISaveDataService& saves_;
    IChallenges& challenges_;
    IConfigsService& configs_;
    IInventory& inventory_;
    IHarvestToolUpgrade& tool_;
    ITimeService& time_;
    ILocalizationService& localization_;
    IRewardService& rewardsForClaims_;
    IShopManager& shop_;
    IAnalyticsService& analytics_;
    std::unique_ptr<BattlepassPurchaseManager> purchasing_;
    std::unique_ptr<BattlepassOverflow> overflow_;
    // Declared before strategy_ and so destroyed after it: the strategy is built on the lists held
    // here.
    BattlepassSeasons seasons_;
    // Filled with the default spans only when the configured list is empty; see Experiences.
    std::vector<int> experiences_;
    std::unique_ptr<IBattlepassSeasonStrategy> strategy_;
    // Not owned. Null until SetSeason is first called.
    const BattlepassSeasonConfig* season_ = nullptr;
    bool initialized_ = false;
    engine::Event<> levelSkipped_;
    engine::Event<> seasonEnded_;
    // Declared last, so it is set up after the members its handler needs and is the first to be
    // released on destruction.
    engine::ScopedSubscription challengeClaimed_;
};

}  // namespace game
