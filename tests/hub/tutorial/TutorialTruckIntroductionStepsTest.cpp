#include <gtest/gtest.h>

#include <vector>

#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/tutorial/TutorialTruckIntroductionSteps.h"
#include "tests/hub/buildings/BuildingFixture.h"

namespace game {
namespace {

// The tutorial zone's truck asking for five metal parts and some wood, with its steps.
class TruckIntroductionSteps : public buildings_test::BuildingScene {
protected:
    TruckIntroductionSteps()
        : truck(MakeBuilding(
              "truck", {Pack("MetalParts", 5), Pack("Wood", 2)},
              RepairableBuildingType::TutorialZoneTruck, [](RepairableBuildingBehaviour& b) {
                  auto* steps = b.gameObject()->AddComponent<TutorialTruckIntroductionSteps>();
                  steps->truckRepairable = &b;
              })) {}
    void Place(const char* key, int amount) {
        inventory.Hold(key, amount);
        truck.PlaceResources(key, nullptr, {});
    }
    const std::vector<int>& Steps() const { return analytics.introductionSteps; }

    RepairableBuildingBehaviour& truck;
};

// Metal parts that leave some missing, and other resources, send nothing; the placement that
// completes the metal parts sends 40 once, the assembly 60.
TEST_F(TruckIntroductionSteps, TheLastMetalPartsSendFortyAndTheAssemblySixty) {
    Place("MetalParts", 3);
    ASSERT_EQ(truck.PlacedAmountOf("MetalParts"), 3);
    Place("Wood", 1);
    EXPECT_TRUE(Steps().empty());
    Place("MetalParts", 4);
    ASSERT_EQ(truck.PlacedAmountOf("MetalParts"), 5);
    EXPECT_EQ(Steps(), std::vector<int>{40});
    Place("Wood", 1);
    EXPECT_EQ(Steps(), std::vector<int>{40}) << "wood after the metal parts sends nothing";
    truck.StartAction();
    truck.FinishAction();
    EXPECT_EQ(Steps(), (std::vector<int>{40, 60}));
}

}  // namespace
}  // namespace game
