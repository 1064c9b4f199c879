#pragma once

#include <memory>

namespace game {

class IOffer;
enum class OfferTypeId : int;

class IOffersFactory {
public:
    virtual ~IOffersFactory() = default;
    // A new offer object for kinds 1 to 46; throws "Add <b>{kind}</b> to OffersFactory" for any
    // other.
    virtual std::unique_ptr<IOffer> CreateOffer(OfferTypeId type) = 0;
};

}  // namespace game
