#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "tests/support/FakeStore.h"
#include "tests/ui/UiFixture.h"

namespace game {
class InfoText;
}  // namespace game

namespace game::offers_ui_test {

// A store that names each price by product and multiplier ("61 x2.00") and keeps the result
// callback of each purchase for the test to answer.
class PricedStore final : public test_support::FakeStore {
public:
    ~PricedStore() override;
    void Purchase(StoreProductTypeId product, ResultCallback onResult) override;
    std::string GetProductPrice(StoreProductTypeId product, float multiplier) override;
    // Answers the last purchase.
    void Answer(PurchaseResult result);

    std::vector<ResultCallback> callbacks;
};

// A product of the given payment, discount and value.
std::shared_ptr<const StoreProductConfig> Product(StoreProductTypeId type, PaymentTypeId payment,
                                                  bool discounted, float discount,
                                                  float value = 0.0F);

// A UI scene with the store, the informational dialog's one message and a coroutine runner.
class OfferUiFixture : public testing::UiFixture {
protected:
    OfferUiFixture();
    ~OfferUiFixture() override;

    // The shown message, empty when none shows.
    std::string Message() const;
    float MessageLifetime() const;
    void HideMessage();

    PricedStore store;
    std::unique_ptr<engine::DiContainer> scope;
    InfoText* message = nullptr;
};

}  // namespace game::offers_ui_test
