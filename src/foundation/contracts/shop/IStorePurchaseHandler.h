#pragma once

namespace game {

class StoreProductConfig;

// Gives the player what one product holds. Throws when it cannot: then nothing is recorded.
class IStorePurchaseHandler {
public:
    virtual ~IStorePurchaseHandler() = default;
    virtual void HandlePurchase(const StoreProductConfig& config) = 0;
};

}  // namespace game
