/*
 * Follows a power-up from its throw through homing to the grant, or back to the pool when there is
 * no player. The wait sits in the manual runner until StartHoming fires it; after that RunFor
 * moves the drop frame by frame. The order therefore matters: setup, StartHoming, then frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/loot/PowerupLootDrop.h"
#include "tests/economy/loot/LootFixture.h"

namespace game::loot_test {
namespace {

// A power-up beside a player that stands still, far enough to show both accelerations.
class Powerups : public LootFixture {
protected:
    // The throw's one-second wait, run as the routine runner would.
    void StartHoming() {
        ASSERT_EQ(runner.delays.size(), 1u);
        EXPECT_EQ(runner.delays[0].duration, PowerupLootDrop::kHomingDelay);
        runner.delays[0].then();
        runner.delays.clear();
    }
    float Distance(const PowerupLootDrop& drop) const {
        return (drop.transform()->Position() - player->transform()->Position()).Magnitude();
    }
};

TEST_F(Powerups, HomeInAfterASecondFasterFarThenNearAndGrantTheirKindWithinReach) {
    PlacePlayer({10, 0, 0});
    PowerupLootDrop& drop = MakeLoot<PowerupLootDrop>();
    drop.SetupPowerup({0, 0, 0});
    // The test does not fix the kind: exactly one flag must be set, and the expected grant below
    // follows it.
    EXPECT_NE(drop.IsSpeedPowerup(), drop.IsDamagePowerup());
    EXPECT_EQ(drop.gameObject()->Layer(), PowerupLootDrop::kCollisionLayer);
    EXPECT_FALSE(drop.MovingTowardsPlayer());
    drop.transform()->SetPosition({0, 0, 0});  // no physics moves it here
    StartHoming();
    ASSERT_TRUE(drop.MovingTowardsPlayer());
    EXPECT_TRUE(drop.GetComponent<engine::Rigidbody>()->IsKinematic());

    RunFor(kFrame);
    // Homing starts at speed 1, so one frame adds a sixtieth of the far acceleration.
    EXPECT_NEAR(drop.Speed(), 1.0F + PowerupLootDrop::kFarAcceleration * kFrame, 1e-4F);
    // Stops at the first position within near distance, so the next frame is measured with the
    // near acceleration.
    while (drop.MovingTowardsPlayer() && Distance(drop) > PowerupLootDrop::kNearDistance) {
        RunFor(kFrame);
    }
    const float before = drop.Speed();
    RunFor(kFrame);
    ASSERT_TRUE(drop.MovingTowardsPlayer());
    EXPECT_NEAR(drop.Speed() - before, PowerupLootDrop::kNearAcceleration * kFrame, 1e-3F);

    // 600 frames are 10 seconds, a cap that ends the loop if the drop never arrives.
    for (int frame = 0; frame < 600 && drop.MovingTowardsPlayer(); ++frame) {
        RunFor(kFrame);
    }
    EXPECT_LE(Distance(drop), PowerupLootDrop::kGrantDistance);
    EXPECT_EQ(core.recording.granted,
              std::vector<std::string>{drop.IsSpeedPowerup() ? "speed" : "damage"});
    EXPECT_EQ(factory.returned, 1);
    EXPECT_FALSE(drop.GetComponent<engine::Rigidbody>()->IsKinematic());
    ASSERT_EQ(waypoints.calls.size(), 2u);
    // rfind at position 0 tests the prefix; substr(6) drops those six characters and leaves the
    // tag, so the removal must name the tag that was added.
    EXPECT_EQ(waypoints.calls[0].rfind("add 5 ", 0), 0u) << waypoints.calls[0];
    EXPECT_EQ(waypoints.calls[1], "remove " + waypoints.calls[0].substr(6));
}

TEST_F(Powerups, WithNoPlayerAPowerUpGoesBackToThePoolUngranted) {
    PowerupLootDrop& drop = MakeLoot<PowerupLootDrop>();
    drop.SetupPowerup({0, 0, 0});
    StartHoming();
    // PlacePlayer was not called, so `player` is still null; one homing frame is enough to send
    // the drop back.
    RunFor(kFrame);
    EXPECT_TRUE(core.recording.granted.empty());
    EXPECT_EQ(factory.returned, 1);
    EXPECT_FALSE(drop.MovingTowardsPlayer());
}

}  // namespace
}  // namespace game::loot_test
