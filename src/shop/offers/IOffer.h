#pragma once

namespace game {

enum class OfferTypeId : int;

// One offer kind: whether it may be presented now, and its presentation.
class IOffer {
public:
    virtual ~IOffer() = default;
    virtual OfferTypeId OfferType() const = 0;
    // Starts the presentation and returns at once.
    virtual void ShowOffer() = 0;
    virtual bool CanBeDisplayed() = 0;
};

}  // namespace game
