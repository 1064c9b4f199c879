/*
 * Boots a session against a server, stores a hub save, puts the player at the garage door and
 * checks the repair dialog that opens there. The save has to go in between booting and the run to
 * the hub, because that run is what reads it. The rest is a single wait for the dialog followed by
 * checks of which header it shows.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/dialogs/RepairDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/SpawnedPlayer.h"

// The camp's garage door as a new player meets it (its repair dialogs need the server's clock):
// the repair opens the garage and the truck's expeditions, and its dialog says so in the reward
// header.
namespace game {
namespace {

class CampHubRepairReward : public session_test::ServerBackedSession {
protected:
    CampHubRepairReward() : ServerBackedSession("camp-repair-reward") {}
};

TEST_F(CampHubRepairReward, TheGarageDoorsRepairDialogShowsItsRewardInPlaceOfThePlainHeader) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, InventorySaveData{})).Ok());
    RunToHub();
    RepairableBuildingBehaviour* door =
        Project<IRepairableFacade>().Registry().Get(RepairableBuildingType::Garage);
    auto* dialog = Project<UIManagerProvider>().UIManager->GetDialog<UniqueItemRepairDialog>();
    // Door and dialog are checked together first, because the lines below dereference both.
    ASSERT_TRUE(door != nullptr && dialog != nullptr);
    ASSERT_NE(session_test::SpawnedPlayerAt(*session->Project(), door->transform()->Position()),
              nullptr);
    // Nothing is tapped here: standing at the door is the only trigger. The wait allows 600 frames
    // of a sixtieth of a second, ten seconds of game time.
    ASSERT_TRUE(session->RunUntil([&] { return dialog->IsActive(); }, 600, 1.0F / 60.0F))
        << "standing at the door opens the unique-reward dialog";
    EXPECT_EQ(dialog->Building(), door);
    ASSERT_TRUE(dialog->headerRect.Get() != nullptr && dialog->rewardHeaderRect.Get() != nullptr);
    // The two headers exclude each other, so both states are checked.
    EXPECT_TRUE(dialog->rewardHeaderRect->ActiveSelf());
    EXPECT_FALSE(dialog->headerRect->ActiveSelf());
    EXPECT_EQ(dialog->rewardHeaderTitle->GetText(), "Garage door");
    EXPECT_EQ(dialog->rewardHeaderText->GetText(),
              "Opens the garage: the truck takes you on expeditions");
    EXPECT_EQ(dialog->Items().size(), 1U) << "the door's Wood row stays below the reward";
}

}  // namespace
}  // namespace game
