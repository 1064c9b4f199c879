#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/shop/manager/ShopManagerRig.h"

namespace game::shop_manager_test {
namespace manager {

constexpr const char* kTutorialDone = "91cb9138-c752-41df-896a-e96e8b8894c6";

// Open everywhere once the server time is known, except in the tutorial zone before its last
// objective is done on any map.
TEST(ShopManagerAvailability, TheTutorialZoneKeepsTheShopClosedUntilItsLastObjective) {
    struct Case {
        MapType map;
        // The map whose record holds the tutorial's last objective, if any.
        std::optional<MapType> completedOn;
        bool serverTime;
        bool available;
    };
    const std::vector<Case> cases = {
        {MapType::TutorialZone, std::nullopt, true, false},
        {MapType::TutorialZone, MapType::TutorialZone, true, true},
        {MapType::TutorialZone, MapType::CampHub, true, true},
        {MapType::CampHub, std::nullopt, true, true},
        {MapType::Expedition, std::nullopt, true, true},
        {MapType::CampHub, MapType::CampHub, false, false},
    };
    for (const Case& c : cases) {
        ShopManagerRig rig;
        rig.maps.SetMapType(c.map);
        rig.time.serverTimeReceived = c.serverTime;
        auto game = rig.saves.LoadData<GameSaveDataV2>();
        game->mapsData[MapType::Expedition].completedObjectives.emplace_back("another");
        if (c.completedOn) {
            game->mapsData[*c.completedOn].completedObjectives.emplace_back(kTutorialDone);
        }
        EXPECT_EQ(rig.shop.IsShopAvailable(), c.available)
            << static_cast<int>(c.map) << " server time " << c.serverTime;
    }
}

// A group never shown is unviewed; marking it raises the event once and only the first entry
// of a kind counts.
TEST(ShopManagerNotifications, MarkingAGroupViewedRaisesTheEventOnceAndTheFirstEntryCounts) {
    ShopManagerRig rig;
    int raised = 0;
    rig.shop.OnShopNotificationViewed().Subscribe([&raised] { ++raised; });
    EXPECT_FALSE(rig.shop.IsGroupViewed(ShopGroupType::DailyOffers));

    rig.shop.SetGroupNotificationViewed(ShopGroupType::DailyOffers, true);
    EXPECT_TRUE(rig.shop.IsGroupViewed(ShopGroupType::DailyOffers));
    EXPECT_FALSE(rig.shop.IsGroupViewed(ShopGroupType::WeeklyOffers));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(rig.saves.documents.empty()) << "the mark waits for the record's next save";

    rig.Shop().shopNotifications.push_back({ShopGroupType::SupplyCrates, false});
    rig.Shop().shopNotifications.push_back({ShopGroupType::SupplyCrates, true});
    EXPECT_FALSE(rig.shop.IsGroupViewed(ShopGroupType::SupplyCrates));
    rig.shop.SetGroupNotificationViewed(ShopGroupType::SupplyCrates, true);
    EXPECT_TRUE(rig.shop.IsGroupViewed(ShopGroupType::SupplyCrates));
    EXPECT_EQ(rig.Shop().shopNotifications.size(), 3u);
    EXPECT_EQ(raised, 2);
}

// A stored group the game does not know is never taken for a viewed one, and none is added.
TEST(ShopManagerNotifications, AGroupOutsideTheKnownOnesIsIgnored) {
    engine::LogCapture log;
    ShopManagerRig rig;
    const auto unknown = static_cast<ShopGroupType>(12);
    rig.Shop().shopNotifications.push_back({unknown, true});
    EXPECT_FALSE(rig.shop.IsGroupViewed(unknown));
    rig.shop.SetGroupNotificationViewed(unknown, true);
    EXPECT_EQ(rig.Shop().shopNotifications.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No shop group 12"));
}

}  // namespace manager
}  // namespace game::shop_manager_test
