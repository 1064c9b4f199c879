/*
 * Pays out the reward slots of the daily and weekly sets and previews what a slot holds. Both
 * paths load the reward tables asynchronously, choose one by set type and unlocked features, and
 * take the packs at the slot's index. A payout also tracks slots in progress, so that the same
 * slot cannot be started twice while its table loads, and then writes the claim to the save
 * record.
 */
#include "liveops/challenges/ChallengeRewardService.h"

#include <string>

#include "assets/IAssets.h"
#include "config/records/ChallengeRewardConfig.h"
#include "config/records/FeatureUnlockConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/Constants.h"
#include "liveops/challenges/IChallenges.h"
#include "persistence/records/ChallengesSaveDataV2.h"

namespace game {
namespace {

std::string Label() {
    return std::string(Constants::Configs::ChallengeRewardsLabel);
}

// The source label passed along with a payout; a type other than Weekly gets the daily label.
std::string_view Source(ChallengeType type) {
    return type == ChallengeType::Weekly ? "challenges_weekly_reward" : "challenges_daily_reward";
}

}  // namespace

ChallengeRewardService::ChallengeRewardService(IAssets& assets, IRewardService& rewards,
                                               ISaveDataService& saves, IChallenges& facade,
                                               IFeatureUnlocks& unlocks)
    : assets_(assets), rewards_(rewards), saves_(saves), facade_(facade), unlocks_(unlocks) {}

// A grant waiting for its table holds its own pointer to this flag and so learns that the service
// is gone.
ChallengeRewardService::~ChallengeRewardService() {
    *alive_ = false;
}

void ChallengeRewardService::Initialize() {
    // Starts the load early and drops the result; GetRewardConfig asks again by the same label and
    // does not depend on this call.
    assets_.GetAssetsAsync<const ChallengeRewardConfig>(Label()).Forget();
}

// The order of the checks matters: with both Charms and Scavengers unlocked, the first test
// returns and the later ones never run.
ChallengeRewardType ChallengeRewardService::CurrentRewardType() const {
    if (unlocks_.IsUnlocked(FeatureTypeId::Charms)) {
        return ChallengeRewardType::Charms;
    }
    if (unlocks_.IsUnlocked(FeatureTypeId::Enhancer)) {
        return ChallengeRewardType::Trinkets;
    }
    if (unlocks_.IsUnlocked(FeatureTypeId::Scavengers)) {
        return ChallengeRewardType::Scavengers;
    }
    return ChallengeRewardType::Default;
}

engine::Task<std::shared_ptr<const ChallengeRewardConfig>> ChallengeRewardService::GetRewardConfig(
    ChallengeType type) {
    const auto configs = co_await assets_.GetAssetsAsync<const ChallengeRewardConfig>(Label());
    // Read after the load, so a feature unlocked during the wait already counts.
    const ChallengeRewardType rewardType = CurrentRewardType();
    // The first table matching both set type and reward type wins; a later duplicate is ignored.
    for (const auto& config : configs) {
        if (config != nullptr && config->challengeType == type &&
            config->rewardType == rewardType) {
            co_return config;
        }
    }
    engine::log::Error("No reward config found for challenge type " + EnumText(type) +
                       " and reward type " + EnumText(rewardType));
    co_return nullptr;
}

const std::vector<RewardPack>* ChallengeRewardService::SlotPacks(
    const ChallengeRewardConfig& config, ChallengeType type, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= config.rewards.size()) {
        engine::log::Error("Challenge reward table " + config.name + " has no slot " +
                           std::to_string(index) + " for " + EnumText(type));
        return nullptr;
    }
    return &config.rewards[static_cast<std::size_t>(index)].rewardPack;
}

bool ChallengeRewardService::IsGranting(ChallengeType type, int index) const {
    return granting_.count({type, index}) > 0;
}

// Refuses a missing set, a claimed slot and a slot in progress with the same warning, and returns
// a finished task, so a caller cannot tell a refusal from a payout by the task alone.
engine::Task<void> ChallengeRewardService::GrantReward(ChallengeType type, int index) {
    const auto record = facade_.GetSaveData();
    const ChallengesPackageV2* package = record->GetPackageByType(type);
    if (package == nullptr || package->IsRewardClaimed(index) || IsGranting(type, index)) {
        engine::log::Warning("Challenge reward slot " + std::to_string(index) + " of " +
                             EnumText(type) + " is already claimed or being granted");
        return engine::CompletedTask();
    }
    return Grant(type, index);
}

engine::Task<void> ChallengeRewardService::Grant(ChallengeType type, int index) {
    const std::shared_ptr<bool> alive = alive_;
    // Entered before the await, so a second request for the slot during the load is refused by
    // GrantReward.
    granting_.insert({type, index});
    std::shared_ptr<const ChallengeRewardConfig> config;
    // A failed load must not leave this coroutine: the entry in granting_ would stay behind and
    // block the slot for the life of the service. Here it is logged, config stays null and the
    // slot is released below.
    try {
        config = co_await GetRewardConfig(type);
    } catch (const std::exception& error) {
        engine::log::Error(std::string("Challenge rewards could not be loaded: ") + error.what());
    }
    // Must come before the next use of a member, since the service may have been destroyed during
    // the await.
    if (!*alive) {
        co_return;
    }
    granting_.erase({type, index});
    const std::vector<RewardPack>* packs =
        config != nullptr ? SlotPacks(*config, type, index) : nullptr;
    if (packs == nullptr) {
        co_return;  // left claimable
    }
    // The set may have been replaced while the table loaded: the mark goes to the current one.
    const auto record = facade_.GetSaveData();
    if (ChallengesPackageV2* package = record->GetPackageByType(type)) {
        package->ClaimReward(index);
    }
    // Nothing is awaited after the load, so mark, payout and save follow one another in a single
    // run.
    rewards_.GrantRewards(*packs, Source(type));
    saves_.SaveData(record);
}

// Generates the slot's items without claiming or saving; a missing table or slot gives an empty
// result.
engine::Task<ItemHolders> ChallengeRewardService::GetRewards(ChallengeType type, int index) {
    const auto config = co_await GetRewardConfig(type);
    if (config == nullptr) {
        co_return ItemHolders{};
    }
    const std::vector<RewardPack>* packs = SlotPacks(*config, type, index);
    co_return packs != nullptr ? rewards_.GenerateRewards(*packs) : ItemHolders{};
}

}  // namespace game
