/*
 * Runs the daily and weekly challenge sets: it creates and replaces them, collects trigger counts,
 * and settles claims. Counts go into an in-memory batch first and reach the save record when the
 * batch is flushed; progress is then read from the record. Scene changes and the frame tick decide
 * when a set is replaced, after which the list of live challenges is rebuilt from the ids in the
 * record. The code changes a loaded record in place and relies on later loads handing out that
 * same shared object.
 */
#include "liveops/challenges/ChallengesFacade.h"

#include <cmath>
#include <cstdlib>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/FeatureUnlockConfig.h"
#include "economy/resources/IRewardService.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "liveops/challenges/ChallengeRewardService.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"

namespace game {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// Used both for the reset countdown and as the resetDays stored in a new set, so the two stay in
// step.
int PeriodDays(ChallengeType type) {
    return type == ChallengeType::Weekly ? 7 : 1;
}

}  // namespace

// The reward service is handed this object while it is still being constructed, which works
// because its constructor only binds the reference.
ChallengesFacade::ChallengesFacade(ISaveDataService& saves, ITimeService& time,
                                   IConfigsService& configs, ISceneService& scenes,
                                   MapTypeProvider& mapType, IFeatureUnlocks& unlocks,
                                   IAnalyticsService& analytics, IAssets& assets,
                                   IRewardService& rewards)
    : saves_(saves),
      time_(time),
      configs_(configs),
      scenes_(scenes),
      mapType_(mapType),
      unlocks_(unlocks),
      analytics_(analytics),
      rewards_(std::make_unique<ChallengeRewardService>(assets, rewards, saves, *this, unlocks)) {
    rewards_->Initialize();
    sceneChangeStarted_ =
        engine::ScopedSubscription(scenes_.OnSceneChangeStarted(), [this] { CheckSaveState(); });
    // Counts still batched reach the record that a save pass writes.
    localSave_ =
        engine::ScopedSubscription(saves_.OnLocalSave(), [this] { SaveBatchedTriggers(); });
}

// Defined here, where ChallengeRewardService is a complete type, because the unique_ptr has to
// delete it.
ChallengesFacade::~ChallengesFacade() = default;

IChallengeRewardService& ChallengesFacade::Rewards() {
    return *rewards_;
}

bool ChallengesFacade::AreChallengesEnabled() {
    return configs_.RemoteGameConfig().challengesBalance.enableChallenges;
}

bool ChallengesFacade::AreChallengesAvailable() {
    if (!AreChallengesEnabled()) {
        return false;
    }
    // Outside the tutorial zone no save data is consulted; inside it, the tutorial objective must
    // have been completed on some map.
    if (mapType_.MapType() != MapType::TutorialZone) {
        return true;
    }
    const auto game = saves_.LoadData<GameSaveDataV2>();
    return game->mapsData.IsCompletedOnAnyMap(kTutorialCompletedObjectiveId);
}

std::int64_t ChallengesFacade::NowUnix() {
    return time_.Now().ToUnixSeconds();
}

std::shared_ptr<ChallengesSaveDataV2> ChallengesFacade::GetSaveData() {
    return saves_.LoadData<ChallengesSaveDataV2>();
}

engine::TimeSpan ChallengesFacade::GetTimeUntilReset(ChallengeType type) {
    return time_.GetTimeUntilReset(PeriodDays(type), engine::DateTime{});
}

// A set that was never created counts as due, so a new record gets its first sets from the
// scene-change check.
bool ChallengesFacade::ShouldBeReset(const ChallengesPackageV2* package) {
    return package == nullptr ||
           time_.ResetTimeReached(package->createdTimeUnix, package->resetDays);
}

