/*
 * Declares the service that tells the time left of limited offers. It only reads: runs are started
 * and removed through IOfferSaveService, while the save data service is used directly to go
 * through all the records.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "shop/offers/IOffersTimeService.h"

namespace game {

class IConfigsService;
class IOfferInfoService;
class IOfferSaveService;
class ISaveDataService;
class ITimeService;

class OffersTimeService final : public IOffersTimeService {
public:
    using Deps = engine::Deps<ITimeService, IConfigsService, IOfferSaveService, ISaveDataService,
                              IOfferInfoService>;
    using Contracts = engine::Contracts<IOffersTimeService>;

    // Parameters follow the order of the Deps list. The members below are declared in that order
    // too, so they are initialized as the list reads.
    OffersTimeService(ITimeService& timeService, IConfigsService& configsService,
                      IOfferSaveService& offerSaveService, ISaveDataService& saveDataService,
                      IOfferInfoService& offerInfoService)
        : time_(timeService),
          configs_(configsService),
          offerSaves_(offerSaveService),
          saves_(saveDataService),
          info_(offerInfoService) {}

    engine::TimeSpan GetTimeLeft(OfferTypeId type) override;
    bool IsTimeDepleted(OfferTypeId type) override;
    std::vector<std::shared_ptr<const OfferConfig>> GetActiveLimitedOffers() override;

private:
    // None of these services is owned; they must live longer than this object.
    ITimeService& time_;
    IConfigsService& configs_;
    IOfferSaveService& offerSaves_;
    ISaveDataService& saves_;
    IOfferInfoService& info_;
};

}  // namespace game
