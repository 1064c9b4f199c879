#pragma once

#include <string>

namespace game {

class StoreProductConfig;

// Gives the player what one product holds. Throws when it cannot: then nothing is recorded.
class IStorePurchaseHandler {
public:
    virtual ~IStorePurchaseHandler() = default;
    virtual void HandlePurchase(const StoreProductConfig& config) = 0;
    // What a cash request for the product carries, read as it is made; billing hands it back
    // with the validated purchase, at a later start too.
    virtual std::string RequestPayload() { return {}; }
    // The grant with what the request carried (empty when it carried nothing).
    virtual void HandlePurchase(const StoreProductConfig& config, const std::string& payload) {
        (void)payload;
        HandlePurchase(config);
    }
};

}  // namespace game
