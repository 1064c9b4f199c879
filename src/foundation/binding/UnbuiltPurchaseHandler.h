#pragma once

#include <stdexcept>
#include <string>

#include "foundation/contracts/shop/IStorePurchaseHandler.h"

namespace game::pending {

// The grant handler of a product whose feature is not built yet: it refuses, so the store
// records nothing and the buyer hears of the failure.
class UnbuiltPurchaseHandler : public IStorePurchaseHandler {
public:
    void HandlePurchase(const StoreProductConfig&) override {
        throw std::logic_error(std::string(name_) + " is not built yet: nothing is granted");
    }

protected:
    explicit UnbuiltPurchaseHandler(const char* name) : name_(name) {}

private:
    const char* name_;
};

}  // namespace game::pending
