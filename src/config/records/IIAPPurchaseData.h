#pragma once

#include <string>

#include "config/records/StoreProductConfig.h"

namespace game {

// A store product's configuration as the shop and the offers read it.
class IIAPPurchaseData {
public:
    virtual ~IIAPPurchaseData() = default;
    virtual const std::string& Name() const = 0;
    // The store's identifier: "com.dunmarrow.game." and the item's name.
    virtual const std::string& Identifier() const = 0;
    virtual StoreProductKind ProductType() const = 0;
    // The price shown when the store reports none.
    virtual float DebugPrice() const = 0;
};

}  // namespace game
