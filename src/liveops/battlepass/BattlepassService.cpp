/*
 * Runs the battle pass from one saved record: only experience is stored, and level, target, skip
 * price and progress are worked out from it on each call, so nothing derived can go stale.
 * InitializeAsync builds the purchase and overflow helpers, reads the seasons and picks a
 * strategy; the strategy calls back into SetSeason, which resets the record when the season's guid
 * has changed. LateTick picks again once the time is up. Without a strategy or season, queries
 * such as TimeLeft and IsLevelCompleted answer with zero or false.
 */
#include "liveops/battlepass/BattlepassService.h"

#include <cmath>
#include <stdexcept>

#include "config/IConfigsService.h"
#include "config/balance/ChallengesBalance.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "liveops/challenges/IChallenges.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/Resource.h"

namespace game {

BattlepassService::BattlepassService(ISaveDataService& saves, IChallenges& challenges,
                                     IConfigsService& configs, IInventory& inventory,
                                     IHarvestToolUpgrade& tool, ITimeService& time,
                                     ILocalizationService& localization, IRewardService& rewards,
                                     IShopManager& shop, IAnalyticsService& analytics)
    : saves_(saves),
      challenges_(challenges),
      configs_(configs),
      inventory_(inventory),
      tool_(tool),
      time_(time),
      localization_(localization),
      rewardsForClaims_(rewards),
      shop_(shop),
      analytics_(analytics),
      challengeClaimed_(challenges.OnChallengeClaimed(),
                        [this](const Challenge&, int experience) { AddExperience(experience); }) {}

BattlepassService::~BattlepassService() = default;

engine::Task<void> BattlepassService::InitializeAsync() {
    if (initialized_) {
        return engine::CompletedTask();
    }
    // The helpers must exist before DecideSeasonStrategy runs: a new season goes through SetSeason
    // into ResetBattlepass, which grants the Free tier through purchasing_.
    purchasing_ = std::make_unique<BattlepassPurchaseManager>(*this, saves_, inventory_, configs_,
                                                              rewardsForClaims_, shop_, analytics_);
    overflow_ = std::make_unique<BattlepassOverflow>(*this, saves_, inventory_, configs_);
    seasons_ = BattlepassSeasons::From(configs_.BattlepassConfig());
    // With a problem no strategy is made, so LateTick returns at once and IsBattlePassEnabled is
    // false. initialized_ is set all the same, so a second call does not try again.
    if (!seasons_.problem.empty()) {
        engine::log::Error("The battle pass is disabled: " + seasons_.problem);
    } else {
        DecideSeasonStrategy();
    }
    initialized_ = true;
    return engine::CompletedTask();
}

void BattlepassService::Dispose() {
    challengeClaimed_ = {};
}

std::shared_ptr<BattlepassData> BattlepassService::Record() {
    return saves_.LoadData<BattlepassData>();
}

// Needs seasons_ without a problem, since both lists are dereferenced here. InitializeAsync checks
// that, and LateTick gets here only when an earlier strategy stands.
void BattlepassService::DecideSeasonStrategy() {
    const auto& remote = configs_.RemoteGameConfig();
    const engine::DateTime cycleStart =
        engine::DateTime::FromUnixSeconds(remote.battlepassCycleStartTime);
    const int days = (time_.Now() - cycleStart).Days();
    // Release the old strategy first: the new one sets the season as it is made.
    strategy_.reset();
    if (days < 0) {
        strategy_ = std::make_unique<TimedSeasonStrategy>(*this, time_, saves_, *seasons_.timed,
                                                          remote.battlepassStartTime,
                                                          remote.battlepassCycleStartTime);
    } else {
        strategy_ = std::make_unique<CyclicSeasonStrategy>(*this, time_, *seasons_.year);
    }
}

void BattlepassService::LateTick() {
    // A season that its strategy reports as ended is left as it is; only one that has run out of
    // time without ending leads to a new decision.
    if (season_ == nullptr || strategy_ == nullptr || SeasonEnded()) {
        return;
    }
    if (TimeLeft().Ticks() <= 0) {
        DecideSeasonStrategy();
    }
}

const std::vector<int>& BattlepassService::Experiences() {
    const auto& configured = configs_.RemoteGameConfig().challengesBalance.battlepassExperiences;
    if (!configured.empty()) {
        return configured;
    }
    // The defaults are kept in a member because a reference is returned, and filling it once also
    // keeps the error from being logged on every call.
    if (experiences_.empty()) {
        engine::log::Error("battlepassExperiences is empty: the default levels are used");
        experiences_ = ChallengesBalance().battlepassExperiences;
    }
    return experiences_;
}

// Zero without a strategy, which is also the case while DecideSeasonStrategy is building the next
// one.
engine::TimeSpan BattlepassService::TimeLeft() {
    return strategy_ != nullptr ? strategy_->GetTimeLeft() : engine::TimeSpan::Zero();
}

bool BattlepassService::SeasonEnded() {
    return strategy_ != nullptr && strategy_->IsSeasonEnded();
}

// With a multiplier of 0.5, 25 missing points give 12.5 and cost 12 gems, while 27 give 13.5 and
// cost 14.
int BattlepassService::SkipPrice() {
    const float multiplier =
        configs_.RemoteGameConfig().challengesBalance.battlepassSkipPriceMultiplier;
    // Halves go to the even neighbour.
    return static_cast<int>(
        std::nearbyint(multiplier * static_cast<float>(CalculateMissingExperience())));
}

// Sums the spans up to and including the current level. With spans 100, 200, 300 and 150
// experience the level is 1, so the target is 100 + 200 = 300 and 150 points are missing.
int BattlepassService::TotalTargetXP() {
    const auto& xp = Experiences();
    const int level = CalculateCurrentLevel();
    if (IsMaxLevelReached()) {
        return 0;
    }
    int sum = 0;
    for (int i = 0; i <= level && i < static_cast<int>(xp.size()); ++i) {
        sum += xp[static_cast<std::size_t>(i)];
    }
    return sum;
}

int BattlepassService::RequiredXP() {
    if (IsMaxLevelReached()) {
        return 0;
    }
    const auto& xp = Experiences();
    const int level = CalculateCurrentLevel();
    return level < static_cast<int>(xp.size()) ? xp[static_cast<std::size_t>(level)] : 0;
}

std::string BattlepassService::SeasonName() {
    return localization_.GetLocalizedString("WENDRIK_PASS");
}

bool BattlepassService::IsBattlePassEnabled() {
    return seasons_.problem.empty() && season_ != nullptr &&
           configs_.RemoteGameConfig().challengesBalance.enableBattlePass;
}

int BattlepassService::CalculateMissingExperience() {
    return TotalTargetXP() - GetExperience();
}

float BattlepassService::NormalizedCurrentLevelProgress() {
    if (GetExperience() == 0) {
        return 0.0F;
    }
    // Must come before the division: at the maximum RequiredXP is 0, and the fallback below would
    // show an empty bar instead of a full one.
    if (IsMaxLevelReached()) {
        return 1.0F;
    }
    const int required = RequiredXP();
    // With a span of 200 and 150 points missing this is 1 - 150 / 200 = 0.25.
    return required > 0 ? 1.0F - static_cast<float>(CalculateMissingExperience()) /
                                     static_cast<float>(required)
                        : 0.0F;
}

int BattlepassService::LevelCount() const {
    return season_ != nullptr ? static_cast<int>(season_->levels.size()) : 0;
}

// The level is checked against the season's own levels as well as the experience table, as the two
// come from different configurations and may differ in length. With no season LevelCount is 0 and
// no level counts as completed.
bool BattlepassService::IsLevelCompleted(int level) {
    return level >= 0 && level < LevelCount() && level < CalculateCurrentLevel();
}

bool BattlepassService::IsNextLevelCompleted(int level) {
    if (!IsLevelCompleted(level)) {
        return false;
    }
    return level + 1 >= LevelCount() || IsLevelCompleted(level + 1);
}

bool BattlepassService::TrySkipLevel() {
    // At the maximum the target is 0, so the missing experience would be negative; nothing may be
    // charged or added from it.
    if (IsMaxLevelReached()) {
        return false;
    }
    Resource* gems = inventory_.GetResource(kGemsResource);
    const int missing = CalculateMissingExperience();
    if (gems == nullptr || !gems->TrySpend(SkipPrice(), kSkipSource)) {
        return false;
    }
    // Adding exactly the missing points lands on the level's upper bound, which
    // CalculateCurrentLevel counts as completed. The event follows, so listeners already read the
    // new level.
    AddExperience(missing);
    levelSkipped_.Raise();
    return true;
}

bool BattlepassService::IsLastLevel(int level) {
    return level + 1 == LevelCount();
}

// Counts the spans that the experience covers in full. With spans 100, 200, 300, 99 points give
// level 0, 100 give 1 and 600 give 3, which is one past the last index; callers must bound the
// result before indexing with it.
int BattlepassService::CalculateCurrentLevel() {
    const int experience = GetExperience();
    if (experience == 0) {
        return 0;
    }
    const auto& xp = Experiences();
    int sum = 0;
    int level = 0;
    for (const int span : xp) {
        sum += span;
        if (sum > experience) {
            break;
        }
        ++level;
    }
    return level;
}

bool BattlepassService::CheckRewardAvailability() {
    // overflow_ is made together with purchasing_, so this check covers its use at the end too.
    if (season_ == nullptr || purchasing_ == nullptr) {
        return false;
    }
    const int level = CalculateCurrentLevel();
    // Only completed levels are searched, and the second bound keeps the index inside the season
    // when the experience table is longer.
    for (int i = 0; i < level && i < LevelCount(); ++i) {
        for (const BattlepassRewardHolder& holder :
             season_->levels[static_cast<std::size_t>(i)].rewards) {
            if (purchasing_->IsBattlepassBought(holder.type) &&
                !purchasing_->IsClaimed(holder.guid)) {
                return true;
            }
        }
    }
    return overflow_->CalculateOverflowRewards().rewardCount > 0;
}

int BattlepassService::GetCurrentLockedLevel() {
    for (int i = 0; i < LevelCount(); ++i) {
        if (!IsLevelCompleted(i)) {
            return i;
        }
    }
    return -1;
}

bool BattlepassService::IsMaxLevelReached() {
    return GetExperience() >= GetTotalXP();
}

int BattlepassService::GetTotalXP() {
    int sum = 0;
    for (const int span : Experiences()) {
        sum += span;
    }
    return sum;
}

// Clears the progress in the record and notes the tool's present level, which GetCachedToolLevel
// returns until the next reset. The guid is not touched here; SetSeason writes it.
void BattlepassService::ResetBattlepass() {
    const auto record = Record();
    record->claimedRewards.clear();
    record->activeBattlepasses.clear();
    record->collectedExperience = 0;
    record->collectedOverflowRewards = 0;
    record->toolLevel = tool_.GetToolLevel();
    // Before InitializeAsync there is no purchase manager, so the Free tier is written into the
    // record as text.
    if (purchasing_ != nullptr) {
        purchasing_->AddBattlepass(BattlepassType::Free);
    } else {
        record->activeBattlepasses.emplace_back(EnumText(BattlepassType::Free));
    }
    saves_.SaveData(record);
    // Raised after the save, so listeners that redraw themselves read the cleared record.
    seasonEnded_.Raise();
}

// Saves at once and raises no event: a level reached this way shows up at the next query.
void BattlepassService::AddExperience(int value) {
    const auto record = Record();
    record->collectedExperience += value;
    saves_.SaveData(record);
}

std::string BattlepassService::GetSource(BattlepassType type) {
    switch (type) {
        case BattlepassType::Free:
            return "battlepass_free_reward";
        case BattlepassType::Premium:
            return "battlepass_wendrik_reward";
        case BattlepassType::Elite:
            return "battlepass_elite_wendrik_reward";
    }
    // Reached only by a value outside the enumeration, since the switch covers each named tier.
    return "battlepass_unknown";
}

// The strategy's index counts from 0 and the number shown from 1, so index 4 is season 5.
int BattlepassService::GetCurrentSeasonNumber() {
    return strategy_ != nullptr ? strategy_->GetSeasonIndex() + 1 : 1;
}

void BattlepassService::SetSeason(const BattlepassSeasonConfig& config) {
    // Only the address is kept, so the configuration must outlive its use here; the lists held by
    // seasons_ see to that for the strategies' seasons.
    season_ = &config;
    const auto record = Record();
    if (config.guid != record->currentSeasonGuid) {
        // Written before the reset so that the save inside ResetBattlepass stores the guid as
        // well. The same season set again after a restart then keeps its progress.
        record->currentSeasonGuid = config.guid;
        ResetBattlepass();
    }
}

void BattlepassService::UnlockTier(BattlepassType type) {
    if (purchasing_ == nullptr) {
        throw std::logic_error("The battle pass has not started: tier " + EnumText(type) +
                               " not unlocked");
    }
    purchasing_->Unlock(type);
}

// Only tells the listeners; claims, tiers and experience stay in the record until a season with
// another guid is set.
void BattlepassService::EndSeason() {
    seasonEnded_.Raise();
}

int BattlepassService::GetExperience() {
    return Record()->collectedExperience;
}

int BattlepassService::GetCachedToolLevel() {
    return Record()->toolLevel;
}

}  // namespace game
