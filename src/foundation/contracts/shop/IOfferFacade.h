#pragma once

#include <vector>

namespace game {

enum class OfferTypeId : int;

// The shop's offers as other features open them.
class IOfferFacade {
public:
    virtual ~IOfferFacade() = default;
    // Shows the offer of that type when it can be displayed.
    virtual void ShowOffer(OfferTypeId type) = 0;
    // Whether an offer of that type may be shown now; none may until offers are configured.
    virtual bool CanBeDisplayed(OfferTypeId type) {
        (void)type;
        return false;
    }
    // Whether the limited offer of that type was already started for this player; none is
    // until the offers keep their saves.
    virtual bool IsLimitedOfferStarted(OfferTypeId type) {
        (void)type;
        return false;
    }
    // The kinds of the limited offers whose time is running, in the order they were first
    // shown; none until the offers keep their saves.
    virtual std::vector<OfferTypeId> GetActiveLimitedOffers() { return {}; }
    // Forgets the limited offer's saved run, so its next showing starts a fresh time.
    virtual void RemoveLimitedOffer(OfferTypeId type) { (void)type; }
};

}  // namespace game
