#pragma once

namespace game {

enum class OfferTypeId : int;

// The shop's offers as other features open them.
class IOfferFacade {
public:
    virtual ~IOfferFacade() = default;
    // Shows the offer of that type when it can be displayed.
    virtual void ShowOffer(OfferTypeId type) = 0;
    // The limited offer of that type has been started for the player.
    virtual bool IsLimitedOfferStarted(OfferTypeId type) = 0;
};

}  // namespace game
