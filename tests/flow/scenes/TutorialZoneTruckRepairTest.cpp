/*
 * Plays the truck's repair across three runs of the game that share one local server. The first
 * run places the parts and starts the assembly, the second claims it after the server's clock has
 * moved on, and the third checks that the result was saved. Only the first run writes a progress
 * record of its own; the later ones start from what the game stored when it quit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/dialogs/RepairDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/scenes/NamedComponent.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// Step length of a frame in seconds, so Frames(30) is half a second and Frames(60) a full one.
constexpr float kTruckFrame = 1.0F / 60.0F;

// The tutorial zone's truck repaired as a player does it, against the local server's clock:
// a save at the tutorial's first level with the breaking lesson done.
class TutorialZoneTruckRepair : public session_test::ServerBackedSession {
protected:
    TutorialZoneTruckRepair() : ServerBackedSession("tutorial-truck") {}

    // Pass true for the first run only: storing the record again would replace the progress the
    // game saved itself. Because the checks in here are fatal, callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void StartRun(bool storeProgress) {
        // Routines, tasks and input are shared by the whole process, so leftovers of the previous
        // run are cleared before the new session boots.
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Input::ResetForTests();
        Boot();
        if (storeProgress) {
            GameSaveDataV2 progress;
            progress.completedLevel = 1;
            progress.completedTutorials = {"BreakingResourceTutorial"};
            engine::WriteBatch batch;
            batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
            ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        }
        // An exception on the way to the hub becomes a test failure with the run stopped here.
        ASSERT_NO_THROW(RunToHub());
        ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "TutorialZone");
        Frames(30);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            session->StepFrame(kTruckFrame);
        }
    }
    template <typename T>
    T* Named(const std::string& name) {
        return NamedComponent<T>(session->World(), name);
    }
    // Looks the truck up anew on each call, so it finds the current run's truck after a restart.
    // The scene must hold one, as the result is dereferenced at once.
    RepairableBuildingBehaviour& Truck() { return *Named<RepairableBuildingBehaviour>("Truck"); }
    // Moves the player straight onto the truck, then gives the game half a second to notice.
    void StandAtTheTruck() {
        PlayerBehaviour::Instance()->transform()->SetPosition(Truck().transform()->Position());
        Frames(30);
    }
    static bool CombatPowerChangesShow() {
        return PlayerBehaviour::Instance()
            ->GetPlugin<PlayerEquipment>()
            ->ShouldShowCombatPowerChange();
    }
    // Returns the first button with that name below the root, or null when there is none.
    Button* ButtonIn(engine::GameObject& root, const std::string& name) {
        for (Button* button : root.GetComponentsInChildren<Button>(false)) {
            if (button->gameObject()->Name() == name) {
                return button;
            }
        }
        return nullptr;
    }
};

// Standing at the truck opens its repair dialog; the row's button places the five metal parts,
// the action starts the assembly, and once its time has passed the claim repairs it for good.
TEST_F(TutorialZoneTruckRepair, TheTrucksDialogsTakeTheMetalPartsAndClaimTheAssembly) {
    ASSERT_NO_FATAL_FAILURE(StartRun(true));
    EXPECT_FALSE(CombatPowerChangesShow()) << "not before the truck";
    Resource* parts = Project<IInventory>().GetResource("MetalParts");
    ASSERT_NE(parts, nullptr);
    // Exactly the five parts the truck takes, so the inventory must be back at zero once they are
    // placed.
    parts->Add(5, "world");
    auto* repair = Named<RepairDialog>("RepairDialog");
    ASSERT_NE(repair, nullptr) << "the zone places the repair dialog";
    StandAtTheTruck();
    ASSERT_TRUE(repair->IsActive()) << "standing at the truck opens its repair dialog";
    Button* fix = ButtonIn(*repair->gameObject(), "Fix");
    ASSERT_NE(fix, nullptr);
    fix->ForceClick();
    Frames(60);
    EXPECT_EQ(Truck().PlacedAmountOf("MetalParts"), 5);
    EXPECT_EQ(parts->Amount(), 0);
    Button* action = ButtonIn(*repair->gameObject(), "Action");
    ASSERT_NE(action, nullptr);
    action->ForceClick();
    Frames(30);
    EXPECT_TRUE(Truck().IsRepairInProgress());
    EXPECT_FALSE(Truck().IsClaimed()) << "the assembly takes its time";

    // The save has to be written before the session stops, and the clock jumps by 3600 while no
    // game is running, so the assembly ends between two runs.
    session->SaveAndQuit();
    Stop();
    server.Clock().Set(kServerStart + 3600);
    ASSERT_NO_FATAL_FAILURE(StartRun(false));
    auto* claim = Named<ClaimDialog>("ClaimDialog");
    ASSERT_NE(claim, nullptr) << "the zone places the claim dialog";
    StandAtTheTruck();
    ASSERT_TRUE(claim->IsActive()) << "the assembled truck waits for its claim";
    ASSERT_NE(claim->claimButton.Get(), nullptr);
    claim->claimButton->ForceClick();
    Frames(60);
    EXPECT_TRUE(Truck().IsClaimed());
    EXPECT_TRUE(CombatPowerChangesShow()) << "the repaired truck opens the combat power toast";

    // The save the game writes keeps it open.
    session->SaveAndQuit();
    // This time the clock stays put and nothing is claimed, so the toast's state can come only
    // from the save.
    Stop();
    ASSERT_NO_FATAL_FAILURE(StartRun(false));
    EXPECT_TRUE(CombatPowerChangesShow());
}

}  // namespace
}  // namespace game
