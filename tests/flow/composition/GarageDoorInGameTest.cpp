/*
 * Plays the repair of the camp's garage door in the running game: wood is placed, the timer runs,
 * the finished door is claimed, and the objective, the HUD button and the mechanic react. Tests
 * boot, store a stocked save, run to the hub and then drive the door through its own methods,
 * stepping frames until it is constructed. Construction and claiming are separate steps, and the
 * checks keep them apart: elapsed time finishes the door, but the claim assembles it and completes
 * the objective. One test carries the door through three runs from one save, so pointers into a
 * scene have to be fetched again after each boot.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "expeditions/map/buttons/ExpeditionMapButton.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/EmitExpeditionButtonParticleOnAssemble.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/buildings/TeleportPlayerOnAssembleComplete.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcMechanicAnimations.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/kinds/AssembleObjective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "ui/core/Button.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/hud/GameplayDialog.h"

namespace game {
namespace {

// The first id names the objective that asks for the door, the second the building itself; the
// objective system and the building registry are queried with different ids.
constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kDoor = "5e1f0c8a-7b42-4d93-a6c1-3f28b9d4e710";

// Runs of the shipped game from one save folder against the local server's clock, repairing
// the camp's garage door as the repair dialog, the timer and the claim dialog do.
class GarageDoorInGame : public session_test::ServerBackedSession {
protected:
    GarageDoorInGame() : ServerBackedSession("garage-door-in-game") {}

    // Stores the save after Boot and before RunToHub, so callers must run to the hub afterwards
    // for the wood to be loaded.
    void BootWithWood() {
        Boot();
        InventorySaveData stock;
        stock.collectedResources.emplace_back("Wood", 10, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
    }
    // The camp's door, as the registry of the loaded scene holds it.
    RepairableBuildingBehaviour& Door() {
        RepairableBuildingBehaviour* door =
            Project<IRepairableFacade>().Registry().Get(RepairableBuildingType::Garage);
        // Throws instead of asserting, because ASSERT_* can't be used in a function that returns a
        // reference.
        if (door == nullptr) {
            throw std::logic_error("the camp has no garage door");
        }
        return *door;
    }
    // As the objective panel drives the system.
    Objective* CurrentObjective() {
        // The order matters: the system first picks the objective that is due, then starts it, and
        // only then is it read. The result may be null, which callers check.
        Project<IObjectiveSystem>().UpdateObjective();
        Project<IObjectiveSystem>().StartCurrentObjective();
        return Project<IObjectiveSystem>().GetCurrentObjective();
    }
    int Held(const std::string& key) { return Project<IInventory>().GetResource(key)->Amount(); }
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    bool Step(const std::function<bool()>& until) {
        // Gives up after 600 frames of 1/60 s, ten seconds of play, which leaves ample room for
        // the door's three-second repair.
        return session->RunUntil(until, 600, 1.0F / 60.0F);
    }
    // Repairs the door with the player beside it and claims it from its dialog; the HUD's
    // expedition button, its glow still off before the claim.
    ExpeditionMapButton* RepairAndClaimTheDoor() {
        // Returns a pointer, so checks in here are EXPECT_* and can't stop the test. Callers
        // assert that the result isn't null before they go on. The player must already stand at
        // the door, or the claim dialog won't open.
        RepairableBuildingBehaviour& door = Door();
        door.PlaceResources("Wood", nullptr, {});
        door.StartAction();
        EXPECT_TRUE(Step([&] { return door.Constructed(); }));
        session->StepFrame(1.0F / 60.0F);
        auto* claim = Ui().GetDialog<ClaimDialog>();
        EXPECT_TRUE(Step([&] { return claim->IsActive(); })) << "the player stands at the door";
        auto* mapButton = Ui().GetDialog<GameplayDialog>()->expeditionMapButton.Get();
        // The dialog holds a plain button; the map behaviour and its glow come from a component on
        // the same object, which may be absent.
        auto* enterHub =
            mapButton != nullptr ? mapButton->GetComponent<ExpeditionMapButton>() : nullptr;
        if (enterHub == nullptr || !enterHub->glow) {
            ADD_FAILURE() << "the HUD has no expedition button with a glow";
            return nullptr;
        }
        // Checked before the claim so that a glow seen later must come from the claim.
        EXPECT_FALSE(enterHub->glow->ActiveSelf());
        // The last act of the helper besides one check: no frame is stepped after the claim, so
        // callers see its immediate effects first and step for the slower ones themselves.
        claim->Claim();
        EXPECT_TRUE(door.Assembled());
        return enterHub;
    }
    // An instant save pass of every record, then the run ends.
    void SaveAndStop() {
        // The save has to be durable before the run stops, since the next Boot reads what was
        // stored.
        ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
        Stop();
    }
};

TEST_F(GarageDoorInGame, TheDoorTakesTheWoodAssemblesOnServerTimeAcrossARebootAndIsClaimed) {
    BootWithWood();
    RunToHub();
    // The cast gives null both when there is no current objective and when it is of another kind,
    // so one assertion covers both.
    auto* objective = dynamic_cast<AssembleObjective*>(CurrentObjective());
    ASSERT_NE(objective, nullptr) << "the door's objective leads the camp";
    EXPECT_EQ(objective->Id(), kDoorObjective);
    RepairableBuildingBehaviour& door = Door();
    EXPECT_EQ(door.Id, kDoor);
    EXPECT_FALSE(door.Assembled());
    EXPECT_EQ(door.RepairDuration(), 3);

    door.PlaceResources("Wood", nullptr, {});
    // The door takes the whole stock: 10 Wood held, 10 placed, 0 left.
    EXPECT_EQ(Held("Wood"), 0);
    ASSERT_TRUE(door.CanPerformAction());
    door.StartAction();
    ASSERT_TRUE(door.IsRepairInProgress());
    // One frame lets the progress panel appear; with 1/60 s gone of 3 s the door can't be
    // constructed yet.
    session->StepFrame(1.0F / 60.0F);
    std::vector<ActionProgressFloatingInfo*> panels =
        session->World().FindObjectsOfType<ActionProgressFloatingInfo>(false);
    ASSERT_EQ(panels.size(), 1U);
    EXPECT_EQ(panels.front()->Target(), &door);
    EXPECT_FALSE(door.Constructed());
    SaveAndStop();

    // Mid-wait the game closes; the server's clock runs on.
    server.Clock().Set(kServerStart + 60);
    Boot();
    RunToHub();
    Objective* waiting = CurrentObjective();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->Id(), kDoorObjective);
    EXPECT_FALSE(waiting->Completed()) << "assembling is not yet claimed";
    // A new lookup, because the earlier reference belongs to the scene of the stopped run.
    RepairableBuildingBehaviour& restored = Door();
    // Right after loading the repair still counts as in progress although its time has passed; it
    // turns into a constructed door once frames run.
    EXPECT_TRUE(restored.IsRepairInProgress());
    ASSERT_TRUE(Step([&] { return restored.Constructed(); }));
    auto* notices = Ui().GetDialog<ActionCompletedNotificationDialog>();
    ASSERT_NE(notices, nullptr);
    // Checked before back() is used below, which needs a list that isn't empty.
    ASSERT_FALSE(notices->Received().empty());
    EXPECT_EQ(notices->Received().back().bodyInfo, "ASSEMBLED");
    EXPECT_EQ(notices->Received().back().titleInfo, "GARAGE_DOOR");

    // Puts the player at the door, which the claim dialog waits for. A null result means there is
    // no player to place.
    ASSERT_NE(session_test::SpawnedPlayerAt(*session->Project(), restored.transform()->Position()),
              nullptr);
    auto* claim = Ui().GetDialog<ClaimDialog>();
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(Step([&] { return claim->IsActive(); })) << "standing at the finished door";
    EXPECT_EQ(claim->CurrentBuilding(), &restored);
    claim->Claim();
    EXPECT_TRUE(restored.Assembled());
    Objective* done = nullptr;
    // Searches the whole list by id instead of asking for the current objective, since the claim
    // may have moved the system on to another one.
    for (const auto& listed : Project<IObjectiveSystem>().Objectives()) {
        if (listed && listed->Id() == kDoorObjective) {
            done = listed.Get();
        }
    }
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->Completed());
    EXPECT_THAT(Project<ISaveDataService>().GetCurrentMapData().completedObjectives,
                ::testing::Contains(kDoorObjective));
    SaveAndStop();

    // The third run shows that the claim itself was saved: the door stays assembled, the objective
    // stays completed and the wood doesn't come back.
    Boot();
    RunToHub();
    EXPECT_TRUE(Door().Assembled());
    EXPECT_EQ(Held("Wood"), 0);
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kDoorObjective));
    EXPECT_TRUE(Project<IRepairableFacade>().IsAssembledOnAnyMap(std::string(kDoor)));
}

TEST_F(GarageDoorInGame, TheDoorIsDoneThreeSecondsAfterItsStartAndIsClaimedFromItsPanel) {
    BootWithWood();
    RunToHub();
    RepairableBuildingBehaviour& door = Door();
    door.PlaceResources("Wood", nullptr, {});
    door.StartAction();
    // 150 frames of 1/60 s make 2.5 s, half a second short of the repair time.
    for (int frame = 0; frame < 150; ++frame) {
        session->StepFrame(1.0F / 60.0F);
    }
    EXPECT_FALSE(door.Constructed()) << "2.5 s into 3";
    std::vector<ActionProgressFloatingInfo*> panels =
        session->World().FindObjectsOfType<ActionProgressFloatingInfo>(false);
    ASSERT_EQ(panels.size(), 1U);
    // The same panel is kept through the rest of the test: its claim button is first hidden, then
    // offered, and after the click the panel is inactive.
    ActionProgressFloatingInfo& panel = *panels.front();
    EXPECT_FALSE(panel.claimButton->gameObject()->ActiveSelf());
    ASSERT_TRUE(Step([&] { return door.Constructed(); }));
    EXPECT_EQ(Ui().GetDialog<ActionCompletedNotificationDialog>()->Received().back().bodyInfo,
              "ASSEMBLED");
    // The panel follows the door's state a frame later, so the button is looked at only after one
    // more step.
    session->StepFrame(1.0F / 60.0F);
    ASSERT_TRUE(panel.claimButton->gameObject()->ActiveSelf()) << "the time is up";
    panel.claimButton->OnClick.Raise();
    EXPECT_TRUE(door.Assembled());
    EXPECT_FALSE(panel.gameObject()->ActiveSelf()) << "back in its pool";
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kDoorObjective));
}

// Reactions placed beside the door at run time, as a scene would carry them.
TEST_F(GarageDoorInGame, AClaimCanMoveThePlayerAndSendASpriteToTheExpeditionButton) {
    BootWithWood();
    RunToHub();
    RepairableBuildingBehaviour& door = Door();
    PlayerBehaviour* player =
        session_test::SpawnedPlayerAt(*session->Project(), door.transform()->Position());
    ASSERT_NE(player, nullptr);
    // A spot well away from the door, with different x and z so that swapped axes would show.
    engine::GameObject* target = session->World().CreateGameObject("Beyond the door");
    target->transform()->SetPosition({4.0F, 0.0F, 9.0F});
    {
        // Both components get their fields and their injected services inside this scope. Ending
        // it earlier would let them come alive with the building, the target or the sprite name
        // still unset.
        auto dormant = session->World().Dormant();
        auto* teleport = door.gameObject()->AddComponent<TeleportPlayerOnAssembleComplete>();
        teleport->repairBuilding = &door;
        teleport->playerTargetPosition = target->transform();
        door.gameObject()->AddComponent<EmitExpeditionButtonParticleOnAssemble>()->spriteToEmit =
            "Gear";
        // Comes after both components are added, because injection covers what the object carries
        // at that moment.
        Project<InstantiatorProvider>().Instantiator().InjectGameObject(*door.gameObject());
    }
    ExpeditionMapButton* enterHub = RepairAndClaimTheDoor();
    ASSERT_NE(enterHub, nullptr);
    // No frame has run since the claim, so the player has to be moved within the claim itself. The
    // glow below is different: it waits for the sprite to arrive and needs frames.
    EXPECT_FLOAT_EQ(player->transform()->Position().x, 4.0F);
    EXPECT_FLOAT_EQ(player->transform()->Position().z, 9.0F);
    EXPECT_TRUE(player->gameObject()->ActiveSelf());
    EXPECT_TRUE(Step([&] { return enterHub->glow->ActiveSelf(); }))
        << "the sprite's arrival shows the way out";
}

// The camp's own door, as shipped, sends its sprite to the expedition button when claimed: the
// door opens the way out of the camp.
TEST_F(GarageDoorInGame, TheShippedDoorsClaimLightsTheWayOutOnTheExpeditionButton) {
    BootWithWood();
    RunToHub();
    // No reactions are added in this test, so a glow after the claim comes from components the
    // scene itself carries.
    ASSERT_NE(session_test::SpawnedPlayerAt(*session->Project(), Door().transform()->Position()),
              nullptr);
    ExpeditionMapButton* enterHub = RepairAndClaimTheDoor();
    ASSERT_NE(enterHub, nullptr);
    EXPECT_TRUE(Step([&] { return enterHub->glow->ActiveSelf(); }))
        << "the sprite's arrival shows the way out";
}

// The claim sends the camp's mechanic from where he waits to his place by the garage, a second
// after it, carrying his wrench; he arrives once and stays.
TEST_F(GarageDoorInGame, TheClaimWalksTheMechanicToHisPlaceWithHisWrench) {
    BootWithWood();
    RunToHub();
    const auto mechanics = session->World().FindObjectsOfType<NpcMechanicAnimations>(true);
    ASSERT_EQ(mechanics.size(), 1U);
    NpcMechanicAnimations& mechanic = *mechanics.front();
    ASSERT_NE(mechanic.OwnerNpc(), nullptr) << "a walking NPC carries his figure";
    // A reference to the live transform, while the destination below is a copied position. The
    // distance lambda therefore measures how far he still is from a fixed point each time it is
    // called.
    const engine::Transform& body = *mechanic.OwnerNpc()->transform();
    const engine::Vector3 place = mechanic.destinationTransform->Position();
    const auto fromPlace = [&] { return engine::Vector3::Distance(body.Position(), place); };
    // Establishes the starting distance; without it the later check for less than 0.5 would also
    // pass for a mechanic who never moved.
    EXPECT_GT(fromPlace(), 1.0F) << "waits away from his place before the door is open";
    EXPECT_FALSE(mechanic.wrench->ActiveSelf());
    // Counts instead of setting a flag, so that a second arrival would be noticed at the end.
    int arrivals = 0;
    const engine::ScopedSubscription arriving(mechanic.OnNpcReachedDestination(),
                                              [&] { ++arrivals; });

    RepairableBuildingBehaviour& door = Door();
    door.PlaceResources("Wood", nullptr, {});
    door.StartAction();
    ASSERT_TRUE(Step([&] { return door.Constructed(); }));
    session->StepFrame(1.0F / 60.0F);
    const std::vector<ActionProgressFloatingInfo*> panels =
        session->World().FindObjectsOfType<ActionProgressFloatingInfo>(false);
    ASSERT_EQ(panels.size(), 1U);
    // Claims from the floating panel, so the player needn't stand at the door as the dialog would
    // require.
    panels.front()->claimButton->OnClick.Raise();
    ASSERT_TRUE(door.Assembled());
    // 30 frames are half a second, inside the one-second delay before he sets off.
    for (int frame = 0; frame < 30; ++frame) {
        session->StepFrame(1.0F / 60.0F);
    }
    EXPECT_GT(fromPlace(), 1.0F) << "half a second after the claim he has not set off";

    ASSERT_TRUE(Step([&] { return arrivals > 0; })) << fromPlace();
    EXPECT_LT(fromPlace(), 0.5F) << body.Position().x << " " << body.Position().z;
    EXPECT_TRUE(mechanic.wrench->ActiveSelf());
    // The wrench must hang from its holder as well as be visible, or it wouldn't move along with
    // him.
    EXPECT_EQ(mechanic.wrench->transform()->Parent(), mechanic.wrenchHolder.Get());
    // Two more seconds (120 frames) in which he must neither arrive again nor drift off.
    for (int frame = 0; frame < 120; ++frame) {
        session->StepFrame(1.0F / 60.0F);
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(fromPlace(), 0.5F);
}

}  // namespace
}  // namespace game
