#pragma once

#include <memory>
#include <vector>

#include "engine/di/Declarations.h"
#include "shop/offers/IOffer.h"
#include "shop/offers/dialogs/resources/OfferedResourcePack.h"

namespace game {

class IConfigsService;
class IHarvestToolUpgrade;
class IInventory;
class IOfferInfoService;
class IOffersTimeService;
class IStoreFacade;
class ITimeService;
class StoreProductConfig;
class UIManagerProvider;

// Kind 10: one pack of the player's choice a day, from harvest tool level 5 while purchases of
// the day are left.
class DailyResources1xOffer final : public IOffer {
public:
    static constexpr int REQUIRED_TOOL_LEVEL_TO_SHOW_OFFER = 5;

    using Deps = engine::Deps<IOfferInfoService, UIManagerProvider, IInventory, IConfigsService,
                              IHarvestToolUpgrade, IStoreFacade>;
    DailyResources1xOffer(IOfferInfoService& offerInfo, UIManagerProvider& uiManagerProvider,
                          IInventory& inventory, IConfigsService& configsService,
                          IHarvestToolUpgrade& harvestToolUpgrade, IStoreFacade& storeFacade)
        : info_(offerInfo),
          ui_(uiManagerProvider),
          inventory_(inventory),
          configs_(configsService),
          tool_(harvestToolUpgrade),
          store_(storeFacade) {}

    OfferTypeId OfferType() const override;
    void ShowOffer() override;
    bool CanBeDisplayed() override;

    // The day's allowance less today's purchases; negative when more were made.
    int RemainingPurchases();
    // The product's resource packs the player can gather now, in configured order.
    std::vector<OfferedResourcePack> GatherableRewards(const StoreProductConfig& product);

private:
    IOfferInfoService& info_;
    UIManagerProvider& ui_;
    IInventory& inventory_;
    IConfigsService& configs_;
    IHarvestToolUpgrade& tool_;
    IStoreFacade& store_;
    std::shared_ptr<const StoreProductConfig> productConfig_;
};

// Kind 11: three packs picked together, offered online while a gatherable resource of the
// product runs below 500, until bought or its run ends.
class DailyResources3xOffer final : public IOffer {
public:
    static constexpr int LOW_RESOURCE_AMOUNT = 500;

    using Deps = engine::Deps<IConfigsService, ITimeService, IOfferInfoService, IOffersTimeService,
                              IInventory, UIManagerProvider, IStoreFacade>;
    DailyResources3xOffer(IConfigsService& configsService, ITimeService& timeService,
                          IOfferInfoService& offerInfo, IOffersTimeService& offersTime,
                          IInventory& inventory, UIManagerProvider& uiManagerProvider,
                          IStoreFacade& storeFacade)
        : configs_(configsService),
          clock_(timeService),
          info_(offerInfo),
          time_(offersTime),
          inventory_(inventory),
          ui_(uiManagerProvider),
          store_(storeFacade) {}

    OfferTypeId OfferType() const override;
    void ShowOffer() override;
    bool CanBeDisplayed() override;

private:
    bool AnyGatherableResourceLow(const StoreProductConfig& product);

    IConfigsService& configs_;
    ITimeService& clock_;
    IOfferInfoService& info_;
    IOffersTimeService& time_;
    IInventory& inventory_;
    UIManagerProvider& ui_;
    IStoreFacade& store_;
};

}  // namespace game
