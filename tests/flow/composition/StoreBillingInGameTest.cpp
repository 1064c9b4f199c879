#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/billing/IBillingPlatform.h"
#include "engine/storage/StoredSettings.h"
#include "persistence/backend/IRpcHandler.h"
#include "persistence/backend/ISessionHandler.h"
#include "shop/store/StorePlatformPurchaseService.h"
#include "tests/flow/composition/ServerBackedSession.h"

namespace game::store_billing_test {

// No store product has this identifier, so the store's own start-up grant leaves it open.
constexpr const char* kPlatformOnly = "com.dunmarrow.game.platform_only";

// The platform half of a cash purchase in the running game: the device's store, the signed-in
// account and the local backend's receipt check, from the game's own bindings.
class StoreBillingInGame : public session_test::ServerBackedSession {
protected:
    StoreBillingInGame() : ServerBackedSession("store-billing") {}

    StorePlatformPurchaseService& Service() {
        service = std::make_unique<StorePlatformPurchaseService>(
            Project<gamekit::ISessionHandler>(), Project<gamekit::IRpcHandler>(),
            Project<engine::IBillingPlatform>(), Project<engine::IStoredSettings>());
        return *service;
    }
    template <typename T>
    T Await(const engine::Task<T>& task) {
        EXPECT_TRUE(session->RunUntil([&] { return task.IsDone(); }, 600, 1.0F / 60.0F));
        return task.Result();
    }
    void Restart() {
        service.reset();
        Stop();
        Boot();
        RunToHub();
    }
    std::string AccountId() { return Project<gamekit::ISessionHandler>().Account()->user.id; }

    std::unique_ptr<StorePlatformPurchaseService> service;
};

TEST_F(StoreBillingInGame, APurchaseIsValidatedForThePlayersAccountAndAtTheNextStartUntilClosed) {
    Boot();
    StoreHubPlayer();
    RunToHub();
    ASSERT_FALSE(Await(Service().RefreshAccount()).Failed());
    const PlatformPurchaseResult bought = Await(Service().Purchase(kPlatformOnly, "bank:2"));
    ASSERT_EQ(bought.status, PlatformPurchaseStatus::Validated) << bought.error;
    const std::string transaction = bought.purchase.transactionId;
    EXPECT_EQ(backendRoutes->Service().ValidatedPurchaseOwner(transaction), AccountId());

    // Quit before the grant was saved: the next start validates it again, once.
    Restart();
    const std::vector<ValidatedPurchase> open = Await(Service().ValidatedOpenPurchases());
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].transactionId, transaction);
    EXPECT_EQ(open[0].payload, "bank:2");
    service->Acknowledge(open[0]);

    Restart();
    EXPECT_TRUE(Await(Service().ValidatedOpenPurchases()).empty());
}

}  // namespace game::store_billing_test
