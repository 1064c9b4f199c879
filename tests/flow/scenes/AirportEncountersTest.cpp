/*
 * Runs the airport hub in a full session, frame by frame, and checks three scripted encounters:
 * the terminal invasion, the staff door's zombies and the electric zombie at the gate. Tests load
 * the scene through LoadAirport, set an encounter off by completing an objective, moving the
 * player or tapping, and time its steps as frames times kFrame. Checkpoints decide what a later
 * load shows, so some tests enter the airport again in the same session and then look their scene
 * objects up afresh. Each test ends by expecting no logged errors about the airport's objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "audiofx/tweening/BaseTapAnimationWidget.h"
#include "audiofx/tweening/TapAnimationDialog.h"
#include "audiofx/tweening/TapAnimationSequence.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/WriteBatch.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/IHarvestingStateEntry.h"
#include "foundation/states/LoadSceneParameters.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/AirportInteriorStaffDoorCinematic.h"
#include "objectives/cinematics/AirportTerminalInvasionCinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/cinematics/TerminalGateElectricCinematic.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/flow/scenes/LandedPlayer.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/input/IInputService.h"

namespace game {
namespace {

// Compared with the id of the current objective after the load, which shows that the stored player
// stands right before the invasion.
constexpr const char* kInvasion = "3c8e5a71-4d2b-4f96-a0e1-7b5c9d2e6f10";
constexpr const char* kInvasionWatched = AirportTerminalInvasionCinematic::kCheckpointId;
constexpr const char* kStaffDoorShown =
    AirportInteriorStaffDoorCinematic::INTERIOR_ENCOUNTER_SHOWED_CHECKPOINT;

// The airport's encounters on the airport hub scene "AirportHub", loaded into hub play from
// the running camp as the game loads a hub.
class AirportEncounters : public session_test::HubStage {
protected:
    // Done in the constructor so that the save is in place before LoadAirport starts the session.
    AirportEncounters() { StorePlayerPastTheLessons(); }

    // Goes through the running camp: the airport is entered only once the harvesting state is
    // reached. A failed ASSERT in here returns from this function alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void LoadAirport() {
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        ASSERT_NO_FATAL_FAILURE(EnterAirport());
        // Until the terminal step is done the truck drives the player in first.
        ASSERT_TRUE(session->RunUntil(
            [&] { return session_test::PlayerLanded(Project<IPlayerGameplayFacade>()); }, 60 * 4,
            kFrame));
    }
    void EnterAirport() { EnterHubScene("AirportHub"); }
    template <typename T>
    T* Find() {
        // Passing true takes in inactive objects. The first match is returned, which suits types
        // the scene holds once.
        const auto found = session->World().FindObjectsOfType<T>(true);
        return found.empty() ? nullptr : found.front();
    }
    // Inactive objects are searched too, since the doors and bodies under test are switched off at
    // some point. The first object of that name wins, so a name looked up here should be unique in
    // the scene.
    engine::GameObject* Object(const std::string& name) {
        for (engine::Transform* found :
             session->World().FindObjectsOfType<engine::Transform>(true)) {
            if (found->gameObject()->Name() == name) {
                return found->gameObject();
            }
        }
        return nullptr;
    }
    // Handles that no longer give an enemy are skipped. The list is a snapshot, so call again
    // after frames have run.
    std::vector<ActorEnemy*> Alive() {
        std::vector<ActorEnemy*> alive;
        for (const auto& enemy : Project<IEnemyFacade>().Registry().Enemies()) {
            if (enemy.Get() != nullptr && enemy->Alive()) {
                alive.push_back(enemy.Get());
            }
        }
        return alive;
    }
    bool Checkpoint(const char* id) {
        return Project<ICheckpointService>().IsCheckpointCompleted(id);
    }
    // The errors logged about the fixture's objects, one line each.
    std::string Errors() const {
        std::string errors;
        for (const engine::LogEntry& entry : log.Entries()) {
            // The match is case-sensitive: an error counts only if its text has one of these
            // words, so errors about other objects don't fail these tests.
            const bool ours = entry.message.find("Airport") != std::string::npos ||
                              entry.message.find("Terminal") != std::string::npos ||
                              entry.message.find("Staff") != std::string::npos;
            if (entry.level == engine::LogLevel::Error && ours) {
                errors += entry.message + "\n";
            }
        }
        return errors;
    }
    // Null means either no AnimationPlayer or no current state yet. The invasion tests take the
    // change from null to non-null on "BrokenDoors" as the moment of the burst.
    const engine::AnimationState* DoorState(const char* object) {
        auto* player = Object(object)->GetComponent<engine::AnimationPlayer>();
        return player != nullptr ? player->CurrentState() : nullptr;
    }
};

TEST_F(AirportEncounters, TheInvasionObjectivesCompletionRunsTheInvasionInItsOrder) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport());
    ASSERT_NO_FATAL_FAILURE(PlacePlayer({0.0F, 0.0F, -6.0F}));
    IInputService& input = Project<IInputService>();
    Objective* objective = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_NE(objective, nullptr);
    ASSERT_EQ(objective->Id(), kInvasion);
    engine::GameObject* doors = Object("BrokenDoors");
    ASSERT_NE(doors, nullptr);
    EXPECT_FALSE(doors->ActiveSelf());
    EXPECT_TRUE(Object("Barricade")->ActiveSelf());

    objective->CompleteObjective();
    EXPECT_FALSE(input.Enabled()) << "input off at once";
    // The first frame each step shows, in seconds after the completion.
    float doorsShown = -1.0F;
    // -1 stands for "not seen yet". The guards in the loop test for it, so only the first frame of
    // a step is noted, and a step that never comes fails its check below.
    float burst = -1.0F;
    float zombies = -1.0F;
    float watched = -1.0F;
    std::vector<ActorEnemy*> seen;
    std::vector<EnemyType> order;
    bool panned = false;
    // Ends on the frame the checkpoint is seen, or after 360 frames if it never comes.
    for (int frame = 1; frame <= 60 * 6 && watched < 0.0F; ++frame) {
        Frames(1);
        const float at = static_cast<float>(frame) * kFrame;
        if (doorsShown < 0.0F && doors->ActiveSelf()) {
            doorsShown = at;
            // Checked on this very frame, because interaction is given back by the end of the run.
            EXPECT_FALSE(SceneUi().IsUiInteractable());
        }
        if (burst < 0.0F && DoorState("BrokenDoors") != nullptr) {
            burst = at;
        }
        panned = panned || Project<ICinematicsService>().IsCameraPanning();
        // Records each enemy once, in order of first sight; those that appear on the same frame
        // keep the registry's order.
        for (ActorEnemy* enemy : Alive()) {
            if (std::find(seen.begin(), seen.end(), enemy) == seen.end()) {
                seen.push_back(enemy);
                order.push_back(enemy->Type());
            }
        }
        if (zombies < 0.0F && !Alive().empty()) {
            zombies = at;
        }
        if (Checkpoint(kInvasionWatched)) {
            watched = at;
        }
    }
    // Traced: doors at 0.3 s, burst at 0.3 + 0.9 = 1.2 s, zombies no sooner than 1.2 + 2 = 3.2 s.
    // Two frames of slack absorb the stepping. The zombies have a lower bound only, so a later
    // arrival passes.
    EXPECT_NEAR(doorsShown, 0.3F, 2 * kFrame) << "doors and the pan after 0.3 s";
    EXPECT_TRUE(panned) << "the camera pans to the doors";
    EXPECT_NEAR(burst, 1.2F, 2 * kFrame) << "the burst 0.9 s later";
    EXPECT_GE(zombies, 3.2F - 2 * kFrame) << "the zombies 2 s after the burst";
    ASSERT_GT(watched, 0.0F) << "the checkpoint once the last is in place";
    EXPECT_EQ(order,
              (std::vector<EnemyType>{EnemyType::Walker, EnemyType::Walker, EnemyType::Tank}))
        << "walkers, then tanks";
    EXPECT_TRUE(input.Enabled());
    EXPECT_TRUE(SceneUi().IsUiInteractable());
    EXPECT_FALSE(Object("Barricade")->ActiveSelf());
    EXPECT_TRUE(Object("OpenHall")->ActiveSelf());
    EXPECT_EQ(Errors(), "");
}

TEST_F(AirportEncounters, ALoadWithTheInvasionCutShortReplaysItWithTheShorterPanDelay) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport());
    ASSERT_NO_FATAL_FAILURE(PlacePlayer({0.0F, 0.0F, -6.0F}));
    Project<IObjectiveSystem>().GetCurrentObjective()->CompleteObjective();
    // Half a second at 60 frames a second: after the doors at 0.3 s and before the burst at 1.2 s,
    // so the run is cut before its checkpoint.
    Frames(30);
    ASSERT_NO_FATAL_FAILURE(EnterAirport());
    EXPECT_TRUE(Project<IInputService>().Enabled()) << "the scene change gave input back";
    EXPECT_FALSE(Checkpoint(kInvasionWatched));
    // Looked up after the second entry, since the doors to watch are those of the newly loaded
    // scene.
    engine::GameObject* doors = Object("BrokenDoors");
    float burst = -1.0F;
    for (int frame = 1; frame <= 60 * 6 && !Checkpoint(kInvasionWatched); ++frame) {
        Frames(1);
        if (burst < 0.0F && DoorState("BrokenDoors") != nullptr) {
            burst = static_cast<float>(frame) * kFrame;
            EXPECT_TRUE(doors->ActiveSelf());
        }
    }
    // A first run bursts at 1.2 s. The replay waits half of the 0.9 s after the doors, so 0.3 +
    // 0.45 = 0.75 s.
    EXPECT_NEAR(burst, 0.75F, 3 * kFrame) << "0.3 s, then 0.45 s to the burst";
    EXPECT_TRUE(Checkpoint(kInvasionWatched));

    ASSERT_NO_FATAL_FAILURE(EnterAirport());
    EXPECT_FALSE(Object("Barricade")->ActiveSelf()) << "watched: the after-state at once";
    EXPECT_TRUE(Object("OpenHall")->ActiveSelf());
    EXPECT_FALSE(Object("BrokenDoors")->ActiveSelf());
    // Longer than the 3.2 s a full run takes to bring out its zombies, so an empty list shows that
    // no run was started.
    Frames(60 * 4);
    EXPECT_TRUE(Alive().empty()) << "nothing replays";
    EXPECT_EQ(Errors(), "");
}

// Disabling leaves a component's routines running, so the cut-short run must stop its own.
TEST_F(AirportEncounters, AnInvasionCutShortByDisablingGivesThePlayerBackAndRunsOnceOnReEnable) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport());
    ASSERT_NO_FATAL_FAILURE(PlacePlayer({0.0F, 0.0F, -6.0F}));
    auto* invasion = Find<AirportTerminalInvasionCinematic>();
    ASSERT_NE(invasion, nullptr);
    Project<IObjectiveSystem>().GetCurrentObjective()->CompleteObjective();
    Frames(30);
    // Makes sure the run has taken control; otherwise the checks after disabling would pass
    // without anything being given back.
    ASSERT_FALSE(SceneUi().IsUiInteractable());

    // No frame runs between this call and the two checks, so input and UI must come back within
    // the call itself.
    invasion->SetEnabled(false);
    EXPECT_TRUE(Project<IInputService>().Enabled());
    EXPECT_TRUE(SceneUi().IsUiInteractable());

    invasion->SetEnabled(true);
    for (int frame = 1; frame <= 60 * 6 && !Checkpoint(kInvasionWatched); ++frame) {
        Frames(1);
    }
    ASSERT_TRUE(Checkpoint(kInvasionWatched));
    // Gives a routine left over from the first run time to bring out its own enemies, which would
    // push the count above three.
    Frames(60 * 2);
    EXPECT_EQ(Alive().size(), 3U) << "two walkers and a tank, once";
    EXPECT_TRUE(SceneUi().IsUiInteractable());
    EXPECT_EQ(Errors(), "");
}

TEST_F(AirportEncounters, TheStaffDoorBreaksForEachZombieAndTheFirstKillMarksItShown) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport());
    ASSERT_NO_FATAL_FAILURE(PlacePlayer({0.0F, 0.0F, -6.0F}));
    auto* door = Find<AirportInteriorStaffDoorCinematic>();
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(session->RunUntil([&] { return door->SpawnedEnemies().size() == 2; }, 120, kFrame))
        << "both zombies wait out of sight";
    for (ActorEnemy* zombie : door->SpawnedEnemies()) {
        EXPECT_FALSE(zombie->gameObject()->ActiveSelf());
    }
    EXPECT_TRUE(Object("ClosedDoor")->ActiveSelf());

    // No call starts the encounter: the door has to notice the player at the new position within
    // 30 frames.
    player->transform()->SetPosition({-18.0F, 0.0F, -8.0F});
    ASSERT_TRUE(session->RunUntil([&] { return door->EncounterStarted(); }, 30, kFrame));
    EXPECT_FALSE(Object("ClosedDoor")->ActiveSelf());
    EXPECT_TRUE(Object("BrokenDoor")->ActiveSelf());
    std::vector<float> breaks;
    unsigned plays = 0;
    // Starts above the clip's end at 1.0, so that the first state seen counts as a break even if
    // its play count were still 0.
    float lastTime = 2.0F;
    for (int frame = 1; frame <= 60 * 3; ++frame) {
        Frames(1);
        const engine::AnimationState* state = DoorState("Door");
        // A break shows as a changed play count or as time running backwards. A clip resting at
        // its end does neither, so it isn't counted again.
        if (state != nullptr &&
            (state->PlayCount() != plays || state->NormalizedTime() < lastTime)) {
            breaks.push_back(static_cast<float>(frame) * kFrame);
        }
        if (state != nullptr) {
            plays = state->PlayCount();
            lastTime = state->NormalizedTime();
        }
    }
    // Fatal, since both entries are read next. The breaks lie 1 s apart, one for each zombie.
    ASSERT_EQ(breaks.size(), 2U);
    EXPECT_NEAR(breaks[0], 0.3F, 2 * kFrame);
    EXPECT_NEAR(breaks[1], 1.3F, 2 * kFrame);

    std::vector<ActorEnemy*> zombies = door->SpawnedEnemies();
    ASSERT_EQ(zombies.size(), 2U);
    Frames(60);
    for (ActorEnemy* zombie : zombies) {
        EXPECT_TRUE(zombie->gameObject()->ActiveSelf()) << "out, and in the fight";
    }
    // Coming out isn't enough: the checkpoint must stay open until a zombie is killed.
    EXPECT_FALSE(Checkpoint(kStaffDoorShown));
    Project<IDamageFacade>().ApplyDamage(DamageArgs(
        1000000, Project<IPlayerGameplayFacade>().GetPlayer(), zombies[0]->Damageable()));
    ASSERT_TRUE(session->RunUntil([&] { return Checkpoint(kStaffDoorShown); }, 60, kFrame))
        << "the first kill marks the encounter shown";

    ASSERT_NO_FATAL_FAILURE(EnterAirport());
    // The earlier pointer belongs to the scene just left, so the door is found again before use.
    door = Find<AirportInteriorStaffDoorCinematic>();
    Frames(60);
    EXPECT_TRUE(door->SpawnedEnemies().empty()) << "shown: nothing is prepared";
    const engine::AnimationState* state = DoorState("Door");
    ASSERT_NE(state, nullptr);
    // 1.0 is the end of the clip, so the door is posed as after a break and isn't playing one.
    EXPECT_FLOAT_EQ(state->NormalizedTime(), 1.0F) << "the door stands broken";
    EXPECT_EQ(Errors(), "");
}

// Disabling leaves a component's routines running, so the door must stop its zombies itself.
TEST_F(AirportEncounters, DisablingTheStaffDoorMidEncounterPutsItsWaitingZombiesBack) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport());
    ASSERT_NO_FATAL_FAILURE(PlacePlayer({0.0F, 0.0F, -6.0F}));
    auto* door = Find<AirportInteriorStaffDoorCinematic>();
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(session->RunUntil([&] { return door->SpawnedEnemies().size() == 2; }, 120, kFrame));
    // Copied before the door is disabled, because its own list is empty afterwards and the zombies
    // still have to be checked.
    const std::vector<ActorEnemy*> zombies = door->SpawnedEnemies();
    player->transform()->SetPosition({-18.0F, 0.0F, -8.0F});
    ASSERT_TRUE(session->RunUntil([&] { return door->EncounterStarted(); }, 30, kFrame));

    // Comes right after the start, ahead of the first break at 0.3 s, so neither zombie is out
    // yet.
    door->SetEnabled(false);
    EXPECT_TRUE(door->SpawnedEnemies().empty()) << "both were still waiting";
    // Runs past both break times, 0.3 s and 1.3 s, so a routine left running would show.
    Frames(60 * 3);
    for (ActorEnemy* zombie : zombies) {
        EXPECT_FALSE(zombie->gameObject()->ActiveSelf()) << "no routine brings it out";
    }
    EXPECT_EQ(Errors(), "");
}

TEST_F(AirportEncounters, TheGatesElectricZombieWaitsHiddenAtItsSpotWithTwiceTheKindsHealth) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport());
    auto* gate = Find<TerminalGateElectricCinematic>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(session->RunUntil([&] { return gate->Enemy() != nullptr; }, 120, kFrame))
        << "the shipped electric kind has a template to take";
    ActorEnemy* zombie = gate->Enemy();
    EXPECT_EQ(zombie->Type(), EnemyType::Electric);
    EXPECT_FALSE(zombie->gameObject()->ActiveSelf());
    EXPECT_EQ(zombie->transform()->Parent(), Object("ZombieSpot")->transform());

    IEnemyFacade& enemies = Project<IEnemyFacade>();
    // A second zombie of the same kind, at the global level, serves as the yardstick, so the test
    // fixes the factor of two and not a health value. The pool answers with a task, which must
    // complete before its result is read.
    const engine::Task<ActorEnemy*> other = enemies.Pool().TakeEnemy(
        EnemyType::Electric, enemies.GlobalLevel(), {0.0F, 0.0F, 30.0F}, {});
    ASSERT_TRUE(session->RunUntil([&] { return other.IsCompleted(); }, 120, kFrame));
    ASSERT_NE(other.Result(), nullptr);
    EXPECT_EQ(zombie->Health()->MaxHealth(), 2 * other.Result()->Health()->MaxHealth());
    enemies.Pool().Put(other.Result());
    EXPECT_EQ(Errors(), "");
}

TEST_F(AirportEncounters, TappingTheGateToItsTargetBreaksItOffAndLetsTheZombieLooseMidClip) {
    ASSERT_NO_FATAL_FAILURE(LoadAirport());
    ASSERT_NO_FATAL_FAILURE(PlacePlayer({18.0F, 0.0F, -9.0F}));
    auto* gate = Find<TerminalGateElectricCinematic>();
    ASSERT_TRUE(session->RunUntil([&] { return gate->Enemy() != nullptr; }, 120, kFrame));
    ActorEnemy* zombie = gate->Enemy();
    auto* taps = Object("TerminalGate")->GetComponent<TapAnimationSequence>();
    auto* tapDialog = SceneUi().GetDialog<TapAnimationDialog>();
    ASSERT_NE(tapDialog, nullptr);
    taps->StartAction();
    ASSERT_TRUE(session->RunUntil([&] { return tapDialog->IsActive(); }, 300, kFrame)) << Errors();
    // The tutorial is clicked away first. The tap loop needs a current widget, as it reads the
    // progress before each tap.
    tapDialog->tutorialButton->ForceClick();
    ASSERT_TRUE(
        session->RunUntil([&] { return tapDialog->CurrentWidget() != nullptr; }, 300, kFrame));
    float reached = 0.0F;
    // One tap is a touch for one frame and a release for another, so 200 taps take at most 400
    // frames. The gate is tested before the widget is used, as completion breaks the tapping off.
    for (int tap = 0; tap < 200 && !gate->IsCompleted(); ++tap) {
        reached = tapDialog->CurrentWidget()->CurrentProgress();
        engine::Input::BeginTouch(0, {540.0F, 600.0F});
        Frames(1);
        engine::Input::EndTouch(0);
        Frames(1);
    }
    ASSERT_TRUE(gate->IsCompleted()) << "the taps reach the gate's target";
    // Holds the progress read before the completing tap, so a gate that lets the taps run on past
    // 0.6 fails here.
    EXPECT_LT(reached, 0.6F) << "not before the target";
    InformationalDialog* messages = SceneUi().GetDialog<InformationalDialog>();
    ASSERT_NE(messages, nullptr) << "placed in the fixture";
    // Passing false leaves inactive objects out, so texts resting in the pool aren't counted and
    // just the shown message remains.
    const std::vector<InfoText*> shown =
        messages->infoTextPool->gameObject()->GetComponentsInChildren<InfoText>(false);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->text->GetText(), "Interrupted!");
    EXPECT_FALSE(taps->IsActive()) << "the tapping is broken off";
    EXPECT_TRUE(Project<IInputService>().Enabled());
    // Completing the gate doesn't free the zombie yet; it stays hidden until the clip has played
    // halfway.
    EXPECT_FALSE(zombie->gameObject()->ActiveSelf());

    // The invasion clip runs 2 s; the zombie comes out at its half, the body goes at its end.
    float loose = -1.0F;
    // Doesn't stop when the zombie comes out at 1.0 s, half of the 2 s clip: the rest of the 3 s
    // lets the clip end, which the check on "GateBody" relies on.
    for (int frame = 1; frame <= 60 * 3; ++frame) {
        Frames(1);
        if (loose < 0.0F && zombie->gameObject()->ActiveSelf()) {
            loose = static_cast<float>(frame) * kFrame;
        }
    }
    EXPECT_NEAR(loose, 1.0F, 3 * kFrame);
    EXPECT_FALSE(Object("GateBody")->ActiveSelf());
    EXPECT_TRUE(SceneUi().IsUiInteractable());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace game
