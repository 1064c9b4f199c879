#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "persistence/backend/GameKitServices.h"
#include "shop/store/IStorePlatformPurchaseService.h"
#include "shop/store/StoreFacade.h"
#include "support/CountingStateMachine.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/RecordingRewards.h"
#include "support/StockInventory.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::store_test {

// Billing and the backend's check, as the test scripts them: every purchase ends with
// `status`, or waits for `answer` when the test holds one.
class FakePlatform final : public IStorePlatformPurchaseService {
public:
    engine::Task<gamekit::Response<>> RefreshAccount() override;
    engine::Task<PlatformPurchaseResult> Purchase(std::string identifier,
                                                  std::string payload) override;
    void Acknowledge(const ValidatedPurchase& purchase) override {
        acknowledged.push_back(purchase.transactionId);
    }
    engine::Task<std::vector<ValidatedPurchase>> ValidatedOpenPurchases() override;
    std::optional<engine::BillingPrice> Price(const std::string& identifier) const override;

    bool refreshFails = false;
    PlatformPurchaseStatus status = PlatformPurchaseStatus::Validated;
    std::optional<engine::TaskCompletionSource<PlatformPurchaseResult>> answer;
    std::vector<std::string> asked;
    std::vector<std::string> acknowledged;
    std::vector<ValidatedPurchase> open;
    std::map<std::string, engine::BillingPrice> prices;
};

class NoLogin final : public gamekit::IAuthService {
public:
    engine::Task<gamekit::Response<gamekit::SessionPtr>> Restore(std::string,
                                                                 gamekit::SignInPrompt) override;
    engine::Task<gamekit::Response<>> LogoutAsync(gamekit::SessionPtr) override;
    engine::Task<gamekit::Response<gamekit::SessionPtr>> LoginAsync() override;
    int logins = 0;
};

// The nests for a store that has no piggy bank to sell in these tests.
class NoNests final : public IZombieNestsCoreFacade {
public:
    IZombieNestsGlobalProgressService& GlobalProgress() override { throw Missing(); }
    IZombieNestsSaveService& Saves() override { throw Missing(); }
    IZombieNestsCalculator& Calculator() override { throw Missing(); }
    IZombieNestsLevels& Levels() override { throw Missing(); }
    IZombieNestsPiggyBankService& PiggyBank() override { throw Missing(); }
    IZombieNestsGasMasksService& GasMasks() override { throw Missing(); }
    IZombieNestsAnalyticsService& Analytics() override { throw Missing(); }
    void StartZombieNest(int, bool, int) override {}
    void FinishZombieNest() override {}
    void ContinueZombieNest() override {}
    void FailZombieNest() override {}

private:
    static std::logic_error Missing() { return std::logic_error("no nests in this test"); }
};

// A product record the test adds to the shipped ones: its address and its JSON.
using ExtraProduct = std::pair<std::string, std::string>;

// The shipped data with the test's products added to the store's list.
class ProductData : public config_test::DataCopy {
public:
    explicit ProductData(const std::vector<ExtraProduct>& extra);
};

// The store's own services over the shipped products (and the test's extra ones), with the
// game around it faked. The clock knows the server time unless the test says otherwise.
class StoreRig {
public:
    explicit StoreRig(const std::vector<ExtraProduct>& extra = {});
    ~StoreRig();

    // Purchases through the facade and lets the flow run; the results heard, in order.
    std::vector<PurchaseResult> Buy(StoreProductTypeId product, int times = 1);
    void Drain() { engine::TaskScheduler::Current().RunContinuations(); }
    // The store's start-up, then the first scene after the boot.
    void Initialize();
    ShopSaveData& Shop();
    int Gems() { return inventory.Amount("currency_gems"); }

    ProductData data;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::FakeTimeService time;
    test_support::StockInventory inventory;
    test_support::RecordingRewards rewards;
    NoNests nests;
    FakePlatform platform;
    UIManagerProvider uiManagerProvider;
    test_support::CountingStateMachine stateMachine;
    NoLogin auth;
    test_support::FakeLocalization localization;
    test_support::FakeSceneService scenes;
    engine::DiContainer container;
    StoreFacade& store;
    std::vector<StoreProductTypeId> purchased;

private:
    StoreFacade& Compose();
};

}  // namespace game::store_test
