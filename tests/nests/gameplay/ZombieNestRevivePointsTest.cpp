/*
 * Checks which revive point the nest registry picks for a position and how its list changes.
 * Placing a point registers it and destroying its object removes it, so the tests mostly go
 * through scene objects. Lookups go through the facade, while the odd registrations are made on
 * the registry directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "nests/gameplay/ZombieNestRevivePoint.h"
#include "tests/nests/gameplay/NestRunRig.h"

namespace game::nests_test {
namespace {

class ZombieNestRevivePointsTest : public ::testing::Test, public NestRunRig {
protected:
    const engine::Transform* Closest(const engine::Vector3& to) {
        return facade.RevivePointsRegistry().GetClosestRevivePoint(to);
    }
};

TEST_F(ZombieNestRevivePointsTest, TheNearestPointIsChosenAndOnATieTheEarlierOne) {
    EXPECT_EQ(Closest({}), nullptr);
    const engine::Transform* west =
        Place<ZombieNestRevivePoint>("West", {-2.0F, 0.0F, 0.0F})->transform();
    const engine::Transform* east =
        Place<ZombieNestRevivePoint>("East", {2.0F, 0.0F, 0.0F})->transform();
    const engine::Transform* far =
        Place<ZombieNestRevivePoint>("Far", {0.0F, 0.0F, 9.0F})->transform();

    // From the origin, West and East are both 2 away and West wins because it was placed first.
    // From (0, 0, 7), Far is 2 away and the others more than 7.
    struct Case {
        engine::Vector3 to;
        const engine::Transform* closest;
    };
    for (const Case& c : std::vector<Case>{{{-1.5F, 0.0F, 0.0F}, west},
                                           {{1.0F, 0.0F, 1.0F}, east},
                                           {{0.0F, 0.0F, 0.0F}, west},
                                           {{0.0F, 0.0F, 7.0F}, far}}) {
        SCOPED_TRACE(c.to.z + c.to.x);
        EXPECT_EQ(Closest(c.to), c.closest);
    }
}

TEST_F(ZombieNestRevivePointsTest, NullAndRepeatedRegistrationsAreIgnoredAndADestroyedPointLeaves) {
    ZombieNestRevivePoint* point = Place<ZombieNestRevivePoint>("Point", {1.0F, 0.0F, 0.0F});
    revivePoints.RegisterRevivePoint(nullptr);
    // Placing the point already registered it, so this is the duplicate and the size must stay 1.
    revivePoints.RegisterRevivePoint(point->transform());
    revivePoints.UnregisterRevivePoint(nullptr);
    ASSERT_EQ(revivePoints.RevivePoints().size(), 1U);

    // The point leaves within this call; no frame is run before the list is checked.
    point->gameObject()->Destroy();
    EXPECT_TRUE(revivePoints.RevivePoints().empty());
    EXPECT_EQ(Closest({}), nullptr);
}

}  // namespace
}  // namespace game::nests_test
