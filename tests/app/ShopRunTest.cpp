#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/app/AshcampRun.h"

namespace shop_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

constexpr const char* kUnlockClose = "UI/Dialogs/FeatureUnlockDialog/CloseButton";
constexpr const char* kShopButton = "UI/Dialogs/GameplayDialog/ShopButton";
constexpr const char* kSpecialTab = "UI/Dialogs/ShopDialog/Navigation/SpecialTab";
constexpr const char* kClose = "UI/Dialogs/ShopDialog/CloseButton";
constexpr const char* kGems = "UI/Dialogs/GameplayDialog/ResourcesHeader/HardCurrency";
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/Shop.input";

bool Viewed(const game::ShopSaveData& shop, game::ShopGroupType type) {
    return std::any_of(shop.shopNotifications.begin(), shop.shopNotifications.end(),
                       [type](const game::ShopNotificationData& notification) {
                           return notification.shopGroupType == type && notification.isViewed;
                       });
}

// A camp player with some gems opens the shop from the HUD: it lands on Store over a paused game,
// the Special tab opens the other page, and the close button lets the game run again. The gem
// counter opens it at the gem packs, scrolled down to them. Every page was opened, so the flags
// saved say so and the next start shows no dot. Today's free gem gift and coin claims are all
// taken (they would keep the dot on), and the run is held at 10:00 UTC, far from the reset.
TEST(ShopRun, TheHudOpensTheShopOverAPausedCampAndItsViewedPagesLoseTheirDots) {
    SaveFolder save;
    save.StoreRecord(app_test::HubPlayer());
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("currency_gems", 40, false);
    save.StoreRecord(inventory);
    const long long now = app_test::ShiftedNow();  // the runs' clock
    const long long morning = now - now % 86'400 + 10 * 3600;
    game::ShopSaveData claimed;
    claimed.lastDailyShopResetTime = morning - 3600;
    claimed.lastWeeklyShopResetTime = morning - 3600;
    claimed.AddSoftPurchase("daily_gems", morning - 600, 3, true);
    claimed.AddSoftPurchase("free_coins", morning - 600, 1, true);
    claimed.AddSoftPurchase("reward_coins", morning - 600, 1, true);
    save.StoreRecord(claimed);
    const long long clock = morning - now;

    const RunResult run = RunAshcamp(save, 1000, {}, kScript, {}, clock);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.taps, ElementsAre(kUnlockClose, kShopButton, kSpecialTab, kClose, kGems))
        << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: ShopDialog opened")) << run.log;
    // The button shows with its dot once the server time is known: nothing was viewed yet.
    // Both pages viewed, the dot is gone after the close; the gem counter opens Store again and
    // its list comes to rest scrolled down to the gem packs.
    ASSERT_THAT(run.shop, ElementsAre("closed, game running, button hidden",
                                      "closed, game running, dot on", "Store open, game paused",
                                      "Store list at 0", "Special open, game paused",
                                      "Special list at 0", "closed, game running, dot off",
                                      "Store open, game paused", StartsWith("Store list at ")))
        << run.log;
    EXPECT_GT(std::stoi(run.shop.back().substr(14)), 0) << run.log;

    const auto shop = save.StoredRecord<game::ShopSaveData>();
    for (int kind = 0; kind <= 9; ++kind) {
        EXPECT_TRUE(Viewed(shop, static_cast<game::ShopGroupType>(kind))) << kind;
    }

    const RunResult again = RunAshcamp(save, 300, {}, {}, {}, clock);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.shop,
                ElementsAre("closed, game running, button hidden", "closed, game running, dot off"))
        << again.log;
}

}  // namespace shop_run
