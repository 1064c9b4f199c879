#pragma once

#include "engine/di/Declarations.h"
#include "liveops/race/IShowRaceEventOfferCommand.h"

namespace game {

class IOfferFacade;
class IStoreFacade;

// Both race packs buyable again and the offer's run forgotten before it is shown, so each
// podium finish offers them anew with a full limited time.
class ShowRaceEventOfferCommand final : public IShowRaceEventOfferCommand {
public:
    using Deps = engine::Deps<IStoreFacade, IOfferFacade>;
    using Contracts = engine::Contracts<IShowRaceEventOfferCommand>;

    ShowRaceEventOfferCommand(IStoreFacade& store, IOfferFacade& offers)
        : store_(store), offers_(offers) {}
    void Execute() override;

private:
    IStoreFacade& store_;
    IOfferFacade& offers_;
};

}  // namespace game
