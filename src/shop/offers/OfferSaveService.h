/*
 * Declares the service that stores, finds and removes the runs of limited offers. It holds no
 * offer state itself: each call goes to the save data service afresh, with the info service
 * supplying the key.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "shop/offers/IOfferSaveService.h"

namespace game {

class IConfigsService;
class ISaveDataService;
class ITimeService;
class IOfferInfoService;

class OfferSaveService final : public IOfferSaveService {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService, IOfferInfoService, ITimeService>;
    using Contracts = engine::Contracts<IOfferSaveService>;

    // The parameters come in the order of the Deps list above; change the two together.
    OfferSaveService(ISaveDataService& saveDataService, IConfigsService& configsService,
                     IOfferInfoService& offerProvider, ITimeService& timeService)
        : saves_(saveDataService),
          configs_(configsService),
          info_(offerProvider),
          time_(timeService) {}

    const ShopLimitedOfferInfo* LoadLimitedOffer(OfferTypeId type) override;
    void AddLimitedOffer(OfferTypeId type) override;
    void RemoveLimitedOffer(OfferTypeId type) override;
    bool IsLimitedOfferStarted(OfferTypeId type) override;

private:
    // The configured hours, or the remote override's when above 0.
    int DurationHours(int configured, const std::string& identifier);

    // Plain references that are not owned, so the four services must outlive this object.
    ISaveDataService& saves_;
    IConfigsService& configs_;
    IOfferInfoService& info_;
    ITimeService& time_;
};

}  // namespace game
