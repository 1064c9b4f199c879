#pragma once

#include <optional>
#include <string>

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/ISoftPurchaseService.h"
#include "persistence/records/ShopRequests.h"

namespace game {

class IInventory;
class IPremiumFacade;
class ISaveDataService;
class ITimeService;
class IWatchedAdsTrackService;

// Charges free claims, rewarded ads, coins, gems and keys from the inventory. A free claim
// reports before it raises OnPurchase, a paid charge raises it before it reports.
class SoftPurchaseService final : public ISoftPurchaseService {
public:
    using Deps = engine::Deps<IInventory, IPremiumFacade, ITimeService, ISaveDataService,
                              IWatchedAdsTrackService>;
    using Contracts = engine::Contracts<ISoftPurchaseService>;

    SoftPurchaseService(IInventory& inventory, IPremiumFacade& premiumFacade,
                        ITimeService& timeService, ISaveDataService& saveDataService,
                        IWatchedAdsTrackService& watchedAdsTrackService);

    engine::Event<const ShopPurchase&>& OnPurchase() override { return onPurchase_; }
    void TryPurchase(const ShopPurchase* purchase, const std::string& purchaseGuid,
                     ResultCallback onPurchase) override;
    void RecordPurchase(const std::string& guid, int count, bool singlePurchase) override;
    void GainSoftCurrency(int amount, const std::string& source) override;
    void GainHardCurrency(int amount, const std::string& source) override;

private:
    void WatchAd(const std::string& placement, const ResultCallback& onPurchase);
    void Charge(const ShopPurchase& purchase, const std::string& purchaseGuid,
                const ResultCallback& onPurchase);
    void Gain(const char* key, int amount, const std::string& source);
    // Raised with the request current when the charge ended.
    void RaisePurchased();

    IInventory& inventory_;
    IPremiumFacade& premiumFacade_;
    ITimeService& timeService_;
    ISaveDataService& saveDataService_;
    IWatchedAdsTrackService& watchedAdsTrackService_;
    // Replaced by every request, never cleared.
    std::optional<ShopPurchase> purchase_;
    engine::Event<const ShopPurchase&> onPurchase_;
};

}  // namespace game
