#pragma once

namespace game {

enum class OfferTypeId : int;

// The sandwich offer's window: whether it runs, how long it has left and which sandwich kind it
// sells.
class ISandwichOfferFacade {
public:
    virtual ~ISandwichOfferFacade() = default;
    virtual bool IsOfferActive() = 0;
    virtual double GetOfferSecondsLeft() = 0;
    // Unknown while no sandwich kind has been chosen.
    virtual OfferTypeId CurrentOfferTypeId() = 0;
};

}  // namespace game
