#pragma once

namespace game {

// The sandwich offer's window: whether it runs and how long it has left.
class ISandwichOfferFacade {
public:
    virtual ~ISandwichOfferFacade() = default;
    virtual bool IsOfferActive() = 0;
    virtual double GetOfferSecondsLeft() = 0;
};

}  // namespace game