// Brings the record up to date first and rebuilds the list last. The resets run without saving or
// rebuilding, so that both sets share one save and one rebuild at the end.
void ChallengesFacade::CheckSaveState() {
    if (disposed_) {
        return;
    }
    const auto record = GetSaveData();
    bool changed = false;
    if (ShouldBeReset(record->GetPackageByType(ChallengeType::Daily))) {
        ResetDailyChallenges(false, false);
        record->lastLoginTime = configs_.RemoteGameConfig().unixTimeStamp;
        changed = true;
    }
    if (ShouldBeReset(record->GetPackageByType(ChallengeType::Weekly))) {
        ResetWeeklyChallenges(false, false);
        changed = true;
    }
    const std::int64_t now = NowUnix();
    if (now > record->lastLoginTime + kSecondsPerDay) {
        // This goes into the batch like other triggers, so it reaches the record at the next
        // SaveBatchedTriggers.
        IncreaseTrigger(ChallengeTrigger::Login, 1);
        record->lastLoginTime = now;
        changed = true;
    }
    if (changed) {
        saves_.SaveData(record);
    }
    // Runs even when nothing changed, so the list also picks up a changed database or tool level.
    InitChallenges();
}

// Takes every defined entry of the list in config order, apart from those marked
// ignoreInGeneration. Without a database the result is empty.
std::vector<std::string> ChallengesFacade::GetNewChallenges(ChallengeType type) const {
    std::vector<std::string> ids;
    const auto database = configs_.Database();
    if (database == nullptr) {
        return ids;
    }
    const auto& list =
        type == ChallengeType::Weekly ? database->weeklyChallenges : database->dailyChallenges;
    for (const auto& entry : list) {
        const ChallengeConfig* config = entry.Get();
        if (config != nullptr && !config->ignoreInGeneration) {
            ids.push_back(config->Id);
        }
    }
    return ids;
}

// Replaces the whole package, so the claims and collected experience held in the old one go with
// it.
std::shared_ptr<ChallengesSaveDataV2> ChallengesFacade::Reset(ChallengeType type, bool autoSave,
                                                              bool forceInit,
                                                              std::int64_t createdUnix) {
    const auto record = GetSaveData();
    auto& slot = type == ChallengeType::Weekly ? record->weeklyChallenges : record->dailyChallenges;
    slot = ChallengesPackageV2::Create(GetNewChallenges(type), PeriodDays(type), createdUnix);
    if (autoSave) {
        saves_.SaveData(record);
    }
    if (forceInit) {
        InitChallenges();
    }
    // Raised whether or not the list was rebuilt. With forceInit false, current_ keeps its old
    // entries until the caller runs InitChallenges, as CheckSaveState does.
    onReset_.Raise();
    return record;
}

std::shared_ptr<ChallengesSaveDataV2> ChallengesFacade::ResetDailyChallenges(bool autoSave,
                                                                             bool forceInit) {
    return Reset(ChallengeType::Daily, autoSave, forceInit, NowUnix());
}

std::shared_ptr<ChallengesSaveDataV2> ChallengesFacade::ResetWeeklyChallenges(bool autoSave,
                                                                              bool forceInit) {
    return Reset(ChallengeType::Weekly, autoSave, forceInit, NowUnix());
}

// A set made in the last second belongs to the boundary ahead: it is dated one second past it,
// so this runs once per boundary and the scene-change check after the boundary keeps it.
void ChallengesFacade::ResetOnFrameBeforeBoundary(ChallengeType type) {
    const engine::TimeSpan left = GetTimeUntilReset(type);
    // Outside the final second there is nothing to do, so most frames end here.
    if (left.TotalSeconds() > 1.0) {
        return;
    }
    // NowUnix is in whole seconds, so the sum is rounded up to the boundary: a clock reading of
    // 1000 with 0.4 seconds left gives 1001.
    const auto boundary =
        static_cast<std::int64_t>(std::ceil(static_cast<double>(NowUnix()) + left.TotalSeconds()));
    const ChallengesPackageV2* package = GetSaveData()->GetPackageByType(type);
    // Stops the following frames from making the set again. With the boundary at 1001 the new set
    // is dated 1002, which is greater, so the next frame returns here. At the next boundary, a day
    // or a week later, 1002 is smaller and a new set is made.
    if (package != nullptr && package->createdTimeUnix > boundary) {
        return;
    }
    Reset(type, true, true, boundary + 1);
}

