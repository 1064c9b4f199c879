#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "config/IConfigsService.h"
#include "engine/storage/WriteBatch.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/OfferFacade.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/support/HarvestRuns.h"

namespace game::store_resets_in_game_test {

constexpr std::int64_t kDay = 86'400;
// The shipped reset grid runs from Monday 2000-01-03 00:00 UTC; this is a Tuesday, 10:00.
constexpr std::int64_t kTuesday = 946'857'600 + 1410 * 7 * kDay + kDay + 10 * 3600;

// The store's resets in the real game: each run starts from the save folder the last one
// left, with the server's clock moved on between runs.
class StoreResetsInGame : public session_test::ServerBackedSession {
protected:
    StoreResetsInGame() : ServerBackedSession("store-resets") {}

    void FirstRun() {
        server.Clock().Set(kTuesday);
        Boot();
        engine::WriteBatch hubPlayer;
        hubPlayer.SetString(GameSaveDataV2::Type().Key(),
                            GameSaveDataV2::Type().Write(harvest_runs::HubHarvester()));
        ASSERT_TRUE(session->Host().Settings().Apply(hubPlayer).Ok());
        RunToHub();
    }
    void RunAt(std::int64_t serverTime) {
        Stop();
        server.Clock().Set(serverTime);
        Boot();
        RunToHub();
    }
    std::shared_ptr<ShopSaveData> Shop() {
        return Project<ISaveDataService>().LoadData<ShopSaveData>();
    }
    bool Viewed(ShopGroupType group) {
        for (const ShopNotificationData& notification : Shop()->shopNotifications) {
            if (notification.shopGroupType == group) {
                return notification.isViewed;
            }
        }
        ADD_FAILURE() << "no notification entry for the group";
        return true;
    }
    // A bought daily deal, a bought weekly pack and both groups seen, saved.
    void BuyAndLook() {
        const std::shared_ptr<ShopSaveData> shop = Shop();
        shop->AddSoftPurchase("daily_material_1", shop->lastDailyShopResetTime, 1, false);
        shop->AddProductPurchase("com.dunmarrow.game.weekly.scrap", shop->lastDailyShopResetTime, 2,
                                 false);
        Project<IShopManager>().SetGroupNotificationViewed(ShopGroupType::EnhancerPacks, true);
        Project<IShopManager>().SetGroupNotificationViewed(ShopGroupType::WeeklyOffers, true);
        ASSERT_EQ(Project<ISaveDataService>().SaveData(shop), SaveOutcome::Written);
    }
};

TEST_F(StoreResetsInGame, ANewSaveGetsBothResetsAndLaterRunsRenewTheDayAndTheWeekOnce) {
    FirstRun();
    const std::shared_ptr<ShopSaveData> first = Shop();
    const std::int64_t started = first->lastDailyShopResetTime;
    EXPECT_GE(started, kTuesday);
    EXPECT_LT(started, kTuesday + 600);
    EXPECT_EQ(first->lastWeeklyShopResetTime, started);
    EXPECT_EQ(first->dailyMaterials.size(), 3U);
    EXPECT_EQ(first->dailyEquipment.size(), 2U);
    EXPECT_FALSE(Viewed(ShopGroupType::EnhancerPacks));
    EXPECT_FALSE(Viewed(ShopGroupType::WeeklyOffers));
    EXPECT_EQ(Project<OfferFacade>().OfferCount(),
              Project<IConfigsService>().GetOfferConfigs().size());
    BuyAndLook();

    // The next day: the daily reset only, the week's time and packs as the first run saved them.
    RunAt(kTuesday + kDay);
    const std::shared_ptr<ShopSaveData> nextDay = Shop();
    EXPECT_GE(nextDay->lastDailyShopResetTime, kTuesday + kDay);
    EXPECT_EQ(nextDay->lastWeeklyShopResetTime, started);
    EXPECT_EQ(nextDay->FindPurchase("daily_material_1"), nullptr);
    ASSERT_NE(nextDay->FindPurchase("com.dunmarrow.game.weekly.scrap"), nullptr);
    EXPECT_EQ(nextDay->FindPurchase("com.dunmarrow.game.weekly.scrap")->purchaseCount, 2);
    EXPECT_EQ(nextDay->dailyMaterials.size(), 3U);
    EXPECT_TRUE(Viewed(ShopGroupType::WeeklyOffers));
    BuyAndLook();

    // A week on: one weekly reset renews the packs and marks both groups new again.
    RunAt(kTuesday + 8 * kDay);
    const std::shared_ptr<ShopSaveData> nextWeek = Shop();
    EXPECT_GE(nextWeek->lastWeeklyShopResetTime, kTuesday + 8 * kDay);
    EXPECT_GE(nextWeek->lastDailyShopResetTime, kTuesday + 8 * kDay);
    EXPECT_EQ(nextWeek->FindPurchase("daily_material_1"), nullptr);
    ASSERT_NE(nextWeek->FindPurchase("com.dunmarrow.game.weekly.scrap"), nullptr);
    EXPECT_EQ(nextWeek->FindPurchase("com.dunmarrow.game.weekly.scrap")->purchaseCount, 0);
    EXPECT_FALSE(Viewed(ShopGroupType::EnhancerPacks));
    EXPECT_FALSE(Viewed(ShopGroupType::WeeklyOffers));
}

}  // namespace game::store_resets_in_game_test
