/*
 * Plays the store facade and all the services it hands out as one object, so state set through one
 * service is seen by the others. A purchase request is only appended to a list. To complete it,
 * the test adds the product to the owned set and then raises the purchased event, in that order if
 * listeners check ownership. Prices, configurations and remaining times have empty, null or zero
 * answers.
 */
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"

namespace test_support {

// A store whose purchases the test raises: requests are only kept, owned products are the
// test's set, the store has no prices, its resets are the test's to raise and no reset time
// is running.
class FakeStore : public game::IStoreFacade,
                  public game::IStorePurchaseService,
                  public game::IStoreSaveService,
                  public game::IStoreInfoService,
                  public game::IStoreResetService,
                  public game::IStoreTimeService {
public:
    // Returns this same object, as the other accessors do, so the references stay valid for as
    // long as the store lives.
    game::IStoreResetService& Reset() override { return *this; }
    game::IStorePurchaseService& Purchaser() override { return *this; }
    game::IStoreSaveService& Saves() override { return *this; }
    game::IStoreTimeService& Time() override { return *this; }
    game::IStoreInfoService& Info() override { return *this; }
    // The result callback is dropped and never called, so code that waits for it does not
    // continue. Repeated requests for one product are each kept, in order.
    void Purchase(game::StoreProductTypeId product, ResultCallback) override {
        requested.push_back(product);
    }
    bool IsPurchased(game::StoreProductTypeId product) override { return owned.contains(product); }
    bool IsPurchasePending() const override { return false; }
    std::string GetProductPrice(game::StoreProductTypeId, float) override { return {}; }
    engine::Event<game::StoreProductTypeId>& OnPurchased() override { return purchased; }

    // Reads the same set as IsPurchased, so the two services cannot disagree.
    bool IsProductPurchased(game::StoreProductTypeId product) override {
        return owned.contains(product);
    }
    // Ownership stands in for the count here: resetting removes the product from the set, and one
    // that is not owned is left alone without error.
    void ResetPurchaseCount(game::StoreProductTypeId product) override { owned.erase(product); }
    // Null even for an owned product, so ownership has to be read from the queries above.
    const game::ShopPurchaseInfo* LoadPurchaseInfo(game::StoreProductTypeId) override {
        return nullptr;
    }
    std::shared_ptr<const game::StoreProductConfig> GetStoreProductConfigByIdentifier(
        const std::string&) override {
        return nullptr;
    }

    void Initialize() override {}
    engine::Event<>& OnDailyReset() override { return dailyReset; }
    engine::Event<>& OnWeeklyReset() override { return weeklyReset; }

    engine::TimeSpan GetDailyResetTimeLeft() override { return {}; }
    engine::TimeSpan GetWeeklyResetTimeLeft() override { return {}; }
    std::int32_t GetRemainingTimeForPurchase(const std::string&, int) override { return 0; }
    std::string GetRemainingTimeString(const std::string&, int, engine::Color) override {
        return {};
    }
    bool PurchaseTimeIsNotReset(const std::string&, int) override { return false; }

    engine::Event<game::StoreProductTypeId> purchased;
    engine::Event<> dailyReset;
    engine::Event<> weeklyReset;
    std::vector<game::StoreProductTypeId> requested;
    std::set<game::StoreProductTypeId> owned;
};

}  // namespace test_support
