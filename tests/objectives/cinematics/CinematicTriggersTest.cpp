/*
 * Tests the components that start cinematics or react to them, over the objective services and a
 * cinematics fake that records plays instead of showing anything. A test builds its scene inside
 * Construct, then completes objectives, passes colliders to triggers or raises the start and end
 * events by hand, and runs frames to let delays pass. What follows is read from the recorded
 * plays, the UI and scene load fakes and the objects' active state. As the fake doesn't end a
 * cinematic by itself, tests set showing, call the stored completion or raise cinematicEnd to move
 * on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipPlayOnEnable.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/IHarvestingStateEntry.h"
#include "foundation/states/LoadSceneParameters.h"
#include "foundation/utils/SceneInstance.h"
#include "objectives/ObjectiveSceneFixture.h"
#include "objectives/cinematics/CheckpointCompletedCinematicTrigger.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/CinematicsTrigger.h"
#include "objectives/cinematics/DisableCameraLogic.h"
#include "objectives/cinematics/LoadSceneAfterCinematic.h"
#include "objectives/cinematics/ObjectiveCompletedCinematicTrigger.h"
#include "objectives/cinematics/ObjectsActivatorStateHandler.h"
#include "objectives/cinematics/ShowCinematicOnObjective.h"
#include "objectives/cinematics/TeleportPlayerOnCinematicStart.h"
#include "objectives/reactions/CinematicReaction.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "support/WorldFrames.h"
#include "ui/UiFixture.h"
#include "ui/popups/ModularPopupGameObjectsActivator.h"

namespace objectives_test {
namespace {

constexpr const char* kDoor = "0a3f6b1e-5c2d-4e8f-9a7b-1c2d3e4f5a60";
constexpr const char* kBlock = "0a3f6b1e-5c2d-4e8f-9a7b-1c2d3e4f5a61";
constexpr float kFrame = 0.05f;

// Dialog state is set directly by the tests through the two flags, while calls to hide or show the
// UI are counted and change nothing else.
class PopupUi : public game::testing::FakeUiManager {
public:
    using FakeUiManager::FakeUiManager;
    bool AnyPopupDialogOpen() const override { return popupOpen; }
    bool AnyFullScreenDialogOpen() const override { return fullScreenOpen; }
    void Hide(bool) override { ++hides; }
    void Show(bool) override { ++shows; }
    bool popupOpen = false;
    bool fullScreenOpen = false;
    int hides = 0;
    int shows = 0;
};

// Keeps the scene loads asked of it.
class LoadRecorder : public IGameStateMachine {
public:
    IState* ActiveState() const override { return nullptr; }
    engine::Event<IState*>& OnStateEnter() override { return enter_; }
    engine::Event<IState*>& OnStateExit() override { return exit_; }
    // The parameters are kept whole, with their Done callback, so a test can finish the load
    // itself at the moment it chooses.
    void EnterLoadSceneState(LoadSceneParameters parameters) override {
        loads.push_back(std::move(parameters));
    }
    void RebootGame() override {}
    std::vector<LoadSceneParameters> loads;

protected:
    // No state is ever created here, so a requested load goes no further than the loads list.
    std::shared_ptr<IState> Transition(StateCreator) override { return nullptr; }

private:
    engine::Event<IState*> enter_;
    engine::Event<IState*> exit_;
};

class HarvestingEntry : public IHarvestingStateEntry {
public:
    void EnterHarvestingState() override { ++entered; }
    int entered = 0;
};

// Kept in a base class of its own so that the fakes exist before ObjectiveScene is constructed,
// which is handed a binding function that refers to them. Within the struct, canvas comes before
// ui because ui is built from it.
struct TriggerFakes {
    TriggerFakes() { uiProvider.UIManager = &ui; }
    engine::World canvasWorld;
    engine::Canvas& canvas =
        *canvasWorld.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    PopupUi ui{canvas};
    UIManagerProvider uiProvider;
    LoadRecorder stateMachine;
    HarvestingEntry harvesting;
};

// The triggers over the objective services, quiet cinematics and the shared routine runner;
// frames of 50 ms.
class CinematicTriggers : protected TriggerFakes, public ObjectiveScene {
protected:
    // TriggerFakes stands first in the base list and is complete by now, so the lambda may use its
    // members through this. Binding by FromInstance hands the components the very objects that the
    // tests inspect.
    CinematicTriggers()
        : ObjectiveScene([this](engine::DiContainer& c) {
              c.Bind<UIManagerProvider>().FromInstance(uiProvider);
              c.Bind<IGameStateMachine>().To<LoadRecorder>().FromInstance(stateMachine);
              c.Bind<IHarvestingStateEntry>().To<HarvestingEntry>().FromInstance(harvesting);
              c.BindInterfacesAndSelfTo<CoroutineRunner>()
                  .FromNewComponentOnNewGameObject()
                  .NonLazy();
          }) {
        engine::Time::ResetForTests();
    }
    ~CinematicTriggers() override {
        // The player is withdrawn from SceneInstance while it still exists; after the next line
        // that registration would point at a destroyed object. Leftover routines and the clock
        // outlive the fixture, so they are reset too.
        SceneInstance<PlayerBehaviour>::Clear(player_);
        test_support::DestroyAllObjects(world);
        engine::RoutineRunner::Current().StopAll();
        engine::Time::ResetForTests();
    }

    test_support::QuietCinematics& cinematics() {
        return container.Resolve<test_support::QuietCinematics>();
    }
    void Frames(int count) { test_support::RunWorldFrames(world, count, kFrame); }
    Cinematic& AddCinematic(const char* name) {
        engine::GameObject* object = world.CreateGameObject(name);
        Placing(*object);
        return *object->AddComponent<Cinematic>();
    }
    // The scene's player, with a collider of its own.
    engine::Collider& AddPlayer() {
        engine::GameObject* object = world.CreateGameObject("Player");
        object->SetActive(false);  // a bare player that never wakes
        player_ = object->AddComponent<PlayerBehaviour>();
        SceneInstance<PlayerBehaviour>::Set(player_);
        return *object->AddComponent<engine::BoxCollider>();
    }
    PlayerBehaviour* Player() const { return player_; }
    engine::GameObject* Prop(const char* name, bool active = true) {
        engine::GameObject* object = world.CreateGameObject(name);
        Placing(*object);
        object->SetActive(active);
        return object;
    }
    // A collider on an object without PlayerBehaviour, for showing that a zone ignores whatever
    // isn't the player.
    engine::Collider& AddStranger() {
        return *world.CreateGameObject("Crate")->AddComponent<engine::BoxCollider>();
    }

private:
    PlayerBehaviour* player_ = nullptr;
};

TEST_F(CinematicTriggers, AnObjectivesCompletionPlaysUnlessTheBlockIsDoneAndWaitsOutPopups) {
    struct Case {
        const char* name;
        const char* door;  // each case its own objective, the scenes share the saves
        bool blockDone;
        // Frames for which a popup stays open after the objective completes; 0 means that none was
        // open.
        int popupFrames;
        float delay;
        bool plays;
    };
    const Case cases[] = {
        {"behind a popup", "0a3f6b1e-5c2d-4e8f-9a7b-1c2d3e4f5a72", false, 20, 0.5f, true},
        {"after its delay", "0a3f6b1e-5c2d-4e8f-9a7b-1c2d3e4f5a70", false, 0, 0.5f, true},
        {"the block objective done", kDoor, true, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cinematics().plays.clear();
        Objective* door = nullptr;
        Objective* block = nullptr;
        Cinematic* cinematic = nullptr;
        Construct([&] {
            door = &AddObjective("Door", c.door);
            // The block objective exists only in the case that needs it and is registered ahead of
            // the door. It is current first, and completing it below makes the door current, as
            // the ASSERT on GetCurrentObjective requires.
            if (c.blockDone) {
                block = &AddObjective("Block", kBlock);
                AddRegistry({block, door});
            } else {
                AddRegistry({door});
            }
            cinematic = &AddCinematic("DoorCinematic");
            auto* trigger =
                cinematic->gameObject()->AddComponent<ObjectiveCompletedCinematicTrigger>();
            trigger->objectiveId = c.door;
            // Set in all the cases, also where no such objective is registered: an id that isn't
            // completed must not hold the cinematic back.
            trigger->blockCinematicObjectiveId = kBlock;
            trigger->cinematic = cinematic;
            trigger->cinematicStartDelay = c.delay;
        });
        Refresh();
        if (block != nullptr) {
            block->CompleteObjective();
            Refresh();
        }
        ASSERT_EQ(system().GetCurrentObjective(), door);
        // Switched off before the objective completes, so that finding it active later proves the
        // trigger switched it on.
        cinematic->gameObject()->SetActive(false);
        ui.popupOpen = c.popupFrames > 0;
        door->CompleteObjective();
        if (c.popupFrames > 0) {
            // 20 frames are 1 s, twice the 0.5 s delay. A delay that ran on behind the popup would
            // have started the cinematic by now.
            Frames(c.popupFrames);
            EXPECT_TRUE(cinematics().plays.empty()) << "not while a popup is open";
            ui.popupOpen = false;
        }
        // For 0.5 s this gives 10 frames. After 8 of them, 0.4 s, nothing may have played; 5 more
        // make 0.65 s and the cinematic must have started. In the popup case the count begins when
        // the popup closes, so the full delay is still to come.
        const int delayFrames = static_cast<int>(c.delay / kFrame);
        Frames(delayFrames - 2);
        EXPECT_TRUE(cinematics().plays.empty()) << "not before the delay";
        Frames(5);
        if (c.plays) {
            EXPECT_THAT(cinematics().plays, ::testing::ElementsAre(cinematic));
            EXPECT_TRUE(cinematic->gameObject()->ActiveSelf());
        } else {
            EXPECT_TRUE(cinematics().plays.empty());
        }
        // The cases share one world and one set of services. Announcing a scene change and
        // destroying this case's objects keeps its trigger from answering the next case's
        // objective.
        scenes.started.Raise();
        door->gameObject()->Destroy();
        cinematic->gameObject()->Destroy();
        if (block != nullptr) {
            block->gameObject()->Destroy();
        }
    }
}

TEST_F(CinematicTriggers, TheCheckpointTriggerSavesFirstAndFiresOnce) {
    engine::Collider& playerBody = AddPlayer();
    Cinematic* cinematic = nullptr;
    CheckpointCompletedCinematicTrigger* trigger = nullptr;
    Construct([&] {
        cinematic = &AddCinematic("Intro");
        engine::GameObject* zone = world.CreateGameObject("Zone");
        Placing(*zone);
        trigger = zone->AddComponent<CheckpointCompletedCinematicTrigger>();
        trigger->checkpointId = "GATE_SEEN";
        trigger->cinematic = cinematic;
        trigger->cinematicStartDelay = 0.2f;
    });
    auto& checkpoints = container.Resolve<ICheckpointService>();
    bool savedFirst = false;
    cinematics().acceptPlays = true;
    // Samples the checkpoint at the moment of the play request. Looking after the frames have run
    // would show that it was saved, but not that it was saved before the cinematic started.
    cinematics().onPlay = [&] { savedFirst = checkpoints.IsCheckpointCompleted("GATE_SEEN"); };

    trigger->OnTriggerEnter(AddStranger());
    EXPECT_FALSE(trigger->TriggerEntered()) << "only the player sets it off";
    // The second entry falls within the 0.2 s delay, while the first start is still pending. It
    // must neither hide the UI again nor queue another play.
    trigger->OnTriggerEnter(playerBody);
    trigger->OnTriggerEnter(playerBody);
    EXPECT_EQ(ui.hides, 1);
    Frames(10);
    EXPECT_THAT(cinematics().plays, ::testing::ElementsAre(cinematic));
    EXPECT_TRUE(savedFirst);
    // Now the cinematic has been played and the delay is long over, so what keeps the trigger
    // quiet is the earlier entry and no longer a pending start.
    trigger->OnTriggerEnter(playerBody);
    Frames(10);
    EXPECT_EQ(cinematics().plays.size(), 1U);
}

TEST_F(CinematicTriggers, ACompletedCheckpointKeepsTheTriggerQuietFromTheFirstEntry) {
    engine::Collider& playerBody = AddPlayer();
    // Completed before the trigger is built. TriggerEntered is then true straight after Construct,
    // with no collider having touched the zone, so the player's entry finds the trigger already
    // spent.
    container.Resolve<ICheckpointService>().CompleteCheckpoint("GATE_SEEN");
    CheckpointCompletedCinematicTrigger* trigger = nullptr;
    Construct([&] {
        engine::GameObject* zone = world.CreateGameObject("Zone");
        Placing(*zone);
        trigger = zone->AddComponent<CheckpointCompletedCinematicTrigger>();
        trigger->checkpointId = "GATE_SEEN";
        trigger->cinematic = &AddCinematic("Intro");
    });
    EXPECT_TRUE(trigger->TriggerEntered());
    trigger->OnTriggerEnter(playerBody);
    Frames(10);
    EXPECT_TRUE(cinematics().plays.empty());
    EXPECT_EQ(ui.hides, 0);
}

TEST_F(CinematicTriggers, TheEndOfItsCinematicLoadsTheIndexedSceneIntoHubPlay) {
    struct Case {
        int sceneIndex;
        const char* scene;  // null: nothing loads
    };
    // Indices 5 and 7 lead to a hub scene. 42 belongs to no scene and must end in a logged error
    // instead of a load.
    const Case cases[] = {{5, "CampHub"}, {7, "AirportHub"}, {42, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneIndex);
        stateMachine.loads.clear();
        // The log is shared by the cases, so it is emptied to keep an earlier message from
        // satisfying the check for index 42.
        log.Clear();
        Cinematic* mine = nullptr;
        Cinematic* other = nullptr;
        Construct([&] {
            mine = &AddCinematic("Outro");
            other = &AddCinematic("Other");
            auto* loader = mine->gameObject()->AddComponent<LoadSceneAfterCinematic>();
            loader->cinematic = mine;
            loader->sceneIndex = c.sceneIndex;
        });
        cinematics().cinematicEnd.Raise(*other);
        EXPECT_TRUE(stateMachine.loads.empty()) << "another cinematic changes nothing";
        cinematics().cinematicEnd.Raise(*mine);
        if (c.scene == nullptr) {
            EXPECT_TRUE(stateMachine.loads.empty());
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no scene has the index 42"));
        } else {
            ASSERT_EQ(stateMachine.loads.size(), 1U);
            const LoadSceneParameters& load = stateMachine.loads.front();
            EXPECT_EQ(load.SceneToLoad, c.scene);
            EXPECT_TRUE(load.UseCurtain);
            EXPECT_FLOAT_EQ(load.CurtainFadeTime, 0.2f);
            const int before = harvesting.entered;
            // The recorder loads nothing, so the test calls Done itself. That callback is what
            // enters the harvesting state; the count is compared with the one before because it
            // carries over from case to case.
            load.Done();
            EXPECT_EQ(harvesting.entered, before + 1);
        }
        // The loads list isn't cleared before this second end. The expected size is therefore the
        // one load from above, or none for the unknown index, and a loader still listening would
        // add to it.
        mine->gameObject()->SetActive(false);
        cinematics().cinematicEnd.Raise(*mine);
        EXPECT_EQ(stateMachine.loads.size(), c.scene != nullptr ? 1U : 0U)
            << "a disabled loader stops listening";
    }
}

TEST_F(CinematicTriggers, TheTriggerPlaysAfterItsRealDelayAndSwitchesItsObjectsOnAtTheEnd) {
    CinematicsTrigger* trigger = nullptr;
    Cinematic* cinematic = nullptr;
    engine::GameObject* revealed = nullptr;
    Construct([&] {
        cinematic = &AddCinematic("Reveal");
        revealed = Prop("Revealed", false);
        trigger = Prop("Trigger")->AddComponent<CinematicsTrigger>();
        trigger->cinematic = cinematic;
        // The empty entry comes before the real one, so revealed is reached only if the loop skips
        // the gap and carries on.
        trigger->enableOnCinematicOver = {{}, revealed};
    });
    cinematics().acceptPlays = true;
    trigger->TriggerCinematic();
    // 8 frames are 0.4 s, short of the half second; 4 more make 0.6 s.
    Frames(8);
    EXPECT_TRUE(cinematics().plays.empty()) << "the default delay is half a second";
    Frames(4);
    ASSERT_THAT(cinematics().plays, ::testing::ElementsAre(cinematic));
    EXPECT_FALSE(revealed->ActiveSelf());
    // Runs the callback that the trigger handed over with its play request, which stands for the
    // cinematic's end. Up to this call the object has to stay hidden, even though the play itself
    // was accepted.
    cinematics().completions.front()();
    EXPECT_TRUE(revealed->ActiveSelf()) << "the missing entry is skipped";
}

TEST_F(CinematicTriggers, TheZoneStartsItsCinematicOnlyWhileThePlayerIsInDuringItsObjective) {
    constexpr const char* kZone = "0a3f6b1e-5c2d-4e8f-9a7b-1c2d3e4f5a80";
    constexpr const char* kEarlier = "0a3f6b1e-5c2d-4e8f-9a7b-1c2d3e4f5a81";
    engine::Collider& playerBody = AddPlayer();
    Objective* earlier = nullptr;
    Cinematic* cinematic = nullptr;
    ShowCinematicOnObjective* zone = nullptr;
    Construct([&] {
        earlier = &AddObjective("Earlier", kEarlier);
        Objective& mine = AddObjective("Zone", kZone);
        AddRegistry({earlier, &mine});
        cinematic = &AddCinematic("ZoneCinematic");
        zone = Prop("Zone")->AddComponent<ShowCinematicOnObjective>();
        zone->objective = kZone;
        zone->cinematic = cinematic;
        zone->cinematicStartDelay = 0.2f;
    });
    cinematics().acceptPlays = true;
    // The fake doesn't report a cinematic as showing by itself. Setting the flag on each play lets
    // the zone see its own cinematic running, until the test clears it to mark the end.
    cinematics().onPlay = [this] { cinematics().showing = true; };
    Refresh();
    // The zone's Tick is called by hand, once before each 50 ms frame, so ten rounds give it ten
    // chances to start within 0.5 s.
    auto tickFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            zone->Tick();
            Frames(1);
        }
    };

    zone->OnTriggerEnter(AddStranger());
    EXPECT_FALSE(zone->PlayerInTrigger()) << "only the player counts";
    // The player enters while the earlier objective is current and stays inside. When the zone's
    // objective becomes current, the cinematic has to start without a new entry.
    zone->OnTriggerEnter(playerBody);
    tickFor(10);
    EXPECT_TRUE(cinematics().plays.empty()) << "another objective is current";
    earlier->CompleteObjective();
    Refresh();
    // The 0.2 s delay spans several ticks before showing turns true. A zone that looked only at
    // showing would queue a fresh start on each of them.
    tickFor(10);
    EXPECT_EQ(cinematics().plays.size(), 1U) << "one start pending at a time, not one a tick";
    EXPECT_EQ(ui.hides, 1);
    EXPECT_TRUE(cinematic->gameObject()->ActiveSelf());
    cinematics().showing = false;
    tickFor(10);
    EXPECT_EQ(cinematics().plays.size(), 2U) << "once ended it starts again";
    // Cleared again so that a running cinematic can't be what holds the zone back; the player's
    // exit is the one thing that differs from the round before.
    cinematics().showing = false;
    zone->OnTriggerExit(playerBody);
    tickFor(10);
    EXPECT_EQ(cinematics().plays.size(), 2U) << "not once the player left";
}

TEST_F(CinematicTriggers, HandlersFollowOnlyTheirOwnCinematic) {
    AddPlayer();
    Cinematic* mine = nullptr;
    Cinematic* other = nullptr;
    engine::GameObject* hidden = nullptr;
    engine::GameObject* target = nullptr;
    Construct([&] {
        mine = &AddCinematic("Mine");
        other = &AddCinematic("Other");
        hidden = Prop("Hidden");
        auto* handler = Prop("Handler")->AddComponent<CinematicObjectsHandler>();
        handler->cinematic = mine;
        handler->disabledObjectsDuringCinematic = {hidden, {}};
        target = Prop("Target");
        // Away from the origin, where the player stands, so that a teleport shows in the position
        // and its absence does too.
        target->transform()->SetPosition({4.0f, 0.0f, -2.0f});
        auto* teleport = Prop("Teleport")->AddComponent<TeleportPlayerOnCinematicStart>();
        teleport->cinematic = mine;
        teleport->targetPosition = target->transform();
    });
    cinematics().cinematicStart.Raise(*other);
    EXPECT_TRUE(hidden->ActiveSelf());
    EXPECT_EQ(Player()->transform()->Position(), engine::Vector3::zero);
    cinematics().cinematicStart.Raise(*mine);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(Player()->transform()->Position(), engine::Vector3(4.0f, 0.0f, -2.0f));
    cinematics().cinematicEnd.Raise(*other);
    EXPECT_FALSE(hidden->ActiveSelf());
    cinematics().cinematicEnd.Raise(*mine);
    EXPECT_TRUE(hidden->ActiveSelf());
    // The hidden object is active again at this point. Raising the start once more would switch it
    // off if the handler were still subscribed.
    scenes.started.Raise();
    cinematics().cinematicStart.Raise(*mine);
    EXPECT_TRUE(hidden->ActiveSelf()) << "the handler stops at the scene change";
}

TEST_F(CinematicTriggers, TheSecondaryCameraIsOffWhileACinematicShowsOrAFullScreenDialogIsOpen) {
    engine::Camera* camera = nullptr;
    Construct([&] {
        camera = Prop("SecondCamera")->AddComponent<engine::Camera>();
        Prop("Logic")->AddComponent<DisableCameraLogic>()->camera = camera;
    });
    struct Case {
        bool showing;
        bool fullScreen;
        bool enabled;
    };
    // The four combinations of the two flags; the camera is on only when both are false. One
    // camera goes through them in turn, so the second case also shows it being switched off after
    // it was on.
    const Case cases[] = {
        {false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "showing " << c.showing << ", full screen " << c.fullScreen);
        cinematics().showing = c.showing;
        ui.fullScreenOpen = c.fullScreen;
        // The flags are merely stored by the fakes, so a frame has to pass for the logic to read
        // them and set the camera.
        Frames(1);
        EXPECT_EQ(camera->Enabled(), c.enabled);
    }
}

TEST_F(CinematicTriggers, APopupWhoseObjectiveIsDoneStartsFinished) {
    constexpr const char* kPopup = "0a3f6b1e-5c2d-4e8f-9a7b-1c2d3e4f5a90";
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = clip->id = "GateOpen";
    clip->length = 2.0f;
    // The open case must come first: the id added to the saved completions stays there, and a
    // later round would find the objective done.
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done ? "objective done" : "objective open");
        if (done) {
            saves.Completed(MapType::CampHub).push_back(kPopup);
        }
        engine::GameObject* opened = nullptr;
        engine::AnimationPlayer* player = nullptr;
        engine::ClipPlayOnEnable* animation = nullptr;
        Construct([&] {
            opened = Prop("Opened", false);
            engine::GameObject* popup = Prop("Popup");
            popup->AddComponent<ModularPopupGameObjectsActivator>()->gameObjectsToEnableOnClick = {
                opened};
            // Left inactive, so the clip isn't started by the object being enabled. A state on the
            // player after Construct then comes from the handler.
            engine::GameObject* animated = Prop("Animated", false);
            player = animated->AddComponent<engine::AnimationPlayer>();
            animation = animated->AddComponent<engine::ClipPlayOnEnable>();
            animation->clipTransition.clip =
                engine::AssetRef<engine::AnimationClip>("GateOpen", clip);
            auto* handler = popup->AddComponent<ObjectsActivatorStateHandler>();
            handler->Id = kPopup;
            handler->soloAnimation = animation;
        });
        // Nobody has clicked the popup. With the objective done, the objects meant for the click
        // are on from the start; with it open, they stay off.
        EXPECT_EQ(opened->ActiveSelf(), done);
        // A null state means that the player hasn't taken up the clip. A normalized time of 1
        // stands for the full length, here 2 s into the 2 s clip.
        const engine::AnimationState* state = player->GetState(animation->clipTransition);
        if (done) {
            ASSERT_NE(state, nullptr);
            EXPECT_FLOAT_EQ(state->NormalizedTime(), 1.0f) << "the end pose";
        } else {
            EXPECT_EQ(state, nullptr);
        }
    }
}

}  // namespace
}  // namespace objectives_test
