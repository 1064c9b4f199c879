/*
 * Declares the service through which a reward or a skip is bought with gems or tickets or earned
 * by watching an ad. Four collaborators arrive as constructor references, while the watched-ads
 * tracker comes afterwards through InjectWatchAdServiceLate, so the service exists for a time
 * without one. Code that wants to hear of rewards being given subscribes to the event behind
 * OnRewardedGive.
 */
#pragma once

#include <string>

#include "economy/rewarded/IRewardedService.h"
#include "engine/di/Declarations.h"

namespace game {

class IConfigsService;
class IInventory;
class IPremiumFacade;
class IVantrelWrapper;

// The one project-wide payer of rewards and skips. It keeps no state but the tracker handed
// over later and the subscribers of OnRewardedGive.
class RewardedSkipService final : public IRewardedService {
public:
    using Deps = engine::Deps<IInventory, IConfigsService, IPremiumFacade, IVantrelWrapper>;
    using Contracts = engine::Contracts<IRewardedService>;

    // The references are stored, not owned, so the four collaborators must outlive the service.
    RewardedSkipService(IInventory& inventory, IConfigsService& configsService,
                        IPremiumFacade& premiumFacade, IVantrelWrapper& sdk)
        : inventory_(inventory),
          configsService_(configsService),
          premiumFacade_(premiumFacade),
          sdk_(sdk) {}

    RewardedResult TryGetRewardForGems(std::string_view analyticKey, int gemsAmount,
                                       std::string_view source, Reward reward) override;
    RewardedResult TryGetRewardForSkippingWithTickets(std::string_view analyticKey,
                                                      int ticketsAmount, std::string_view source,
                                                      Reward reward) override;
    RewardedResult TryGetRewardForWatchingAd(const std::string& rewardedAdKey, Reward reward,
                                             const RewardAdData& adData) override;
    RewardedResult TrySkipForWatchingAd(const std::string& rewardedAdKey, Reward reward,
                                        const RewardAdData& adData) override;
    bool RewardedAdAvailable(const std::string& adKey) override;
    int GetGemsCostForSkip(int skipSecondsAmount) override;
    int GetResourceAmountForSpecificGemCost(const ResourceBaseConfig& resourceConfig,
                                            int cost) override;
    // Only the address is kept, so the tracker must live as long as the service uses it. A second
    // call replaces the earlier tracker.
    void InjectWatchAdServiceLate(IWatchedAdsTrackService& tracker) override {
        tracker_ = &tracker;
    }
    // Hands out the member itself, not a copy, so a subscription made through it is held by this
    // service.
    engine::Event<const std::string&>& OnRewardedGive() override { return rewardedGive_; }

private:
    // Spends the amount of the resource when the stock covers it.
    bool TrySpend(std::string_view key, int amount, std::string_view source);
    RewardedResult WatchAd(bool free, const std::string& rewardedAdKey, Reward reward,
                           const RewardAdData& adData);

    IInventory& inventory_;
    IConfigsService& configsService_;
    IPremiumFacade& premiumFacade_;
    IVantrelWrapper& sdk_;
    // Null until InjectWatchAdServiceLate has run, so a use of it has to come after that call or
    // test the pointer first.
    IWatchedAdsTrackService* tracker_ = nullptr;
    engine::Event<const std::string&> rewardedGive_;
};

}  // namespace game
