/*
 * Works out which limited rewards of a boss the player has already received and which remain.
 * GetAllRewards lists the rewards configured up to a difficulty; ExcludeGranted strikes off those
 * matched by granted records in the expeditions save data, and the random draw and the completion
 * checks work on what is left. MarkLimitedRewardAsTaken adds the granted records. Drawing a reward
 * does not record it, so the caller has to mark it, or it stays available to the next draw.
 */
#include "combat/bosses/BossRewardsService.h"

#include <algorithm>
#include <string>

#include "combat/bosses/IBossFightCalculatorService.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "config/IConfigsService.h"
#include "config/balance/BossesBalance.h"
#include "config/records/BossLevelConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/Helper.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

namespace {

// Difficulties count from 1 and the list from 0: with five configured, difficulty 5 reads index 4,
// while 0 and 6 give null. The result points into the config and must not be used after it.
const BossDifficultyRewardsData* RewardsOf(const BossLevelConfig* config, int difficulty) {
    if (config == nullptr || difficulty < 1 || difficulty > config->DifficultiesCount()) {
        return nullptr;
    }
    return &config->difficulties[static_cast<std::size_t>(difficulty - 1)];
}

}  // namespace

engine::Task<ItemPacks> BossRewardsService::GetAllRewards(EnemyType bossType, int difficulty,
                                                          engine::CancellationToken token) {
    const auto config = co_await bossesConfigs_.GetBossLevelConfig(bossType, std::move(token));
    ItemPacks rewards;
    // The cap keeps each level inside the configured range, so RewardsOf cannot return null in the
    // loop. With five difficulties, a request for 3 joins the lists of levels 1, 2 and 3, and a
    // request for 8 stops at 5. A missing config or a difficulty under 1 gives an empty list.
    const int last = config == nullptr ? 0 : std::min(difficulty, config->DifficultiesCount());
    for (int level = 1; level <= last; ++level) {
        const ItemPacks ofLevel = RewardsOf(config.get(), level)->GetCombinedRewardsList(config);
        rewards.insert(rewards.end(), ofLevel.begin(), ofLevel.end());
    }
    co_return rewards;
}

// The amount must agree exactly: a record of 50 does not cancel a pack of 100. A pack that lists
// no resource is matched by its amount, provided the granted key resolves.
bool BossRewardsService::Matches(const ResourceData& granted, const ItemPack& reward) const {
    const auto* pack = dynamic_cast<const ResourcePack*>(&reward);
    if (pack == nullptr || pack->amount != granted.amount) {
        return false;
    }
    // A record whose key names no resource is skipped.
    const auto config = configsService_.GetResourceBaseConfig(granted.key);
    if (config == nullptr) {
        return false;
    }
    const ResourceBaseConfig* listed = pack->resource.Get();
    return listed == nullptr || listed->key == config->key;
}

// A record stands for a single item, so a pack with any other amount never matches. The quality
// must agree too, and a record without a config id matches nothing.
bool BossRewardsService::Matches(const EquipmentData& granted, const ItemPack& reward) const {
    const auto* pack = dynamic_cast<const EquipmentPack*>(&reward);
    if (pack == nullptr || pack->amount != 1 || !(pack->qualityGrade == granted.quality)) {
        return false;
    }
    const EquipmentConfig* listed = pack->config.Get();
    return listed != nullptr && granted.configId.has_value() && listed->Id == *granted.configId;
}

template <typename Record>
ItemPacks BossRewardsService::ExcludeGranted(const ItemPacks& rewards,
                                             const std::vector<Record>& granted) {
    // Matching walks the untouched input while erasing works on the two copies, which keeps the
    // outer iterators valid.
    ItemPacks result = rewards;
    std::vector<Record> pool = granted;
    for (auto reward = rewards.rbegin(); reward != rewards.rend() && !pool.empty(); ++reward) {
        for (auto record = pool.rbegin(); record != pool.rend(); ++record) {
            if (!Matches(*record, **reward)) {
                continue;
            }
            // The pack removed is the first equal one, not necessarily the one being visited. With
            // rewards A, B, A and one record of A, the last A matches, the first A is erased, and
            // B, A remain.
            const auto equal = std::ranges::find_if(
                result, [&](const auto& pack) { return pack->Equals(**reward); });
            if (equal != result.end()) {
                result.erase(equal);
            }
            // A reverse iterator's base is one element further on, so the next one's base is the
            // record itself: for index 2, record.base() is index 3 and this gives index 2. The
            // erase invalidates the iterator, so the loop must be left straight after it.
            pool.erase(std::next(record).base());
            break;
        }
    }
    return result;
}

ItemPacks BossRewardsService::ExcludeGrantedRewards(const ItemPacks& rewards, EnemyType bossType) {
    const GrantedLimitedRewards* granted = GetGrantedRewards(bossType);
    if (granted == nullptr) {
        return rewards;
    }
    // The resource pass feeds the equipment pass, so the result lacks both kinds of granted
    // reward.
    return ExcludeGranted(ExcludeGranted(rewards, granted->grantedResources),
                          granted->grantedEquipment);
}