void ChallengesFacade::Tick() {
    if (disposed_) {
        return;
    }
    ResetOnFrameBeforeBoundary(ChallengeType::Daily);
    ResetOnFrameBeforeBoundary(ChallengeType::Weekly);
    if (batchedTriggers_.empty()) {
        return;
    }
    // The timer moves only while something is batched, so an idle stretch does not use it up. If a
    // local save empties the batch halfway, the time left carries over to the next batch.
    triggerSendTimer_ -= engine::Time::UnscaledDeltaTime();
    if (triggerSendTimer_ <= 0.0F) {
        SaveBatchedTriggers();
        triggerSendTimer_ = TRIGGER_SEND_INTERVAL;
    }
}

void ChallengesFacade::IncreaseTrigger(ChallengeTrigger trigger, int count) {
    if (trigger == ChallengeTrigger::None) {
        return;
    }
    // The sign is dropped, so a removal counts as progress too: 3 followed by -2 adds 5. A
    // trigger's first use starts from 0.
    batchedTriggers_[trigger] += std::abs(count);
}

void ChallengesFacade::SaveBatchedTriggers() {
    if (batchedTriggers_.empty()) {
        return;
    }
    const auto record = GetSaveData();
    for (const auto& [trigger, count] : batchedTriggers_) {
        record->IncreaseTrigger(trigger, count);
    }
    // Emptied before the save, because saving may raise OnLocalSave and lead back here; the nested
    // call then finds nothing and the counts are not added twice.
    batchedTriggers_.clear();
    saves_.SaveData(record);
    // Raised after the counts are in the record, so listeners that ask for progress see the new
    // values.
    onTriggerIncrease_.Raise();
}

// The level of the first weapon in the inventory, or 0 when there is none.
int ChallengesFacade::ToolLevel() {
    const auto inventory = saves_.LoadData<InventorySaveData>();
    return inventory->weapons.empty() ? 0 : inventory->weapons.front().level;
}

void ChallengesFacade::InitChallenges() {
    // Cleared before the database check, so without a database the list is empty rather than
    // stale.
    current_.clear();
    const auto record = GetSaveData();
    const auto database = configs_.Database();
    if (database == nullptr) {
        return;
    }
    const int toolLevel = ToolLevel();
    // The id is taken by value because it may be swapped below and is finally moved into the new
    // entry.
    const auto add = [&](std::string id, ChallengeType type) {
        const ChallengeConfig* config = database->FindChallengeConfig(id, type);
        if (config == nullptr) {
            engine::log::Warning("Challenge " + id + " of the " + EnumText(type) +
                                 " set has no definition; left out");
            return;
        }
        // At tool level 11 the daily tool challenge is swapped for its replacement; at 12 it
        // stays. The record keeps the stored id, so the choice is made afresh at each rebuild.
        if (type == ChallengeType::Daily && id == kToolChallengeId &&
            toolLevel < TOOL_LEVEL_CHALLENGE) {
            id = kToolChallengeReplacementId;
        }
        // Tested after the swap, so it applies to the id that would really be listed.
        if (id == kWithdrawnChallengeId) {
            return;
        }
        // Only warns; the challenge is still added.
        if ((type == ChallengeType::Weekly ? config->weeklyRequirement : config->dailyRequirement) <
            0) {
            engine::log::Warning("Challenge " + id + " has a negative requirement; it counts 0");
        }
        current_.emplace_back(std::move(id), type, configs_, *this);
    };
    if (const ChallengesPackageV2* daily = record->GetPackageByType(ChallengeType::Daily)) {
        for (const std::string& id : daily->currentChallenges) {
            add(id, ChallengeType::Daily);
        }
    }
    if (const ChallengesPackageV2* weekly = record->GetPackageByType(ChallengeType::Weekly)) {
        for (const std::string& id : weekly->currentChallenges) {
            add(id, ChallengeType::Weekly);
        }
    }
}

// A trigger the record does not know counts 0. Counts still in the batch are not included.
int ChallengesFacade::GetTriggerCount(ChallengeTrigger trigger, ChallengeType type) {
    const GameTrigger* found = GetSaveData()->FindTrigger(trigger, type);
    return found != nullptr ? found->count : 0;
}

