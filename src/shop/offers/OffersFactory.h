#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Instantiator.h"
#include "shop/offers/IOffersFactory.h"

namespace game {

// Makes the offer objects in the offers' container, so they receive its services.
class OffersFactory final : public IOffersFactory {
public:
    using Deps = engine::Deps<engine::IInstantiator>;
    using Contracts = engine::Contracts<IOffersFactory>;

    explicit OffersFactory(engine::IInstantiator& instantiator) : instantiator_(instantiator) {}

    std::unique_ptr<IOffer> CreateOffer(OfferTypeId type) override;

private:
    engine::IInstantiator& instantiator_;
};

}  // namespace game
