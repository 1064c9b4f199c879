/*
 * Tests how a waypoint type is turned into a look: a main dot, an optional secondary icon and a
 * height threshold. LookOf is called directly with named sprites, so a test can tell by name which
 * one was picked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "world/waypoints/WaypointLook.h"

namespace game {
namespace {

// The name is what tells the sprites apart; their other values are the same.
std::shared_ptr<const engine::Sprite> Named(const char* name) {
    return std::make_shared<const engine::Sprite>(engine::Sprite{name, {}, 100.0F});
}

TEST(WaypointLook, EachTypeHasItsDotItsIconAndItsHeight) {
    // Filled by position, so the order here must follow the fields of WaypointSprites.
    const WaypointSprites sprites{Named("red"),   Named("orange"), Named("bonus"),
                                  Named("chest"), Named("enemy"),  Named("barrel")};
    const struct {
        WaypointType type;
        bool withOverride;
        const char* main;
        const char* secondary;  // "" when hidden
        float height;
    } cases[] = {
        {WaypointType::Enemy, false, "red", "enemy", 20.0F},
        {WaypointType::Enemy, true, "red", "icon", 20.0F},
        {WaypointType::Chest, true, "orange", "chest", 20.0F},
        {WaypointType::Item, false, "orange", "", 20.0F},
        {WaypointType::Npc, true, "orange", "icon", 20.0F},
        {WaypointType::Bonus, false, "red", "bonus", 20.0F},
        {WaypointType::Bonus, true, "red", "icon", 20.0F},
        {WaypointType::ZombieNestBarrel, false, "orange", "barrel", 100.0F},
        {WaypointType::Simple, true, "orange", "", 20.0F},
        {WaypointType::Objective, false, "orange", "", 20.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " " << c.withOverride);
        const WaypointLook look = LookOf(c.type, sprites, c.withOverride ? Named("icon") : nullptr);
        // Stops the test before the null pointer would be read in the next check.
        ASSERT_NE(look.main, nullptr);
        EXPECT_EQ(look.main->name, c.main);
        // A missing secondary is read as an empty name, which lets one comparison cover shown and
        // hidden icons.
        EXPECT_EQ(look.secondary != nullptr ? look.secondary->name : "", c.secondary);
        EXPECT_FLOAT_EQ(look.heightThreshold, c.height);
    }
}

TEST(WaypointLook, AnUnknownTypeLooksSimpleAndIsLogged) {
    engine::LogCapture log;
    const WaypointLook look = LookOf(
        static_cast<WaypointType>(42),
        WaypointSprites{nullptr, Named("orange"), nullptr, nullptr, nullptr, nullptr}, nullptr);
    ASSERT_NE(look.main, nullptr);
    EXPECT_EQ(look.main->name, "orange");
    EXPECT_EQ(look.secondary, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown waypoint type 42"));
}

}  // namespace
}  // namespace game
