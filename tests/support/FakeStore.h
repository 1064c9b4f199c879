#pragma once

#include "engine/core/Event.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"

namespace test_support {

// A store whose purchases the test raises.
class FakeStore : public game::IStoreFacade, public game::IStorePurchaseService {
public:
    game::IStorePurchaseService& Purchaser() override { return *this; }
    bool IsPurchasePending() const override { return false; }
    engine::Event<game::StoreProductTypeId>& OnPurchased() override { return purchased; }
    engine::Event<game::StoreProductTypeId> purchased;
};

}  // namespace test_support
