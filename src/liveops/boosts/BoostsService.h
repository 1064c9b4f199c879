#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "foundation/contracts/liveops/IBoostsService.h"

namespace game {

class BoostSaveData;
class IAnalyticsService;
class ICinematicState;
class IConfigsService;
class IOfferFacade;
class ISaveDataService;
class ISceneService;
class IStoreFacade;
class ITimeService;
class IWatchedAdsTrackService;

// The harvest tool's triple-damage boost, kept in the progress record's `damageBoost`: a timed
// boost counted down in real time while play runs, or the permanent one the store sells. The
// running state crosses scene changes only through the record.
class BoostsService final : public IBoostsService,
                            public engine::ITickable,
                            public engine::IDisposable {
public:
    static constexpr const char* BOOST_NAME_HUB = "hub";
    static constexpr const char* BOOST_NAME_EXPEDITION = "expedition";
    static constexpr const char* kTripleDamageAd = "triple_damage_reward";
    static constexpr int kDefaultBoostSeconds = 180;

    using Deps = engine::Deps<ISaveDataService, ICinematicState, ITimeService, IConfigsService,
                              IWatchedAdsTrackService, IAnalyticsService, IOfferFacade,
                              IStoreFacade, ISceneService>;
    using Contracts = engine::Contracts<IBoostsService, engine::ITickable, engine::IDisposable>;

    BoostsService(ISaveDataService& saveDataService, ICinematicState& cinematics,
                  ITimeService& timeService, IConfigsService& configsService,
                  IWatchedAdsTrackService& watchedAds, IAnalyticsService& analytics,
                  IOfferFacade& offerFacade, IStoreFacade& storeFacade,
                  ISceneService& sceneService);

    std::optional<bool> DamageBoostEnabled() override;
    std::optional<BoostCountdown> DamageBoostCountdown() override;
    // -1 or below runs the configured boost length.
    void EnableTripleDamage(float secondsLeft, const std::string& boostName) override;
    engine::Event<>& OnDamageBoostChange() override { return damageBoostChange_; }
    void Tick() override;
    void Dispose() override;

private:
    BoostSaveData& Record();
    bool PermanentBoostOwned();
    int BoostSeconds();
    void SetRunning(bool running);
    void EndBoost();
    void OnPurchased(StoreProductTypeId product);
    void OnSceneChangeFinished();
    void OnAdWatched(const std::string& identifier);
    // The offer after a place's free boost: shown once per place, when a boost of that place
    // ends after its free use was taken.
    void TryDisplayingTripleOffer(bool refuseCheck, const std::string& placeName);

    ISaveDataService& saveDataService_;
    ICinematicState& cinematics_;
    ITimeService& timeService_;
    IConfigsService& configsService_;
    IWatchedAdsTrackService& watchedAds_;
    IAnalyticsService& analytics_;
    IOfferFacade& offerFacade_;
    bool running_ = false;
    engine::Event<> damageBoostChange_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