engine::Task<std::shared_ptr<const ItemPack>> BossRewardsService::GetRandomAvailableLimitedReward(
    EnemyType bossType, int difficulty) {
    const ItemPacks rewards = co_await GetAllRewards(bossType, difficulty, {});
    if (rewards.empty()) {
        co_return nullptr;
    }
    const ItemPacks remaining = ExcludeGrantedRewards(rewards, bossType);
    // The chance is rolled before the emptiness test, so a roll is spent even when nothing
    // remains. Null therefore means a failed roll, nothing left or nothing configured, and the
    // caller cannot tell which.
    if (!Helper::RollChance(bossFightCalculator_.Balance().limitedRewardDropChance) ||
        remaining.empty()) {
        co_return nullptr;
    }
    // The upper bound has to be exclusive for the index to fit: three remaining rewards need 0, 1
    // or 2.
    const int index = engine::Random::Range(0, static_cast<int>(remaining.size()));
    co_return remaining[static_cast<std::size_t>(index)];
}

const GrantedLimitedRewards* BossRewardsService::GetGrantedRewards(EnemyType bossType) {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    const auto found = std::ranges::find(expeditions->grantedLimitedRewards, bossType,
                                         &GrantedLimitedRewards::enemyType);
    return found == expeditions->grantedLimitedRewards.end() ? nullptr : &*found;
}

// Adds an entry for a boss that has none, so call it only when something is about to be recorded;
// both callers check their key or config first. The reference may dangle once another entry is
// added.
GrantedLimitedRewards& BossRewardsService::GrantedRecordOf(EnemyType bossType) {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    auto& all = expeditions->grantedLimitedRewards;
    const auto found = std::ranges::find(all, bossType, &GrantedLimitedRewards::enemyType);
    return found != all.end() ? *found : all.emplace_back(bossType);
}

void BossRewardsService::MarkLimitedRewardAsTaken(EnemyType bossType, const ItemPack& reward) {
    if (const auto* resource = dynamic_cast<const ResourcePack*>(&reward)) {
        // The key found by resource type wins, and the pack's own resource is the fallback. An
        // empty key would give a record that cannot be tied to a resource.
        auto config = configsService_.GetResourceConfig(resource->resourceType);
        std::string key = config != nullptr ? config->key : std::string();
        if (key.empty() && resource->resource.Get() != nullptr) {
            key = resource->resource.Get()->key;
        }
        if (key.empty()) {
            engine::log::Error("[Bosses] a limited reward of " + EnumText(bossType) +
                               " names no resource; it is not recorded");
            return;
        }
        GrantedRecordOf(bossType).grantedResources.emplace_back(std::move(key), resource->amount);
    } else if (const auto* equipment = dynamic_cast<const EquipmentPack*>(&reward)) {
        if (equipment->config.Get() == nullptr) {
            engine::log::Error("[Bosses] a limited reward of " + EnumText(bossType) +
                               " names no equipment; it is not recorded");
            return;
        }
        GrantedRecordOf(bossType).grantedEquipment.emplace_back(equipment->config.Get()->Id,
                                                                equipment->qualityGrade);
    }
}

int BossRewardsService::GetRewardGrantedCount(const ItemPack& reward, EnemyType bossType) {
    const GrantedLimitedRewards* granted = GetGrantedRewards(bossType);
    if (granted == nullptr) {
        return 0;
    }
    // Matches rejects a pack of the other kind, so a resource reward adds nothing from the
    // equipment records, and the other way round.
    const auto count = [&](const auto& records) {
        return static_cast<int>(std::ranges::count_if(
            records, [&](const auto& record) { return Matches(record, reward); }));
    };
    return count(granted->grantedResources) + count(granted->grantedEquipment);
}

engine::Task<bool> BossRewardsService::IsAllLimitedRewardsGranted(EnemyType bossType,
                                                                  int difficulty,
                                                                  engine::CancellationToken token) {
    const ItemPacks rewards = co_await GetAllRewards(bossType, difficulty, std::move(token));
    // A boss with no rewards up to this difficulty counts as finished.
    co_return rewards.empty() || ExcludeGrantedRewards(rewards, bossType).empty();
}

engine::Task<bool> BossRewardsService::IsAllLimitedRewardsGranted(EnemyType bossType,
                                                                  engine::CancellationToken token) {
    // The token is copied here because it is needed again for the second call, which may take it.
    const auto config = co_await bossesConfigs_.GetBossLevelConfig(bossType, token);
    const int difficulties = config == nullptr ? 0 : config->DifficultiesCount();
    co_return co_await IsAllLimitedRewardsGranted(bossType, difficulties, std::move(token));
}

engine::Task<std::shared_ptr<const BossLevelConfig>> BossRewardsService::GetLastNotCompletedBoss(
    engine::CancellationToken token) {
    BossLevelConfigs configs = co_await bossesConfigs_.GetBossLevelsConfigs(token);
    // Nulls must go before the sort, whose projection dereferences each entry.
    std::erase(configs, nullptr);
    std::ranges::stable_sort(configs, {}, [](const auto& config) { return config->zoneName; });
    // With zones 1, 2 and 3, where only zone 1 is finished, zone 2's boss is returned and zone 3
    // is not checked. When all are finished the loop falls through to the last zone's boss.
    for (const auto& config : configs) {
        if (!co_await IsAllLimitedRewardsGranted(config->enemyType, token)) {
            co_return config;
        }
    }
    co_return configs.empty() ? nullptr : configs.back();
}

}  // namespace game
