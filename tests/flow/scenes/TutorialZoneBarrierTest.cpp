#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "economy/loot/LootHarvestTool.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "tests/flow/scenes/TutorialZoneStage.h"
#include "world/destructibles/HarvestingHitInfo.h"
#include "world/destructibles/ResourceBehaviour.h"

// The tutorial zone's barrier on the shipped scene: the better tool by the truck comes first,
// so the barrier takes no hit until it is picked up, whatever tool strikes it.
namespace game {
namespace {

constexpr const char* kTruck = "a5193aa0-77e7-532c-a3a5-0e57d2a591a3";
constexpr const char* kFreeTool = "4e69026e-9278-5d59-aa4f-2f6e436d8a9e";

class TutorialZoneBarrier : public session_test::TutorialZoneStage {
protected:
    ResourceBehaviour& Barrier() {
        auto* barrier = Named<ResourceBehaviour>("Barrier");
        if (barrier == nullptr) {
            throw std::logic_error("the tutorial zone places no barrier");
        }
        return *barrier;
    }
    // A hit of a tool well above the barrier's level.
    void Strike() {
        Barrier().GetHarvestingHit(*player, HarvestingHitInfo{10, 15});
        Frames(20);
    }
};

TEST_F(TutorialZoneBarrier, TakesNoHitBeforeTheBetterToolIsPickedUpAndBreaksAfter) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone({kTruck}));
    Frames(30);
    const std::int32_t whole = Barrier().CurrentHealth();
    Strike();
    Strike();
    EXPECT_EQ(Barrier().CurrentHealth(), whole) << "the tool by the truck comes first";
    EXPECT_FALSE(Barrier().CanBeDamaged());

    auto* freeTool = Named<LootHarvestTool>("FreeHarvestTool");
    ASSERT_NE(freeTool, nullptr);
    Stand(freeTool->transform()->Position());
    ASSERT_TRUE(session->RunUntil(
        [&] { return Project<ICompletedObjectives>().IsObjectiveCompleted(kFreeTool); }, 300,
        kFrame));
    // The player walks on to the barrier as the panel moves on to it.
    ASSERT_TRUE(session->RunUntil([&] { return Barrier().CanBeDamaged(); }, 600, kFrame));
    Strike();
    EXPECT_LT(Barrier().CurrentHealth(), whole);
    for (int hit = 0; hit < 10 && Barrier().Alive(); ++hit) {
        Strike();
    }
    EXPECT_FALSE(Barrier().Alive());
}

TEST_F(TutorialZoneBarrier, TakesHitsFromTheStartOnceTheBetterToolWasPickedUpBefore) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone({kTruck, kFreeTool}));
    Frames(30);
    const std::int32_t whole = Barrier().CurrentHealth();
    EXPECT_TRUE(Barrier().CanBeDamaged());
    Strike();
    EXPECT_LT(Barrier().CurrentHealth(), whole);
}

}  // namespace
}  // namespace game
