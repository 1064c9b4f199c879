/*
 * Checks two static helpers of the boss selector with plain values, so no widget is built. One
 * puts an unsorted list of level records into display order, and the other works out a horizontal
 * scroll position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/records/BossLevelConfig.h"
#include "expeditions/bosses/BossSelectorWidget.h"

namespace {

using Zone = game::ExpeditionZoneName;

std::shared_ptr<const game::BossLevelConfig> Boss(Zone zone, game::EnemyType type) {
    auto config = std::make_shared<game::BossLevelConfig>();
    config->zoneName = zone;
    config->enemyType = type;
    return config;
}

TEST(BossSelector, OrdersBossesByZoneAndKeepsTheAssetOrderWithinOne) {
    const auto mall = Boss(Zone::ShoppingMall, game::EnemyType::ShoppingMallBoss);
    const auto hotel = Boss(Zone::VacationDistrict, game::EnemyType::HotelBoss);
    const auto secondHotel = Boss(Zone::VacationDistrict, game::EnemyType::TrainBoss);
    const auto museum = Boss(Zone::Museum, game::EnemyType::MuseumBoss);

    // The null entry must be dropped. Both VacationDistrict records share a zone, so their input
    // order has to survive the sort. The vectors compare shared pointers, so the very same records
    // must come back.
    EXPECT_EQ(game::BossSelectorWidget::OrderedByZone({museum, hotel, mall, nullptr, secondHotel}),
              (std::vector<std::shared_ptr<const game::BossLevelConfig>>{hotel, secondHotel, mall,
                                                                         museum}));
}

TEST(BossSelector, ScrollsTheLastAvatarToMinusHalfTheWidthAndOthersToTheOffset) {
    // For the last avatar -1080 / 2 = -540, whatever the other two numbers are.
    EXPECT_FLOAT_EQ(game::BossSelectorWidget::ScrollXFor(true, 1080.0F, 605.0F, 480.0F), -540.0F);
    // For the others 605 - 480 = 125, and the width plays no part.
    EXPECT_FLOAT_EQ(game::BossSelectorWidget::ScrollXFor(false, 1080.0F, 605.0F, 480.0F), 125.0F);
}

}  // namespace
