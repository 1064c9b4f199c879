/*
 * Declares the class that owns the offer objects and ties them to the configs, the factory and the
 * three offer services. Showing and checking go through the IOfferFacade side, while widgets that
 * read counts and times use the IOfferServices side; both work on the same service instances.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "shop/offers/IOffer.h"
#include "shop/offers/IOfferServices.h"

namespace game {

class IConfigsService;
class IOfferInfoService;
class IOfferSaveService;
class IOffersFactory;
class IOffersTimeService;
class StoreProductConfig;

// The one entry point of the offers: display checks, showings and the three offer services.
class OfferFacade final : public IOfferFacade,
                          public IOfferServices,
                          public IAsyncInitializable,
                          public engine::IDisposable {
public:
    using Deps = engine::Deps<IConfigsService, IOffersFactory, IOfferSaveService, IOfferInfoService,
                              IOffersTimeService>;
    using Contracts =
        engine::Contracts<IOfferFacade, IOfferServices, IAsyncInitializable, engine::IDisposable>;

    OfferFacade(IConfigsService& configsService, IOffersFactory& offersFactory,
                IOfferSaveService& offerSaveService, IOfferInfoService& offerInfoService,
                IOffersTimeService& offersTimeService);
    ~OfferFacade() override;

    // Once: one offer object per configured kind, the first record's when two name a kind.
    engine::Task<void> InitializeAsync() override;
    void Dispose() override;

    // Asks CanBeDisplayed itself, so callers need no check first; they are not told when the offer
    // was refused.
    void ShowOffer(OfferTypeId type) override;
    bool CanBeDisplayed(OfferTypeId type) override;
    // Stays true after the run's time is up; GetActiveLimitedOffers gives the ones still running.
    bool IsLimitedOfferStarted(OfferTypeId type) override;
    std::vector<OfferTypeId> GetActiveLimitedOffers() override;
    // Changes memory only, so the caller must save afterwards to make the removal last.
    void RemoveLimitedOffer(OfferTypeId type) override;

    // This and the next two forward to the info service. The first two look at the offer's first
    // product only, the last at all its products.
    std::string GetOfferIdentifier(OfferTypeId type);
    std::shared_ptr<const StoreProductConfig> GetStoreProductConfig(OfferTypeId type);
    std::vector<std::shared_ptr<const StoreProductConfig>> GetStoreProductsConfig(OfferTypeId type);

    IOffersTimeService& Time() override { return time_; }
    IOfferSaveService& Saves() override { return saves_; }
    IOfferInfoService& Info() override { return info_; }
    // The kinds served, for checks of the shipped content.
    std::size_t OfferCount() const { return offers_.size(); }

private:
    // The five services are borrowed and must outlive the facade.
    IConfigsService& configs_;
    IOffersFactory& factory_;
    IOfferSaveService& saves_;
    IOfferInfoService& info_;
    IOffersTimeService& time_;
    // Owns the offers. InitializeAsync fills it once, and a kind missing here cannot be displayed.
    std::map<OfferTypeId, std::unique_ptr<IOffer>> offers_;
    bool initialized_ = false;
};

}  // namespace game
