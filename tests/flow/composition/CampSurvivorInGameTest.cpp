#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/actors/ActorLocomotion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/flow/composition/SessionFixture.h"

namespace game {
namespace {

// The camp's survivor, in the shipped camp: it stands a while, then walks a few metres, and its
// movement cycle follows, blending into the run while it walks and back to the idle after.
class CampSurvivor : public session_test::Session {};

TEST_F(CampSurvivor, WalksAboutWithItsMovementCycle) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    const std::vector<ActorLocomotion*> survivors =
        session->World().FindObjectsOfType<ActorLocomotion>();
    ASSERT_EQ(survivors.size(), 1U);
    const ActorLocomotion& survivor = *survivors[0];
    const engine::Vector3 start = survivor.transform()->Position();

    float farthest = 0.0F;
    float fastestBlend = 0.0F;
    bool settledAfterWalking = false;
    for (int frame = 0; frame < 20 * 30; ++frame) {
        session->StepFrame(1.0F / 30.0F);
        farthest = std::max(farthest, (survivor.transform()->Position() - start).Magnitude());
        fastestBlend = std::max(fastestBlend, survivor.Parameter());
        settledAfterWalking |= fastestBlend > 0.5F && survivor.Parameter() < 0.1F;
    }
    EXPECT_GT(farthest, 1.0F);
    EXPECT_GT(fastestBlend, 0.5F);
    EXPECT_TRUE(settledAfterWalking);
}

}  // namespace
}  // namespace game
