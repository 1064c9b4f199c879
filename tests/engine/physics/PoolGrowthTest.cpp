#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PoolAudit.h"

namespace engine::test {
namespace {

using physics_detail::PoolCapacity;
using physics_detail::PooledCapacity;

// More balls, each resting on the floor apart from the others, than the first pools hold pairs.
constexpr int kRows = 12;
constexpr int kBalls = kRows * kRows;
constexpr float kRadius = 0.5f;
constexpr int kSettle = 40;

class PoolGrowthTest : public PhysicsFixture {
protected:
    PoolGrowthTest() {
        Box("floor", {0, -0.5f, 0}, {100, 1, 100});
        for (int i = 0; i < kBalls; ++i) {
            SphereCollider* ball = Sphere("ball" + std::to_string(i), Spot(i), kRadius);
            balls_.push_back(ball->gameObject()->AddComponent<Rigidbody>());
        }
    }

    // A little above the floor, three metres from the next ball.
    static Vector3 Spot(int i) {
        return {static_cast<float>(i % kRows) * 3.0f - 18.0f, kRadius + 0.1f,
                static_cast<float>(i / kRows) * 3.0f - 18.0f};
    }

    // Balls out of the world leave no pairs; back in it they rest again.
    void SetBallsActive(bool active) {
        for (Rigidbody* ball : balls_) {
            ball->gameObject()->SetActive(active);
        }
    }

    void ExpectAllResting() {
        for (Rigidbody* ball : balls_) {
            EXPECT_NEAR(ball->transform()->Position().y, kRadius, 0.05f)
                << ball->gameObject()->Name();
        }
    }

    std::vector<Rigidbody*> balls_;
};

TEST_F(PoolGrowthTest, PairsPastTheFirstPoolsAllRestOnTheFloorFromPooledMemory) {
    StepFixed(kSettle);
    ExpectAllResting();
    const PoolCapacity capacity = PooledCapacity(physics);
    EXPECT_GE(capacity.manifolds, kBalls);
    EXPECT_GE(capacity.algorithms, kBalls);
}

TEST_F(PoolGrowthTest, RoomFreedByPairsThatEndedServesTheNextOnes) {
    StepFixed(kSettle);
    const PoolCapacity grown = PooledCapacity(physics);
    for (int round = 0; round < 3; ++round) {
        SetBallsActive(false);
        StepFixed();
        SetBallsActive(true);
        StepFixed(kSettle);
        ExpectAllResting();
        const PoolCapacity now = PooledCapacity(physics);
        EXPECT_EQ(now.manifolds, grown.manifolds) << "round " << round;
        EXPECT_EQ(now.algorithms, grown.algorithms) << "round " << round;
    }
}

}  // namespace
}  // namespace engine::test
