#pragma once

namespace game {

struct ShopLimitedOfferInfo;
enum class OfferTypeId : int;

// The runs of limited offers, kept in the shop record under the offer's identifier.
class IOfferSaveService {
public:
    virtual ~IOfferSaveService() = default;
    // The record in the shared shop record; null when the offer never started.
    virtual const ShopLimitedOfferInfo* LoadLimitedOffer(OfferTypeId type) = 0;
    // Starts a run and saves; a recorded run keeps its end.
    virtual void AddLimitedOffer(OfferTypeId type) = 0;
    // Drops the run in memory only: the caller's next save writes it.
    virtual void RemoveLimitedOffer(OfferTypeId type) = 0;
    // Recorded, whether or not its time has run out.
    virtual bool IsLimitedOfferStarted(OfferTypeId type) = 0;
};

}  // namespace game
