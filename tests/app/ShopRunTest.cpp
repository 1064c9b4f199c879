#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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
using ::testing::IsSupersetOf;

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

// A camp player with some gems opens the shop from the HUD: it lands on Store over a paused game, the Special
// tab opens the other page, and the close button lets the game run again. The gem counter
// opens it at the gem packs, scrolled down to them. Every page was opened, so the flags saved
// say so and the next start shows no dot.
TEST(ShopRun, TheHudOpensTheShopOverAPausedCampAndItsViewedPagesLoseTheirDots) {
    SaveFolder save;
    save.StoreRecord(app_test::HubPlayer());
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("currency_gems", 40, false);
    save.StoreRecord(inventory);

    const RunResult run = RunAshcamp(save, 1000, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.taps, ElementsAre(kShopButton, kSpecialTab, kClose, kGems)) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: ShopDialog opened")) << run.log;
    ASSERT_FALSE(run.shop.empty()) << run.log;
    EXPECT_EQ(run.shop.front(), "closed, game running, dot on") << run.log;
    EXPECT_THAT(
        run.shop,
        IsSupersetOf({"Store open, game paused, dot on", "Special open, game paused, dot off",
                      "closed, game running, dot off", "Store open, game paused, dot off"}))
        << run.log;
    // The gem packs stand below the first groups: the list came to rest scrolled down.
    const auto rest = std::find_if(run.shop.rbegin(), run.shop.rend(), [](const std::string& line) {
        return line.rfind("Store list at ", 0) == 0;
    });
    ASSERT_NE(rest, run.shop.rend()) << run.log;
    EXPECT_GT(std::stoi(rest->substr(14)), 0) << run.log;

    const auto shop = save.StoredRecord<game::ShopSaveData>();
    for (int kind = 0; kind <= 9; ++kind) {
        EXPECT_TRUE(Viewed(shop, static_cast<game::ShopGroupType>(kind))) << kind;
    }

    const RunResult again = RunAshcamp(save, 300);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    ASSERT_FALSE(again.shop.empty()) << again.log;
    EXPECT_EQ(again.shop.front(), "closed, game running, dot off") << again.log;
}

}  // namespace shop_run
