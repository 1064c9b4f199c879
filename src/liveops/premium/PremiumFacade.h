/*
 * Declares the facade through which the game asks about and changes premium state, with the banner
 * query also offered through its own smaller contract. The container starts it through
 * InitializeAsync and ends it through Dispose, while purchases reach it by a subscription made in
 * the constructor. The shop record holds the lasting state; the facade keeps just references, two
 * events and that subscription.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

class IConfigsService;
class IPremiumSaveService;
class ISaveDataService;
class IStoreFacade;
class ITimeService;
class IVantrelWrapper;
class UIManagerProvider;

// The one writer of the premium state. The purchaser raises its event after a product's grant,
// so the record already holds the new state when this facade passes the purchase on.
class PremiumFacade final : public IPremiumFacade,
                            public IBannerState,
                            public IAsyncInitializable,
                            public engine::IDisposable {
public:
    using Deps =
        engine::Deps<ISaveDataService, IPremiumSaveService, IVantrelWrapper, IStoreFacade,
                     ITimeService, IPremiumTimeService, UIManagerProvider, IConfigsService>;
    using Contracts =
        engine::Contracts<IPremiumFacade, IBannerState, IAsyncInitializable, engine::IDisposable>;

    // The store facade is used only here, to subscribe to its purchaser, and is not kept.
    PremiumFacade(ISaveDataService& saveDataService, IPremiumSaveService& premiumSaveService,
                  IVantrelWrapper& sdk, IStoreFacade& storeFacade, ITimeService& timeService,
                  IPremiumTimeService& time, UIManagerProvider& uiManagerProvider,
                  IConfigsService& configsService);

    bool IsVipActive() override;
    bool IsNoAdsActive() override;
    IPremiumTimeService& Time() override { return time_; }
    bool IsBannerEnabled() const override;
    // Pushes the current answer of IsBannerEnabled to the SDK; call it after a change to either
    // side of that answer.
    void RefreshBanner() override;
    engine::Event<>& OnNoAdsPurchased() override { return noAdsPurchased_; }
    engine::Event<>& OnVipPurchased() override { return vipPurchased_; }
    // Seconds are added to the VIP window, not set as its length.
    void AddVipTime(int seconds) override;
    void SetNoAds() override;
    bool CanSkipTimeForFree() override;
    bool CanGetRewardForFree() override;

    engine::Task<void> InitializeAsync() override;
    void Dispose() override;

private:
    void OnPurchased(StoreProductTypeId product);
    bool NoAdsSaved() const;

    // The services are borrowed and must outlive the facade.
    ISaveDataService& saveDataService_;
    IPremiumSaveService& premiumSaveService_;
    IVantrelWrapper& sdk_;
    ITimeService& timeService_;
    IPremiumTimeService& time_;
    UIManagerProvider& uiManagerProvider_;
    IConfigsService& configsService_;
    engine::Event<> noAdsPurchased_;
    engine::Event<> vipPurchased_;
    // Keep this last: members are built in declaration order and destroyed in reverse, so the
    // callback can't exist before the events it raises, and it is dropped before them.
    engine::ScopedSubscription purchased_;
};

}  // namespace game
