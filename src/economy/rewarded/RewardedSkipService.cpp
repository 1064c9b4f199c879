/*
 * Runs a reward once it is paid for and converts between gems, time and resources. Gem and ticket
 * payments go through TrySpend and are settled before the call returns. Advertisements go through
 * WatchAd, where the reward may run later from the tracker's callback, so Success there means the
 * request was accepted, not that the reward was given.
 */
#include "economy/rewarded/RewardedSkipService.h"

#include <cmath>
#include <limits>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/Resource.h"

namespace game {

namespace {

constexpr int kSecondsPerMinute = 60;
// The context of a ticket skip's event: the story mode, no message.
constexpr const char* kTicketSkipContext = R"({"gameMode":"Story","message":""})";

// Calling an empty std::function throws, so the test is what lets callers pass no reward.
void Run(const IRewardedService::Reward& reward) {
    if (reward) {
        reward();
    }
}

}  // namespace

bool RewardedSkipService::TrySpend(std::string_view key, int amount, std::string_view source) {
    // Refused first because a negative amount would pass the balance test below: a balance of 0 is
    // at least -5.
    if (amount < 0) {
        engine::log::Error("RewardedSkipService: a payment of " + std::to_string(amount) + " " +
                           std::string(key) + " is refused");
        return false;
    }
    Resource* resource = inventory_.GetResource(std::string(key));
    return resource != nullptr && resource->Amount() >= amount &&
           resource->TrySpend(amount, source);
}

RewardedResult RewardedSkipService::TryGetRewardForGems(std::string_view /*analyticKey*/,
                                                        int gemsAmount, std::string_view source,
                                                        Reward reward) {
    if (!TrySpend(Constants::HARD_CURRENCY_KEY, gemsAmount, source)) {
        return RewardedResult::CanNotAfford;
    }
    Run(reward);
    return RewardedResult::Success;
}

RewardedResult RewardedSkipService::TryGetRewardForSkippingWithTickets(std::string_view analyticKey,
                                                                       int ticketsAmount,
                                                                       std::string_view source,
                                                                       Reward reward) {
    if (!TrySpend(Constants::SPEED_UP_TICKET, ticketsAmount, source)) {
        return RewardedResult::CanNotAfford;
    }
    // Sent once the tickets are spent and before the reward runs, so it does not depend on what
    // the callback does.
    sdk_.SendEvent(std::string(analyticKey), kTicketSkipContext);
    Run(reward);
    return RewardedResult::Success;
}

RewardedResult RewardedSkipService::TryGetRewardForWatchingAd(const std::string& rewardedAdKey,
                                                              Reward reward,
                                                              const RewardAdData& adData) {
    // This and TrySkipForWatchingAd differ only in the premium permission asked for, rewards here
    // and time skips there; forced debug rewards make both free.
    return WatchAd(DebugDialog::ForceRewards() || premiumFacade_.CanGetRewardForFree(),
                   rewardedAdKey, std::move(reward), adData);
}

RewardedResult RewardedSkipService::TrySkipForWatchingAd(const std::string& rewardedAdKey,
                                                         Reward reward,
                                                         const RewardAdData& adData) {
    return WatchAd(DebugDialog::ForceRewards() || premiumFacade_.CanSkipTimeForFree(),
                   rewardedAdKey, std::move(reward), adData);
}

// The use is counted when the request is accepted, before the advertisement has ended.
RewardedResult RewardedSkipService::WatchAd(bool free, const std::string& rewardedAdKey,
                                            Reward reward, const RewardAdData& adData) {
    if (free) {
        Run(reward);
    } else if (!sdk_.RewardedAvailable(rewardedAdKey) || tracker_ == nullptr) {
        return RewardedResult::AdNotAvailable;
    } else {
        // The callback owns the reward by move, so it can still run after this method has
        // returned. If the advertisement was not watched, the reward is dropped without a further
        // result to the caller.
        tracker_->ShowRewarded(rewardedAdKey, [reward = std::move(reward)](bool watched) {
            if (watched) {
                Run(reward);
            }
        });
    }
    // Reached on the free path too, where the reward has already run by now.
    rewardedGive_.Raise(adData.identifier);
    return RewardedResult::Success;
}

bool RewardedSkipService::RewardedAdAvailable(const std::string& adKey) {
    return DebugDialog::ForceRewards() || premiumFacade_.IsVipActive() ||
           sdk_.RewardedAvailable(adKey);
}

// With a minute cost of 2, 150 seconds cost 2 * 2 + 1 = 5 gems, 120 seconds cost 4 and 45 seconds
// cost 1: the part minute is 1 gem whatever the minute cost.
int RewardedSkipService::GetGemsCostForSkip(int skipSecondsAmount) {
    if (skipSecondsAmount <= 0) {
        return 0;
    }
    const int minuteCost = configsService_.RemoteGameConfig().oneSkippedMinuteCostInGems;
    const int partMinute = skipSecondsAmount % kSecondsPerMinute > 0 ? 1 : 0;
    return minuteCost * (skipSecondsAmount / kSecondsPerMinute) + partMinute;
}

int RewardedSkipService::GetResourceAmountForSpecificGemCost(
    const ResourceBaseConfig& resourceConfig, int cost) {
    float price = configsService_.RemoteGameConfig().resourcesBalance.getResourceForGemsDefaultCost;
    for (const ResourcePrice& entry : configsService_.GetResourcePrices()) {
        if (entry.resourceKey == resourceConfig.key) {
            // An entry without a positive price leaves the default in force. The search ends at
            // the first matching key either way, so a later duplicate has no effect.
            if (entry.price > 0.0F) {
                price = entry.price;
            }
            break;
        }
    }
    // Written as a negated comparison so that NaN is caught as well; `price <= 0` would let it
    // through.
    if (cost <= 0 || !(price > 0.0F) || !std::isfinite(price)) {
        return 0;
    }
    // The price is in gems per unit: 10 gems at a price of 4 give 2.5, rounded up to 3. A tiny
    // price can push the result beyond int, where the cast would be undefined, hence the cap.
    const double amount = std::ceil(static_cast<double>(cost) / static_cast<double>(price));
    return amount < static_cast<double>(std::numeric_limits<int>::max())
               ? static_cast<int>(amount)
               : std::numeric_limits<int>::max();
}

}  // namespace game
