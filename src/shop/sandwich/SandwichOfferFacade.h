/*
 * Declares the facade that joins the sandwich offer's services to its ladder queries. The
 * constructor only stores references, and InitializeAsync is what sets the time service going. No
 * ladder state is kept here, so two calls in a row can differ if a purchase lands between them.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/ISandwichOfferServices.h"

namespace game {

class IOfferServices;
class IStoreFacade;

// The sandwich offer's entry: its services and the ladder queries, each reading the store's
// purchases at the call.
class SandwichOfferFacade final : public ISandwichOfferFacade, public IAsyncInitializable {
public:
    using Deps = engine::Deps<IStoreFacade, IOfferServices, ISandwichOfferTimeService,
                              ISandwichOfferSaveService, ISandwichOfferTypeService,
                              ISandwichOfferResetService>;
    using Contracts = engine::Contracts<ISandwichOfferFacade, IAsyncInitializable>;

    // The references are not owned, so the store, the offers and the four sandwich services must
    // outlive the facade.
    SandwichOfferFacade(IStoreFacade& storeFacade, IOfferServices& offerServices,
                        ISandwichOfferTimeService& time, ISandwichOfferSaveService& saves,
                        ISandwichOfferTypeService& type, ISandwichOfferResetService& reset)
        : store_(storeFacade),
          offers_(offerServices),
          time_(time),
          saves_(saves),
          type_(type),
          reset_(reset) {}

    // Starts the window loop and returns at once.
    engine::Task<void> InitializeAsync() override;

    ISandwichOfferTimeService& Time() override { return time_; }
    ISandwichOfferSaveService& Saves() override { return saves_; }
    ISandwichOfferTypeService& Type() override { return type_; }
    // Not part of ISandwichOfferFacade, so it is reached only through the concrete type.
    ISandwichOfferResetService& Reset() { return reset_; }

    Step GetLastNotPurchasedReward(OfferTypeId kind) override;
    // The index refers to the list GetStoreProducts returns, with null entries already removed.
    int GetLastNotPurchasedRewardIndex(OfferTypeId kind) override;
    int GetPurchasedProductsAmount(OfferTypeId kind) override;
    bool IsFirstRewardPurchased(OfferTypeId kind) override;
    bool IsLastRewardPurchased(OfferTypeId kind) override;
    bool CanBePurchased(OfferTypeId kind, const Step& step) override;
    std::vector<Step> GetStoreProducts(OfferTypeId kind) override;
    // Not the opposite of CanBePurchased: a bought step is neither locked nor purchasable.
    bool ShouldHaveLock(OfferTypeId kind, const Step& step) override;
    bool IsCurrentReward(OfferTypeId kind, const Step& step) override;
    bool IsSingleRewardLeft(OfferTypeId kind) override;
    bool IsOfferStarted() override;
    std::vector<Step> GetNotPurchasedStoreProducts(OfferTypeId kind) override;

    bool IsOfferActive() override;
    double GetOfferSecondsLeft() override;
    OfferTypeId CurrentOfferTypeId() override;

private:
    // The one place that asks the store about a step, shared by the ladder queries.
    bool IsBought(const Step& step);

    IStoreFacade& store_;
    IOfferServices& offers_;
    ISandwichOfferTimeService& time_;
    ISandwichOfferSaveService& saves_;
    ISandwichOfferTypeService& type_;
    // No query uses it; requiring it in the constructor means a reset service exists whenever the
    // facade does.
    ISandwichOfferResetService& reset_;
};

}  // namespace game