int ChallengesFacade::GetClaimableRewards(ChallengeType type) {
    const auto& balance = configs_.RemoteGameConfig().challengesBalance;
    const bool weekly = type == ChallengeType::Weekly;
    const int slots = weekly ? balance.weeklyRewardCount : balance.dailyRewardCount;
    const int perSlot = weekly ? balance.weeklyRewardExperienceRequirement
                               : balance.dailyRewardExperienceRequirement;
    const ChallengesPackageV2* package = GetSaveData()->GetPackageByType(type);
    if (slots < 1 || package == nullptr) {
        return 0;
    }
    int claimable = 0;
    for (int i = 0; i < slots; ++i) {
        // Slot i needs perSlot * (i + 1) experience. With 100 per slot, 3 slots and 250 collected,
        // slots 0 and 1 qualify and slot 2 needs 300; if slot 0 is already claimed, the result is
        // 1.
        if (!package->IsRewardClaimed(i) && package->collectedExperience >= perSlot * (i + 1)) {
            ++claimable;
        }
    }
    return claimable;
}

int ChallengesFacade::GetClaimableChallengesAndRewards(ChallengeType type) {
    // An empty list gives 0 without looking at the reward slots.
    if (current_.empty()) {
        return 0;
    }
    int claimable = 0;
    for (const Challenge& challenge : current_) {
        if (challenge.Type() != type) {
            continue;
        }
        const ChallengeConfig* config = challenge.GetConfig();
        // A challenge that needs expeditions is not counted until that feature is unlocked, even
        // if it is complete.
        const bool shown = config != nullptr && (!config->requiresExpeditions ||
                                                 unlocks_.IsUnlocked(FeatureTypeId::Expeditions));
        if (shown && challenge.IsComplete() && !challenge.IsClaimed()) {
            ++claimable;
        }
    }
    return claimable + GetClaimableRewards(type);
}

// The total covers reward slots as well as challenges; GetAllClaimableRewards covers the slots
// alone.
int ChallengesFacade::GetAllClaimableChallenges() {
    return GetClaimableChallengesAndRewards(ChallengeType::Daily) +
           GetClaimableChallengesAndRewards(ChallengeType::Weekly);
}

int ChallengesFacade::GetAllClaimableRewards() {
    return GetClaimableRewards(ChallengeType::Daily) + GetClaimableRewards(ChallengeType::Weekly);
}

ChallengeClaimResult ChallengesFacade::ClaimChallenge(const Challenge& challenge) {
    const auto record = GetSaveData();
    ChallengesPackageV2* package = record->GetPackageByType(challenge.Type());
    // Checked first, so a claimed challenge reports AlreadyClaimed even when its definition has
    // since disappeared.
    if (package != nullptr && package->ChallengeIsClaimed(challenge.ChallengeId())) {
        return {ClaimResult::AlreadyClaimed, 0};
    }
    const ChallengeConfig* config = challenge.GetConfig();
    if (config == nullptr || package == nullptr) {
        return {ClaimResult::NoChallengeFound, 0};
    }
    if (!challenge.IsComplete()) {
        return {ClaimResult::NotComplete, 0};
    }
    package->claimedChallenges.push_back(challenge.ChallengeId());
    const int experience = config->GetReward(challenge.Type());
    package->AddExperience(experience);
    // Saved before the event and the analytics call, so listeners find the claim and its
    // experience already in the record.
    saves_.SaveData(record);
    onClaimed_.Raise(challenge, experience);
    analytics_.SendChallengeCompleted(config->challengeName, EnumText(challenge.Type()),
                                      experience);
    return {ClaimResult::Success, experience};
}

void ChallengesFacade::Dispose() {
    if (disposed_) {
        return;
    }
    // The last counts are flushed while the save service is still in use; only then are the
    // subscriptions dropped. A second call does nothing.
    SaveBatchedTriggers();
    sceneChangeStarted_.Reset();
    localSave_.Reset();
    disposed_ = true;
}

}  // namespace game
