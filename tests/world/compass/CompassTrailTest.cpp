/*
 * Checks how a compass lays a trail of arrows along the path from the player to a target, how
 * trails are spaced in time, and what pausing, restarting or lacking a player or seeker does. Each
 * test makes a compass, advances time with Run and reads the shared arrow stock. The stock's
 * counts add up over a whole test, so each expected number depends on the Run calls before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/world/compass/CompassFixture.h"

namespace game::compass_test {
namespace {

using ::testing::ElementsAre;

using CompassTrailTest = CompassFixture;

TEST_F(CompassTrailTest, ArrowsFollowThePathOneAfterAnotherEachGrowingHeldAndShrunk) {
    const std::shared_ptr<CompassModel> compass = Compass({0.0F, 0.0F, 10.0F});
    const std::vector<engine::Vector3> points = compass->GetPath();
    ASSERT_GE(points.size(), 8U) << "a point about every unit, the ends left out";
    EXPECT_EQ(stock.taken, 1) << "the first arrow at once";
    CompassArrow* first = stock.shown.front();
    EXPECT_EQ(first->transform()->Position(), points.front());
    EXPECT_EQ(first->compassArrow->LocalScale(), engine::Vector3::zero);

    Run(0.1F);
    EXPECT_EQ(stock.taken, 2) << "0.1 s apart";
    Run(0.25F);
    EXPECT_NEAR(first->compassArrow->LocalScale().x, 1.0F, 1e-3F) << "grown in 0.35 s";
    EXPECT_EQ(stock.put, 0);
    // 0.35 s have run, so this brings the total to 1.0 s: the first arrow has just gone, while the
    // second, which began 0.1 s later, is still out.
    Run(0.45F + 0.2F);
    EXPECT_EQ(stock.put, 1) << "held 0.8 s from its appearance, then shrunk in 0.2 s";
    EXPECT_FALSE(first->gameObject()->ActiveSelf());

    Run(2.0F);
    EXPECT_EQ(stock.taken, static_cast<int>(points.size()));
    EXPECT_EQ(stock.ArrowsOut(), 0);
    // The last arrow points along the last segment.
    const engine::Vector3 last = (points.back() - points[points.size() - 2]).Normalized();
    const engine::Vector3 forward = stock.shown[points.size() - 1]->transform()->Forward();
    EXPECT_NEAR(engine::Vector3::Distance(forward, last), 0.0F, 1e-3F);
}

TEST_F(CompassTrailTest, APathOfFourPointsOrFewerShowsNoArrow) {
    for (const float distance : {1.0F, 2.0F, 3.0F}) {
        SCOPED_TRACE(distance);
        const std::shared_ptr<CompassModel> compass = Compass({0.0F, 0.0F, distance});
        // The path leaves out its ends, so four points leave two at most.
        EXPECT_LE(compass->GetPath().size(), 2U);
        Run(0.5F);
        EXPECT_EQ(stock.taken, 0);
        // The compasses share one stock, so an earlier one must not add arrows while the next
        // distance runs.
        compass->Disable();
    }
}

TEST_F(CompassTrailTest, TrailsRunThreeSecondsApartThenRestTwelve) {
    const std::shared_ptr<CompassModel> compass = Compass({0.0F, 0.0F, 10.0F});
    // The first trail starts while the compass is made, before the subscription below exists, so
    // its 0 is entered by hand.
    std::vector<int> starts = {0};
    const engine::ScopedSubscription trail(compass->OnPathUpdated(), [&] {
        // Adding 0.5 before the cut to int rounds to the nearest second, so 2.98 and 3.02 both
        // give 3.
        starts.push_back(static_cast<int>(engine::Time::TimeSinceStart() + 0.5F));
    });
    Run(25.0F);
    // Three trails 3 s apart, then the rest: 6 + 12 = 18.
    EXPECT_THAT(starts, ElementsAre(0, 3, 6, 18, 21, 24));
    EXPECT_EQ(compass->CycleCount(), 0) << "the sixth trail ended a cycle";
}

TEST_F(CompassTrailTest, APauseTakesEveryArrowBackAtOnceAndARestartPathsFromThePlayer) {
    const std::shared_ptr<CompassModel> compass = Compass({0.0F, 0.0F, 10.0F});
    Run(0.35F);
    ASSERT_GE(stock.ArrowsOut(), 3);
    compass->Pause();
    EXPECT_EQ(stock.ArrowsOut(), 0);
    Run(5.0F);
    EXPECT_EQ(stock.ArrowsOut(), 0) << "no trail while paused";

    playerObject->transform()->SetPosition({6.0F, 0.0F, 0.0F});
    compass->Restart();
    const std::vector<engine::Vector3> points = compass->GetPath();
    ASSERT_FALSE(points.empty());
    EXPECT_LT(engine::Vector3::Distance(points.front(), {6.0F, 0.0F, 0.0F}), 1.5F);
    EXPECT_EQ(stock.ArrowsOut(), 1);
}

TEST_F(CompassTrailTest, APlayerWithoutSeekerIsLoggedOncePerCompassAndShowsNothing) {
    playerObject->DestroyComponent(*seeker);
    const std::shared_ptr<CompassModel> compass = Compass({0.0F, 0.0F, 10.0F});
    compass->Restart();
    compass->Resume();
    Run(1.0F);
    EXPECT_EQ(log.Count("Seeker component not found on player!"), 1);
    EXPECT_EQ(stock.taken, 0);
    EXPECT_TRUE(compass->GetPath().empty());
}

TEST_F(CompassTrailTest, ACompassMadeBeforeThePlayerSpawnsTriesAgainEveryInterval) {
    gameplay.player = nullptr;
    const std::shared_ptr<CompassModel> compass = Compass({0.0F, 0.0F, 10.0F});
    // The first try found no player, and 2.9 s stops just short of the next one at 3 s.
    Run(2.9F);
    EXPECT_EQ(stock.taken, 0);
    gameplay.player = player.get();
    Run(0.2F);
    EXPECT_EQ(stock.taken, 1) << "the first trail, 3 s after the compass was made";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Seeker"));
}

}  // namespace
}  // namespace game::compass_test
