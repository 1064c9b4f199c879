#pragma once

#include <memory>
#include <vector>

namespace game {

class ISandwichOfferSaveService;
class ISandwichOfferTimeService;
class ISandwichOfferTypeService;
class StoreProductConfig;
enum class OfferTypeId : int;

// The sandwich offer: its window, its current kind and the ladder of a kind's steps, bought
// strictly in order. Purchases are read from the store at every call.
class ISandwichOfferFacade {
public:
    using Step = std::shared_ptr<const StoreProductConfig>;

    virtual ~ISandwichOfferFacade() = default;
    virtual ISandwichOfferTimeService& Time() = 0;
    virtual ISandwichOfferSaveService& Saves() = 0;
    virtual ISandwichOfferTypeService& Type() = 0;

    // The current step: the first while it is unbought, the last once the last is bought,
    // else the first unbought one; null for a kind without steps.
    virtual Step GetLastNotPurchasedReward(OfferTypeId kind) = 0;
    // Its place in the ladder; -1 for a kind without steps.
    virtual int GetLastNotPurchasedRewardIndex(OfferTypeId kind) = 0;
    virtual int GetPurchasedProductsAmount(OfferTypeId kind) = 0;
    virtual bool IsFirstRewardPurchased(OfferTypeId kind) = 0;
    virtual bool IsLastRewardPurchased(OfferTypeId kind) = 0;
    // Unbought and current.
    virtual bool CanBePurchased(OfferTypeId kind, const Step& step) = 0;
    virtual std::vector<Step> GetStoreProducts(OfferTypeId kind) = 0;
    // Unbought and beyond the current step.
    virtual bool ShouldHaveLock(OfferTypeId kind, const Step& step) = 0;
    virtual bool IsCurrentReward(OfferTypeId kind, const Step& step) = 0;
    virtual bool IsSingleRewardLeft(OfferTypeId kind) = 0;
    // Some sandwich kind has a limited-offer run recorded.
    virtual bool IsOfferStarted() = 0;
    virtual std::vector<Step> GetNotPurchasedStoreProducts(OfferTypeId kind) = 0;

    // Shortcuts through the time and type services.
    virtual bool IsOfferActive() = 0;
    virtual double GetOfferSecondsLeft() = 0;
    virtual OfferTypeId CurrentOfferTypeId() = 0;
};

}  // namespace game
