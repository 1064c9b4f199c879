/*
 * Compares the limited rewards configured for a boss with those the save data lists as granted.
 * The service keeps no reward state of its own: the queries ask for the configuration and load the
 * save data when called. MarkLimitedRewardAsTaken is the one public operation that adds a granted
 * record, and the private helpers do the matching for the others.
 */
#pragma once

#include "combat/bosses/IBossRewardsService.h"
#include "engine/di/Declarations.h"

namespace game {

class IBossFightCalculatorService;
class IBossesConfigsService;
class IConfigsService;
class ISaveDataService;
struct BossDifficultyRewardsData;
struct EquipmentData;
struct ResourceData;

using ItemPacks = std::vector<std::shared_ptr<const ItemPack>>;

class BossRewardsService final : public IBossRewardsService {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService, IBossFightCalculatorService,
                              IBossesConfigsService>;
    using Contracts = engine::Contracts<IBossRewardsService>;

    BossRewardsService(ISaveDataService& saveDataService, IConfigsService& configsService,
                       IBossFightCalculatorService& bossFightCalculator,
                       IBossesConfigsService& bossesConfigs)
        : saveDataService_(saveDataService),
          configsService_(configsService),
          bossFightCalculator_(bossFightCalculator),
          bossesConfigs_(bossesConfigs) {}

    engine::Task<std::shared_ptr<const ItemPack>> GetRandomAvailableLimitedReward(
        EnemyType bossType, int difficulty) override;
    void MarkLimitedRewardAsTaken(EnemyType bossType, const ItemPack& reward) override;
    engine::Task<ItemPacks> GetAllRewards(EnemyType bossType, int difficulty,
                                          engine::CancellationToken token) override;
    // Null when nothing is recorded for the boss. The result is not a copy, and marking a reward
    // may move the entry, so fetch it again afterwards.
    const GrantedLimitedRewards* GetGrantedRewards(EnemyType bossType) override;
    int GetRewardGrantedCount(const ItemPack& reward, EnemyType bossType) override;
    engine::Task<bool> IsAllLimitedRewardsGranted(EnemyType bossType, int difficulty,
                                                  engine::CancellationToken token) override;
    engine::Task<bool> IsAllLimitedRewardsGranted(EnemyType bossType,
                                                  engine::CancellationToken token) override;
    // Null only when no boss is configured; once all rewards are granted it still names a boss.
    engine::Task<std::shared_ptr<const BossLevelConfig>> GetLastNotCompletedBoss(
        engine::CancellationToken token) override;

private:
    // Each granted record cancels at most one listed reward.
    ItemPacks ExcludeGrantedRewards(const ItemPacks& rewards, EnemyType bossType);
    // Record is ResourceData or EquipmentData, the types Matches accepts. The body is in the .cpp,
    // so it can be instantiated only there.
    template <typename Record>
    ItemPacks ExcludeGranted(const ItemPacks& rewards, const std::vector<Record>& granted);
    bool Matches(const ResourceData& granted, const ItemPack& reward) const;
    bool Matches(const EquipmentData& granted, const ItemPack& reward) const;
    GrantedLimitedRewards& GrantedRecordOf(EnemyType bossType);

    // None of these is owned; they must outlive the service and its running tasks, which use them
    // after a wait.
    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    IBossFightCalculatorService& bossFightCalculator_;
    IBossesConfigsService& bossesConfigs_;
};

}  // namespace game
