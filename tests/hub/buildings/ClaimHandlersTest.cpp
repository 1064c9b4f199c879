/*
 * Exercises the claim dialog and the hub objects that react to claims, objectives and checkpoints:
 * the radio button, the courier's door and the plumbing door. Handlers are injected from a
 * sub-container that binds a coroutine runner, checkpoints and objective events owned by the
 * fixture. Tests can therefore finish an objective with Complete, run a recorded delay by hand and
 * look at the checkpoints directly. The helpers build each door with its clips and fields set
 * before it wakes, so its starting state can be checked as soon as the helper returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/CourierRoomDoorHandler.h"
#include "hub/buildings/PlumbingDoorAnimation.h"
#include "hub/buildings/RadioClaimAnimation.h"
#include "hub/npcs/NpcCourierSequenceElement.h"
#include "hub/radio/RadioButton.h"
#include "objectives/Objective.h"
#include "support/ManualCoroutineRunner.h"
#include "tests/hub/buildings/BuildingFixture.h"
#include "ui/core/Button.h"

namespace buildings_test {
namespace {

// Three separate ids let a test finish each stage of the courier's door alone and in an order of
// its choosing.
constexpr const char* kStill = "2a1b3c4d-0001-4e5f-8a9b-0c1d2e3f4a5b";
constexpr const char* kOpen = "2a1b3c4d-0002-4e5f-8a9b-0c1d2e3f4a5b";
constexpr const char* kHide = "2a1b3c4d-0003-4e5f-8a9b-0c1d2e3f4a5b";

// Completing a checkpoint only stores its id and does not raise the event, so a handler sees it by
// asking. The set makes repeated completion harmless.
struct Checkpoints : ICheckpointService {
    engine::Event<const std::string&>& OnCheckpointCompleted() override { return completedEvent; }
    bool IsCheckpointCompleted(const std::string& id) override { return completed.contains(id); }
    void CompleteCheckpoint(const std::string& id) override { completed.insert(id); }
    std::set<std::string> completed;
    engine::Event<const std::string&> completedEvent;
};

// The hub scene's handlers of claims and story doors, with a hand-run real-time delay and
// checkpoints the test sets.
class ClaimHandlers : public BuildingScene {
protected:
    ClaimHandlers() {
        handlers = container.CreateSubContainer();
        handlers->Bind<ICoroutineRunner>().To<test_support::ManualCoroutineRunner>().FromInstance(
            runner);
        handlers->Bind<ICheckpointService>().To<Checkpoints>().FromInstance(checkpoints);
        handlers->Bind<MapTypeProvider>().FromInstance(mapType);
        // Both contracts resolve to the same ObjectiveSystem, so the list of finished objectives
        // and the completion events a handler sees come from one source.
        handlers->Bind<ICompletedObjectives>().To<ObjectiveSystem>().FromInstance(objectives);
        handlers->Bind<IObjectiveIdEvents>().To<ObjectiveSystem>().FromInstance(objectives);
        handlers->Build();
    }
    // This body runs before the fixture's members are destroyed. Objects injected from handlers
    // may still refer to the runner, the checkpoints or the map type, so they have to go first;
    // the base destructor would be too late.
    ~ClaimHandlers() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    // The order matters: the id is saved, the system is updated, and only then is the event
    // raised, so a listener that checks the finished objectives finds the new one. The event
    // carries the same marker for every id and does not tell which objective was completed.
    void Complete(const std::string& objective) {
        saves.GetCurrentMapData().completedObjectives.push_back(objective);
        objectives.UpdateObjective();
        objectives.OnObjectiveCompleted().Raise(*completedMarker());
    }
    // An objective of no registry, only to carry the completion event.
    Objective* completedMarker() {
        // Made on first use and then reused, so a test that completes several objectives has a
        // single marker. The scene's world owns it.
        if (marker == nullptr) {
            marker = scene.GetWorld().CreateGameObject("Marker")->AddComponent<Objective>();
        }
        return marker;
    }
    static engine::ClipTransition Clip(const std::string& name, float length) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        engine::ClipTransition transition;
        transition.clip = engine::AssetRef<engine::AnimationClip>(name, std::move(clip));
        return transition;
    }
    static std::string Playing(const engine::AnimationPlayer& player) {
        const engine::AnimationClip* clip = player.CurrentClip();
        return clip != nullptr ? clip->name : "";
    }
    // Plain pointers to objects that the scene's world owns; they are valid only as long as that
    // world keeps the objects.
    struct CourierRoom {
        CourierRoomDoorHandler* door;
        engine::GameObject* zombies;
        NpcCourierSequenceElement* courier;
    };
    CourierRoom MakeCourierRoom() {
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* object = scene.GetWorld().CreateGameObject("CourierDoor");
        auto* door = object->AddComponent<CourierRoomDoorHandler>();
        door->animation = object->AddComponent<engine::AnimationPlayer>();
        door->idleClip = Clip("Idle", 1.0F);
        door->shakingClip = Clip("Shaking", 1.0F);
        // This length of 2.5 s is what the door's delay is later compared with, so the two numbers
        // have to change together.
        door->openClip = Clip("Open", 2.5F);
        engine::GameObject* zombies = scene.GetWorld().CreateGameObject("Zombies");
        door->doorZombies = zombies;
        door->doorStillObjectiveRequirement = kStill;
        door->openDoorObjectiveRequirement = kOpen;
        door->hideEnemiesObjectiveRequirement = kHide;
        auto* courier =
            scene.GetWorld().CreateGameObject("Courier")->AddComponent<NpcCourierSequenceElement>();
        door->courierNpcSequence = courier;
        handlers->Instantiator().InjectGameObject(*object);
        return {door, zombies, courier};
    }

    std::unique_ptr<engine::DiContainer> handlers;
    test_support::ManualCoroutineRunner runner;
    Checkpoints checkpoints;
    MapTypeProvider mapType;
    Objective* marker = nullptr;
};

TEST_F(ClaimHandlers, AClaimFinishesItsBuildingWithItsSoundAndWithoutOneItStaysOpen) {
    claim->claimSE = "Sound claim";
    ui.OpenDialog(*claim, {});
    // No Setup has been called yet, so there is no building to finish. The claim must log an error
    // and leave the dialog open and silent, and the same open dialog is then used for the valid
    // claim.
    claim->Claim();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Building not specified"));
    EXPECT_TRUE(claim->IsActive());
    EXPECT_EQ(sounds.Plays("Sound claim"), 0);

    auto& garage = MakeBuilding("garage", {Pack("Wood", 1)});
    inventory.Hold("Wood", 1);
    garage.PlaceResources("Wood", nullptr, {});
    // The repair is started but not finished here. That is left to the claim, so Assembled turning
    // true shows that the dialog completed the building.
    garage.StartAction();
    int raised = 0;
    // Declared after raised, so the subscription ends before the counter it refers to goes out of
    // scope.
    const engine::ScopedSubscription clicked(claim->OnClaimButtonClicked, [&] { ++raised; });
    claim->Setup("GARAGE_DOOR", "CLAIM", "COMPLETED", nullptr, garage);
    claim->Claim();
    EXPECT_TRUE(garage.Assembled());
    EXPECT_EQ(sounds.Plays("Sound claim"), 1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(claim->IsActive());
}

TEST_F(ClaimHandlers, ClaimingTheCampFliesTheRadioButtonInAndOtherClaimsDoNot) {
    RadioButton* radio = nullptr;
    engine::RectTransform* picture = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& button = scene.AddRect("Radio");
        radio = button.gameObject()->AddComponent<RadioButton>();
        radio->flyObject = scene.AddRect("RadioFly").gameObject();
        // The picture is placed under the claim dialog and set as its image, while the radio
        // button and its flying object stand outside it.
        picture = &scene.AddRect("Picture", claim->GetComponent<engine::RectTransform>());
        claim->image = picture->gameObject()->AddComponent<engine::Image>();
        auto* animation =
            scene.GetWorld().CreateGameObject("Radio claim")->AddComponent<RadioClaimAnimation>();
        animation->radioButton = radio;
        handlers->Instantiator().InjectGameObject(*button.gameObject());
        container.Instantiator().InjectGameObject(*animation->gameObject());
    }
    // The garage is claimed first because a flight started by the camp would still be under way
    // and would hide a wrong reaction to another building.
    auto& garage = MakeBuilding("garage", {Pack("Wood", 1)});
    claim->Setup("GARAGE_DOOR", "CLAIM", "COMPLETED", nullptr, garage);
    claim->Claim();
    EXPECT_FALSE(radio->IsProcessingFly()) << "another building's claim";

    auto* camp = scene.GetWorld().CreateGameObject("Camp")->AddComponent<CampBehaviour>();
    claim->Setup("CAMP", "CLAIM", "COMPLETED", nullptr, *camp);
    claim->Claim();
    EXPECT_TRUE(radio->IsProcessingFly());
}

TEST_F(ClaimHandlers, TheCourierDoorShakesStandsStillAndOpensOnlyForward) {
    CourierRoom room = MakeCourierRoom();
    EXPECT_EQ(Playing(*room.door->animation), "Shaking");
    EXPECT_TRUE(room.zombies->ActiveSelf());
    EXPECT_FALSE(room.courier->CanProgressSequence()) << "held while the door is shut";

    // The first objective only calms the door: the shaking gives way to the idle clip and the
    // zombies disappear, but the door is not open yet.
    Complete(kStill);
    EXPECT_EQ(Playing(*room.door->animation), "Idle");
    EXPECT_FALSE(room.zombies->ActiveSelf());

    Complete(kOpen);
    EXPECT_TRUE(room.door->IsOpened());
    EXPECT_EQ(Playing(*room.door->animation), "Open");
    EXPECT_FALSE(room.courier->CanProgressSequence()) << "not before the open clip played";
    // Asserted, not just expected, because front() on an empty list would be undefined. The delay
    // equals the open clip's 2.5 s, and calling then() stands for that time having passed.
    ASSERT_EQ(runner.delays.size(), 1U);
    EXPECT_FLOAT_EQ(runner.delays.front().duration, 2.5F);
    runner.delays.front().then();
    EXPECT_TRUE(room.courier->CanProgressSequence());

    Complete(kHide);
    // Running the delay by hand leaves its entry in the list, so a size of 1 means that no second
    // delay was requested.
    EXPECT_EQ(runner.delays.size(), 1U) << "an opened door never changes again";
}

TEST_F(ClaimHandlers, HidingTheEnemiesBeforeTheDoorOpensHidesThemWithSmoke) {
    CourierRoom room = MakeCourierRoom();
    auto* smoke =
        scene.GetWorld().CreateGameObject("Smoke")->AddComponent<engine::ParticleSystem>();
    // Assigned after the door has been set up, so the handler must read the field when it hides
    // the enemies and not keep an earlier value.
    room.door->smokeVFX = smoke;
    Complete(kHide);
    EXPECT_FALSE(room.zombies->ActiveSelf());
    EXPECT_TRUE(smoke->IsPlaying());
}

TEST_F(ClaimHandlers, ThePlumbingDoorOpensFromItsPopupAndStaysOpenAfterAReload) {
    // Builds one door and hands its blocking object back through the reference parameter. Calling
    // it twice imitates a reload, because the checkpoints live in the fixture and outlast the
    // first door.
    const auto makeDoor = [&](engine::GameObject*& blocker) {
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* object = scene.GetWorld().CreateGameObject("PlumbingDoor");
        object->AddComponent<engine::AnimationPlayer>();
        auto* door = object->AddComponent<PlumbingDoorAnimation>();
        door->doorOpeningClipTransition = Clip("Opening", 2.0F);
        door->popupButton = scene.AddRect("Open").gameObject()->AddComponent<Button>();
        blocker = scene.GetWorld().CreateGameObject("Pipes");
        door->objectsToDisable = {engine::Ref<engine::GameObject>(blocker)};
        handlers->Instantiator().InjectGameObject(*object);
        return door;
    };
    engine::GameObject* pipes = nullptr;
    PlumbingDoorAnimation* door = makeDoor(pipes);
    auto* player = door->GetComponent<engine::AnimationPlayer>();
    EXPECT_EQ(Playing(*player), "");
    EXPECT_TRUE(pipes->ActiveSelf());
    // The click is raised directly on the button. No frame runs before the checks, so the opening
    // clip must be current and still at its start, with the pipes already gone.
    door->popupButton->OnClick.Raise();
    EXPECT_EQ(Playing(*player), "Opening");
    EXPECT_FLOAT_EQ(player->CurrentState()->NormalizedTime(), 0.0F);
    EXPECT_FALSE(pipes->ActiveSelf());
    EXPECT_TRUE(checkpoints.IsCheckpointCompleted("PLUMBING_ROOM_DOOR_OPENED"));

    engine::GameObject* reloadedPipes = nullptr;
    PlumbingDoorAnimation* reloaded = makeDoor(reloadedPipes);
    auto* reloadedPlayer = reloaded->GetComponent<engine::AnimationPlayer>();
    // The second door finds the checkpoint completed and gets no click. It shows the same clip at
    // its end, 1.0 instead of 0.0, so the opening is not played again.
    EXPECT_EQ(Playing(*reloadedPlayer), "Opening");
    EXPECT_FLOAT_EQ(reloadedPlayer->CurrentState()->NormalizedTime(), 1.0F) << "snapped open";
    EXPECT_FALSE(reloadedPipes->ActiveSelf());
}

}  // namespace
}  // namespace buildings_test
