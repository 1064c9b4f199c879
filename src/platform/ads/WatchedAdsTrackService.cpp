/*
 * Counts watched ads per identifier in the game save, works out when a count starts again, and
 * runs the SDK's ad shows. Counting and showing are separate paths: a rewarded ad is counted when
 * the rewarded service announces the reward, not when ShowRewarded finishes. Resets have no timer;
 * they happen inside GetRemainingAds and GetTimeLeftToResetAd, so these queries can write the
 * save. InitializeAsync must run before the rewarded service can use this one.
 */
#include "platform/ads/WatchedAdsTrackService.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "economy/rewarded/IRewardedService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "foundation/utils/DebugToolsBuild.h"
#include "persistence/records/GameSaveDataV2.h"
#include "platform/sdk/IVantrelFacade.h"

namespace game {

namespace {

constexpr int kNeverResets = -1;
constexpr std::int64_t kResetGraceSeconds = 60;

bool NeverResets(const std::vector<int>& resetTimes) {
    return std::find(resetTimes.begin(), resetTimes.end(), kNeverResets) != resetTimes.end();
}

// Returns the first match and skips entries without an identifier. The pointer goes into the
// vector, so it must not be used after an entry is added.
WatchedAdsData* FindEntry(GameSaveDataV2& save, const std::string& identifier) {
    for (WatchedAdsData& entry : save.watchedAdsData) {
        if (entry.identifier && *entry.identifier == identifier) {
            return &entry;
        }
    }
    return nullptr;
}

// Runs the finish of one show once, whichever of the ad's close and a failed call comes first.
template <typename... Args>
std::function<void(Args...)> Once(std::function<void(Args...)> finish) {
    // The flag is shared because std::function is copied: the copy given to the SDK and the one
    // kept by the caller must see the same state.
    auto done = std::make_shared<bool>(false);
    return [done, finish = std::move(finish)](Args... args) {
        // The flag is set before the finish runs, so a call made from inside it does nothing.
        if (!*done) {
            *done = true;
            finish(args...);
        }
    };
}

}  // namespace

WatchedAdsTrackService::WatchedAdsTrackService(IRewardedService& rewardedService,
                                               ISaveDataService& saveDataService,
                                               ITimeService& timeService, IVantrelFacade& vantrel)
    : rewardedService_(rewardedService),
      saveDataService_(saveDataService),
      timeService_(timeService),
      vantrel_(vantrel) {
    rewardedGive_ = rewardedService_.OnRewardedGive().Subscribe(
        [this](const std::string& identifier) { RewardedAdWatched(identifier); });
    subscribed_ = true;
}

WatchedAdsTrackService::~WatchedAdsTrackService() = default;

void WatchedAdsTrackService::Dispose() {
    // The handler holds this, so it is removed here; the flag makes a second call harmless.
    if (subscribed_) {
        rewardedService_.OnRewardedGive().Unsubscribe(rewardedGive_);
        subscribed_ = false;
    }
}

// The two services need each other: the rewarded service gets this one once both exist.
engine::Task<void> WatchedAdsTrackService::InitializeAsync() {
    if (!initialized_) {
        rewardedService_.InjectWatchAdServiceLate(*this);
        initialized_ = true;
    }
    return engine::CompletedTask();
}

void WatchedAdsTrackService::RewardedAdWatched(const std::string& identifier) {
    const std::int64_t now = timeService_.Now().ToUnixSeconds();
    const auto save = saveDataService_.LoadData<GameSaveDataV2>();
    if (WatchedAdsData* entry = FindEntry(*save, identifier)) {
        ++entry->watchedAds;
        entry->lastWatchedTime = now;
    } else {
        // A first watch starts the entry at 1.
        save->watchedAdsData.push_back({identifier, 1, now});
    }
    ++save->totalWatchedAds;
    // Saved before the event is raised, so listeners that load the record find the new count.
    saveDataService_.SaveData(save);
    adWatched_.Raise(identifier);
}

// Keeps hours 0 to 23 and the never-resets mark, in their given order: {8, 25, -1} gives {8, -1}.
std::vector<int> WatchedAdsTrackService::ValidHours(const std::vector<int>& resetTimes) {
    std::vector<int> valid;
    bool invalid = false;
    for (const int hour : resetTimes) {
        if (hour == kNeverResets || (hour >= 0 && hour <= 23)) {
            valid.push_back(hour);
        } else {
            invalid = true;
        }
    }
    // Reset times are queried again and again, so each faulty list is remembered and logged once.
    if (invalid && std::find(reportedHours_.begin(), reportedHours_.end(), resetTimes) ==
                       reportedHours_.end()) {
        reportedHours_.push_back(resetTimes);
        std::string listed;
        for (const int hour : resetTimes) {
            listed += (listed.empty() ? "" : ", ") + std::to_string(hour);
        }
        engine::log::Warning("WatchedAdsTrackService: reset hours outside 0-23 are ignored in [" +
                             listed + "]");
    }
    return valid;
}

engine::DateTime WatchedAdsTrackService::GetNextAdResetTime(std::int64_t lastClickTime,
                                                            const std::vector<int>& resetTimes) {
    const std::vector<int> hours = ValidHours(resetTimes);
    if (NeverResets(hours)) {
        // Always an hour ahead of the present, so the limit never falls due. One such mark
        // outweighs all other hours in the list.
        return timeService_.Now() + engine::TimeSpan::FromHours(1);
    }
    const engine::DateTime last = engine::DateTime::FromUnixSeconds(lastClickTime);
    const int hour = last.Hour();
    // The first later hour in list order is taken, so the list has to ascend to give the nearest
    // one. With {0, 8, 16}, a watch at 09:30 resets at 16:00 that day.
    int next = 0;
    for (const int candidate : hours) {
        if (candidate > hour) {
            next = candidate;
            break;
        }
    }
    engine::DateTime reset = last.Date() + engine::TimeSpan::FromHours(next);
    // True only when no later hour was found and next is still 0. A watch at 17:00 with {0, 8, 16}
    // then resets at midnight of the following day, as does an empty list.
    if (hour >= next) {
        reset = reset + engine::TimeSpan::FromDays(1);
    }
    return reset;
}

bool WatchedAdsTrackService::CanAdLimitBeReset(std::int64_t lastClickTime,
                                               const std::vector<int>& resetTimes) {
    return timeService_.Now().Ticks() >= GetNextAdResetTime(lastClickTime, resetTimes).Ticks();
}

void WatchedAdsTrackService::ResetEntry(WatchedAdsData& entry) {
    entry.watchedAds = 0;
    // The stamp must move too, or the old one would stay due and each query would reset again. A
    // reset at 16:00:00 stamps 16:01:00, and the next reset is counted from there.
    entry.lastWatchedTime = timeService_.Now().ToUnixSeconds() + kResetGraceSeconds;
}

int WatchedAdsTrackService::GetRemainingAds(const RewardAdData& adData) {
    // An ad without a limit always has one left, and the save is not read.
    if (adData.adLimit == -1) {
        return 1;
    }
    const auto save = saveDataService_.LoadData<GameSaveDataV2>();
    WatchedAdsData* entry = FindEntry(*save, adData.identifier);
    if (entry == nullptr) {
        return adData.adLimit;
    }
    if (CanAdLimitBeReset(entry->lastWatchedTime, adData.resetIntervals)) {
        ResetEntry(*entry);
        saveDataService_.SaveData(save);
    }
    // The count is not held to the limit when ads are watched, so the result can be below zero:
    // limit 3 with 4 watched gives -1.
    return adData.adLimit - entry->watchedAds;
}

engine::TimeSpan WatchedAdsTrackService::GetTimeLeftToResetAd(const std::string& identifier,
                                                              const std::vector<int>& resetHours) {
    const auto save = saveDataService_.LoadData<GameSaveDataV2>();
    engine::TimeSpan left = engine::TimeSpan::Zero();
    for (WatchedAdsData& entry : save->watchedAdsData) {
        if (!entry.identifier || *entry.identifier != identifier) {
            continue;
        }
        // Taken before a reset, so the call that resets returns the expired time and not the time
        // to the next reset.
        left = GetNextAdResetTime(entry.lastWatchedTime, resetHours) - timeService_.Now();
        if (CanAdLimitBeReset(entry.lastWatchedTime, resetHours)) {
            ResetEntry(entry);
            saveDataService_.SaveData(save);
            timeReset_.Raise();
            adWatched_.Raise(identifier);
            // Leaves the loop at once, since a listener may have changed the entries being walked.
            return left;
        }
    }
    return left;
}

// Adds up current counts, so a reset lowers the sum; totalWatchedAds is not lowered by resets.
int WatchedAdsTrackService::GetTotalTripleDamageWatchedAds() {
    const auto save = saveDataService_.LoadData<GameSaveDataV2>();
    int total = 0;
    for (const WatchedAdsData& entry : save->watchedAdsData) {
        if (entry.identifier && *entry.identifier == kTripleDamageIdentifier) {
            total += entry.watchedAds;
        }
    }
    return total;
}

int WatchedAdsTrackService::GetTotalWatchedAds() {
    return saveDataService_.LoadData<GameSaveDataV2>()->totalWatchedAds;
}

void WatchedAdsTrackService::ResetWatchedAds(const std::vector<std::string>& identifiers) {
    const auto save = saveDataService_.LoadData<GameSaveDataV2>();
    for (const std::string& identifier : identifiers) {
        if (WatchedAdsData* entry = FindEntry(*save, identifier)) {
            // Only the count is cleared. The time stamp stays, so the next reset time does not
            // move.
            entry->watchedAds = 0;
        }
    }
    saveDataService_.SaveData(save);
}

void WatchedAdsTrackService::ResetWatchedAds(const std::string& limitKey) {
    ResetWatchedAds(std::vector<std::string>{limitKey});
}

// A failed call still finishes the show, so no caller waits for ever; it is logged, not
// thrown into the game.
void WatchedAdsTrackService::ShowInterstitial(const std::string& placement) {
    showingAd_ = true;
    // The callback holds this, so the service has to live until the SDK ends the show.
    const std::function<void()> finished = Once<>(std::function<void()>([this] {
        // Loaded when the show ends, so changes made to the save during the ad are kept.
        const auto save = saveDataService_.LoadData<GameSaveDataV2>();
        ++save->totalWatchedInterstitials;
        saveDataService_.SaveData(save);
        interstitialWatched_.Raise();
        // Cleared last, so the ad still counts as showing while listeners run.
        showingAd_ = false;
    }));
    try {
        vantrel_.ShowInterstitial(placement, finished);
    } catch (const std::exception& error) {
        finished();
        engine::log::Error("WatchedAdsTrackService: the interstitial \"" + placement +
                           "\" failed: " + error.what());
    }
}

void WatchedAdsTrackService::ShowRewarded(const std::string& placement,
                                          std::function<void(bool)> done) {
    // Forced rewards skip the SDK: the caller gets its reward before this returns, and showingAd_
    // is not touched.
    if (DebugDialog::ForceRewards()) {
        if (done) {
            done(true);
        }
        return;
    }
    showingAd_ = true;
    const std::function<void(bool)> finished =
        Once<bool>(std::function<void(bool)>([this, done = std::move(done)](bool rewarded) {
            if (done) {
                done(rewarded);
            }
            showingAd_ = false;
        }));
    try {
        vantrel_.ShowRewarded(placement, finished);
    } catch (const std::exception& error) {
        // The caller hears that no reward was earned, unless the SDK had already finished the show
        // before it threw.
        finished(false);
        engine::log::Error("WatchedAdsTrackService: the rewarded ad \"" + placement +
                           "\" failed: " + error.what());
    }
}

}  // namespace game
