#pragma once

#include "engine/di/Declarations.h"
#include "shop/store/IStoreExtensionService.h"

namespace game {

class ITimeService;

// Scales a price text in the way it is written: "€4,99" twice is "€9,98". The amount is the
// one run of digits in the text; its last separator followed by one or two digits is the
// decimal one, the others group thousands.
class StoreExtensionService final : public IStoreExtensionService {
public:
    using Deps = engine::Deps<ITimeService>;
    using Contracts = engine::Contracts<IStoreExtensionService>;

    explicit StoreExtensionService(ITimeService& time) : time_(time) {}

    bool TryGetProductPrice(const std::optional<engine::BillingPrice>& price, double multiplier,
                            std::string& priceText) override;
    // Empty when either input is empty or the text holds no single amount.
    static std::string CreateFakeDiscountPrice(const std::string& priceText,
                                               const std::string& isoCurrency, double multiplier);

private:
    ITimeService& time_;
};

}  // namespace game
