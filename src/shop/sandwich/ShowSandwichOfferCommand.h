#pragma once

#include "engine/di/Declarations.h"
#include "shop/sandwich/ISandwichOfferServices.h"

namespace game {

class IOfferFacade;
class ISandwichOfferFacade;

// Shows the current sandwich kind through the offer facade, whose own check decides; nothing
// while no kind is current.
class ShowSandwichOfferCommand final : public IShowSandwichOfferCommand {
public:
    using Deps = engine::Deps<IOfferFacade, ISandwichOfferFacade>;
    using Contracts = engine::Contracts<IShowSandwichOfferCommand>;

    ShowSandwichOfferCommand(IOfferFacade& offerFacade, ISandwichOfferFacade& sandwichOfferFacade)
        : offers_(offerFacade), sandwich_(sandwichOfferFacade) {}

    void Execute() override;

private:
    IOfferFacade& offers_;
    ISandwichOfferFacade& sandwich_;
};

}  // namespace game
