#pragma once

#include <optional>
#include <string>

#include "engine/billing/IBillingPlatform.h"

namespace game {

// The store's own price text, also scaled for a struck-through price.
class IStoreExtensionService {
public:
    virtual ~IStoreExtensionService() = default;
    // False offline, without price data, or when the text cannot be scaled.
    virtual bool TryGetProductPrice(const std::optional<engine::BillingPrice>& price,
                                    double multiplier, std::string& priceText) = 0;
};

}  // namespace game
