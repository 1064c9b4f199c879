/*
 * Buys a gem pack through the store facade of a running session and checks that the gem balance,
 * the shop record, the billing platform's open purchases and the uploaded record agree. The
 * helpers share the fixture's session and local server, so StartInTheHub comes before the rest,
 * and a restart shows what was really stored. One test follows a purchase that succeeds; the other
 * fails the backend's RPC route and lets the next run settle the purchase.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/billing/LocalBillingPlatform.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "persistence/cloud/CloudSaveService.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "server/ServerScript.h"
#include "server/backend/GameBackendRoutes.h"
#include "tests/flow/composition/ServerBackedSession.h"

namespace game::store_in_game_test {

constexpr const char* kGems = "com.dunmarrow.game.gems_1";

// Gem packs bought in the camp of the real game: billing, the local backend's receipt check,
// the grant, the shop record and its upload, across restarts from one save folder.
class StoreInGame : public session_test::ServerBackedSession {
protected:
    StoreInGame() : ServerBackedSession("store-in-game") {}

    void StartInTheHub() {
        Boot();
        StoreHubPlayer();
        RunToHub();
    }
    void Restart() {
        Stop();
        Boot();
        RunToHub();
    }
    // The result arrives through a callback, so frames are stepped until it is heard, at most 600
    // of them or ten seconds of game time. With no answer the expectation fails and NetworkError
    // is returned in its place.
    PurchaseResult BuyGems() {
        std::optional<PurchaseResult> heard;
        Project<IStoreFacade>().Purchase(StoreProductTypeId::Gems_01,
                                         [&heard](PurchaseResult result) { heard = result; });
        EXPECT_TRUE(session->RunUntil([&] { return heard.has_value(); }, 600, 1.0F / 60.0F));
        return heard.value_or(PurchaseResult::NetworkError);
    }
    int Gems() { return Project<IInventory>().GetResource("currency_gems")->Amount(); }
    // Null as long as the shop save has no entry for the pack. The save data is asked anew on each
    // call, so the answer belongs to the current run.
    const ShopPurchaseInfo* Record() {
        return Project<ISaveDataService>().LoadData<ShopSaveData>()->FindPurchase(kGems);
    }
    // Reads the record through the cloud service, not from the local save data. The cast relies on
    // the type asked for being ShopSaveData's own.
    std::shared_ptr<ShopSaveData> Uploaded() {
        const engine::Task<std::shared_ptr<SaveData>> read =
            Project<ICloudSaveService>().DownloadRecord(ShopSaveData::Type(),
                                                        CloudSaveService::COLLECTION);
        EXPECT_TRUE(session->RunUntil([&] { return read.IsDone(); }, 600, 1.0F / 60.0F));
        return std::static_pointer_cast<ShopSaveData>(read.Result());
    }
};

TEST_F(StoreInGame, GemsBoughtInTheCampAreGrantedSavedUploadedAndKeptAfterAReboot) {
    StartInTheHub();
    const int before = Gems();
    std::string source;
    const engine::ScopedSubscription added(
        Project<IInventory>().OnResourceAddedWithSource(),
        [&source](Resource&, int, std::string_view from) { source = std::string(from); });

    ASSERT_EQ(BuyGems(), PurchaseResult::Success);
    EXPECT_EQ(Gems(), before + 160);
    EXPECT_EQ(source, "shop_cash:com.dunmarrow.game.gems_1");
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->purchaseCount, 1);
    EXPECT_TRUE(session->Host().Billing().OpenPurchases().empty());
    // The condition is never true, so this simply runs 30 frames, half a second, before the
    // uploaded copy is read.
    session->RunUntil([] { return false; }, 30, 1.0F / 60.0F);
    const std::shared_ptr<ShopSaveData> cloud = Uploaded();
    ASSERT_NE(cloud, nullptr);
    EXPECT_NE(cloud->FindPurchase(kGems), nullptr);

    Restart();
    EXPECT_EQ(Gems(), before + 160);
    EXPECT_TRUE(Project<IStoreFacade>().IsPurchased(StoreProductTypeId::Gems_01));
}

// The backend cannot be asked: the paid purchase stays open and the next run, with the
// backend back, grants it once.
TEST_F(StoreInGame, APurchaseLeftUnacknowledgedIsGrantedOnceByTheNextRun) {
    StartInTheHub();
    const int before = Gems();
    // The fault stays on the route until ClearAll. That has to come before the restart, because
    // the next run needs the route to check the receipt.
    server.Script().SetFault(localserver::GameBackendRoutes::kRpcRoute,
                             localserver::RouteFault::Status(500));
    EXPECT_EQ(BuyGems(), PurchaseResult::PurchaseError);
    EXPECT_FALSE(Project<IStoreFacade>().IsPurchasePending());
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(Record(), nullptr);
    ASSERT_EQ(session->Host().Billing().OpenPurchases().size(), 1U);

    server.Script().ClearAll();
    Restart();
    // The backend checks the receipt again once the camp is loaded.
    ASSERT_TRUE(session->RunUntil([this] { return Record() != nullptr; }, 600, 1.0F / 60.0F));
    EXPECT_EQ(Gems(), before + 160);
    EXPECT_TRUE(session->Host().Billing().OpenPurchases().empty());

    // A second grant would show here as before + 320.
    Restart();
    session->RunUntil([] { return false; }, 60, 1.0F / 60.0F);
    EXPECT_EQ(Gems(), before + 160);
}

}  // namespace game::store_in_game_test
