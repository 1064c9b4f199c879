/*
 * Boots a session on a stored airport save, once per building name, and checks that standing at
 * the building brings up the repair dialog for it. The save is applied between Boot and RunToHub,
 * as it decides which hub is entered. Scene, chunk and dialog are asserted first, so a failure
 * tells which link broke.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/Transform.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/dialogs/RepairDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "tests/flow/scenes/NamedComponent.h"
#include "tests/support/AirportStory.h"
#include "world/map/MapChunk.h"

// The airport's four broken buildings on the shipped "AirportHub": each stands in an unlocked
// chunk of the map, which runs it, so a player standing at it is offered its repair.
namespace game::airport_broken_buildings {
namespace {

class AirportBrokenBuildings : public session_test::ServerBackedSession,
                               public ::testing::WithParamInterface<const char*> {
protected:
    AirportBrokenBuildings() : ServerBackedSession("airport-broken-buildings") {}

    // Looked up by name on each call, so no pointer is kept across a scene change. A missing
    // building throws, which gtest reports as a failure of that one instance.
    RepairableBuildingBehaviour& Building() {
        auto* building = NamedComponent<RepairableBuildingBehaviour>(session->World(), GetParam());
        if (building == nullptr) {
            throw std::logic_error(std::string("the airport has no ") + GetParam());
        }
        return *building;
    }
};

TEST_P(AirportBrokenBuildings, APlayerStandingAtItIsOfferedItsRepair) {
    Boot();
    ASSERT_TRUE(session->Host()
                    .Settings()
                    .Apply(StoryEndHubSave(airport_story::PlayerAtTheAirport(), {}))
                    .Ok());
    RunToHub();
    ASSERT_EQ(session->ActiveSceneName(), "AirportHub");
    ASSERT_NE(Building().ParentMapChunk(), nullptr) << "its chunk runs it";
    EXPECT_TRUE(Building().ParentMapChunk()->Unlocked());

    auto* repair = Project<UIManagerProvider>().UIManager->GetDialog<RepairDialog>();
    ASSERT_NE(repair, nullptr) << "the airport places the repair dialog";
    ASSERT_NE(
        session_test::SpawnedPlayerAt(*session->Project(), Building().transform()->Position()),
        nullptr);
    // Waits up to 300 frames of 1/60 s, 5 s in all. The target is compared too, because a dialog
    // open for another building would otherwise pass.
    EXPECT_TRUE(session->RunUntil(
        [&] { return repair->IsActive() && repair->Target() == &Building(); }, 300, 1.0F / 60.0F))
        << "its repair dialog follows it";
}

INSTANTIATE_TEST_SUITE_P(Buildings, AirportBrokenBuildings,
                         ::testing::Values("Forklift", "Generator", "WaterPump", "FuelTruck"));

}  // namespace
}  // namespace game::airport_broken_buildings
