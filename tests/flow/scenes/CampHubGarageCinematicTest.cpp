/*
 * Drives one garage-door completion through the running hub session and checks the scene before,
 * during and after the cinematic it sets off, then again after a save and reboot. The fixture's
 * constructor stores the player's progress, the test body starts the session on it, and event
 * counters together with lookups by object name show what happened. Two scene objects carry the
 * lasting result, the debris that disappears and the open door that takes its place.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/WriteBatch.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/states/IGameStateMachine.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/input/IInputService.h"

namespace game {
namespace {

constexpr const char* kGarage = "9a70fb47-9290-4312-b302-65202970b5a4";

// The camp as shipped for a player who has not opened the garage yet, every record stored
// as local save passes require.
class CampHubGarageCinematic : public session_test::HubStage {
protected:
    // Runs before the test body, so the progress is stored by the time the session starts.
    CampHubGarageCinematic() { StorePlayerPastTheLessons(); }

    // Walks the world's transforms, inactive ones included, because the open door must be found
    // while it is still hidden. The first match wins if a name repeats, and null comes back if
    // there is none.
    engine::GameObject* Find(const std::string& name) {
        for (engine::Transform* found :
             session->World().FindObjectsOfType<engine::Transform>(true)) {
            if (found->gameObject()->Name() == name) {
                return found->gameObject();
            }
        }
        return nullptr;
    }
};

TEST_F(CampHubGarageCinematic, TheGarageDoorsCompletionPlaysItsCinematicOnceAndTheDoorStaysOpen) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    PlacePlayer({0.0F, 0.0F, -30.0F});
    ICinematicsService& cinematics = Project<ICinematicsService>();
    IInputService& input = Project<IInputService>();
    // Declared ahead of the subscriptions whose callbacks capture them by reference, so they are
    // destroyed after those subscriptions.
    int starts = 0;
    int ends = 0;
    std::string played;
    const engine::ScopedSubscription started(cinematics.OnCinematicStart(), [&](Cinematic& c) {
        ++starts;
        played = c.gameObject()->Name();
    });
    const engine::ScopedSubscription ended(cinematics.OnCinematicEnd(),
                                           [&](Cinematic&) { ++ends; });
    ASSERT_NE(Find("GarageDoorDebris"), nullptr);
    EXPECT_TRUE(Find("GarageDoorDebris")->ActiveInHierarchy());
    ASSERT_NE(Find("GarageDoorOpen"), nullptr);
    EXPECT_FALSE(Find("GarageDoorOpen")->ActiveInHierarchy());
    Objective* garage = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_NE(garage, nullptr);
    // Guards the completion below, which would otherwise finish whichever step happened to be
    // current.
    ASSERT_EQ(garage->Id(), kGarage);

    garage->CompleteObjective();
    ASSERT_TRUE(session->RunUntil([&] { return starts > 0; }, 120, kFrame));
    EXPECT_EQ(played, "GarageDoorCinematic");
    EXPECT_TRUE(cinematics.IsShowingCinematic());
    EXPECT_FALSE(input.Enabled());
    EXPECT_FALSE(SceneUi().IsUiInteractable()) << "the HUD is hidden";
    EXPECT_FALSE(Find("GarageDoorDebris")->ActiveInHierarchy());
    // The cinematic's opening door stands alone in the shot, without the player.
    EXPECT_FALSE(Find("GarageDoorOpen")->ActiveInHierarchy());
    EXPECT_TRUE(Find("OpeningDoor")->ActiveInHierarchy());
    EXPECT_FALSE(player->gameObject()->ActiveSelf());
    int frames = 0;
    // Steps single frames so that the count measures the cinematic's length; the cap of 600 stops
    // the loop if the cinematic never ends.
    while (cinematics.IsShowingCinematic() && frames < 600) {
        Frames(1);
        ++frames;
    }
    // The door's 2 s clip, then the fade dialog's cover.
    EXPECT_GE(frames * kFrame, 2.0F);
    // Leaves less than 1.5 s for the cover on top of the 2 s clip.
    EXPECT_LT(frames * kFrame, 3.5F);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(input.Enabled());
    EXPECT_TRUE(SceneUi().IsUiInteractable());
    EXPECT_TRUE(Find("GarageDoorOpen")->ActiveInHierarchy()) << "the door stays open";
    EXPECT_FALSE(Find("OpeningDoor")->ActiveInHierarchy());
    EXPECT_TRUE(player->gameObject()->ActiveSelf()) << "the player is back";
    // Gives a second, unwanted start time to show up in the counter.
    Frames(120);
    EXPECT_EQ(starts, 1);

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    Frames(180);
    EXPECT_EQ(starts, 1) << "nothing replays after the reboot";
    // Looked up afresh, since the reboot comes between this check and the earlier ones.
    ASSERT_NE(Find("GarageDoorDebris"), nullptr);
    EXPECT_FALSE(Find("GarageDoorDebris")->ActiveInHierarchy());
    ASSERT_NE(Find("GarageDoorOpen"), nullptr);
    EXPECT_TRUE(Find("GarageDoorOpen")->ActiveInHierarchy());
    EXPECT_FALSE(cinematics.IsShowingCinematic());
}

}  // namespace
}  // namespace game
