#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "shop/sandwich/ISandwichOfferServices.h"

namespace game {

class IStoreFacade;
class IOfferServices;

// A change of kind starts a fresh ladder: the sandwich kinds' runs go, every sandwich step's
// count goes back to 0 (each reset saves the shop record, the new sandwich fields with it) and
// the ladder's scroll from the bottom plays again.
class SandwichOfferResetService final : public ISandwichOfferResetService,
                                        public engine::IDisposable {
public:
    using Deps = engine::Deps<ISandwichOfferTypeService, ISandwichOfferSaveService, IOfferServices,
                              IStoreFacade>;
    using Contracts = engine::Contracts<ISandwichOfferResetService, engine::IDisposable>;

    SandwichOfferResetService(ISandwichOfferTypeService& types, ISandwichOfferSaveService& saves,
                              IOfferServices& offerServices, IStoreFacade& storeFacade);

    void Dispose() override { typeChanged_.Reset(); }
    void ResetLadder();

private:
    ISandwichOfferSaveService& saves_;
    IOfferServices& offers_;
    IStoreFacade& store_;
    engine::ScopedSubscription typeChanged_;
};

}  // namespace game
