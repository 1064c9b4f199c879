#pragma once

#include <string>
#include <vector>

#include "economy/merchant/MerchantGeneratedOffer.h"

namespace game {

class EquipmentConfig;

// Turns a configured candidate into a concrete offer.
class IMerchantOfferFactory {
public:
    virtual ~IMerchantOfferFactory() = default;
    // A new draw. Equipment is picked apart from `alreadyOffered` (this renewal's picks so far),
    // which the pick joins; with nothing left to pick the offer sells nothing.
    virtual MerchantGeneratedOffer Create(const MerchantOffer& offer,
                                          std::vector<const EquipmentConfig*>& alreadyOffered) = 0;
    // A saved offer rebuilt from its key: a resource key or an equipment configuration id; an
    // unknown key sells nothing.
    virtual MerchantGeneratedOffer Create(const MerchantOffer& offer, const std::string& key) = 0;
};

}  // namespace game
