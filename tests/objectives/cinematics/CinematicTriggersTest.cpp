#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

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
#include "objectives/cinematics/LoadSceneAfterCinematic.h"
#include "objectives/cinematics/ObjectiveCompletedCinematicTrigger.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "support/WorldFrames.h"
#include "ui/UiFixture.h"

namespace objectives_test {
namespace {

constexpr const char* kDoor = "0a3f6b1e-5c2d-4e8f-9a7b-1c2d3e4f5a60";
constexpr const char* kBlock = "0a3f6b1e-5c2d-4e8f-9a7b-1c2d3e4f5a61";
constexpr float kFrame = 0.05f;

class PopupUi : public game::testing::FakeUiManager {
public:
    using FakeUiManager::FakeUiManager;
    bool AnyPopupDialogOpen() const override { return popupOpen; }
    void Hide(bool) override { ++hides; }
    void Show(bool) override { ++shows; }
    bool popupOpen = false;
    int hides = 0;
    int shows = 0;
};

// Keeps the scene loads asked of it.
class LoadRecorder : public IGameStateMachine {
public:
    IState* ActiveState() const override { return nullptr; }
    engine::Event<IState*>& OnStateEnter() override { return enter_; }
    engine::Event<IState*>& OnStateExit() override { return exit_; }
    void EnterLoadSceneState(LoadSceneParameters parameters) override {
        loads.push_back(std::move(parameters));
    }
    void RebootGame() override {}
    std::vector<LoadSceneParameters> loads;

protected:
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
        cinematic->gameObject()->SetActive(false);
        ui.popupOpen = c.popupFrames > 0;
        door->CompleteObjective();
        if (c.popupFrames > 0) {
            Frames(c.popupFrames);
            EXPECT_TRUE(cinematics().plays.empty()) << "not while a popup is open";
            ui.popupOpen = false;
        }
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
    cinematics().onPlay = [&] { savedFirst = checkpoints.IsCheckpointCompleted("GATE_SEEN"); };

    trigger->OnTriggerEnter(AddStranger());
    EXPECT_FALSE(trigger->TriggerEntered()) << "only the player sets it off";
    trigger->OnTriggerEnter(playerBody);
    trigger->OnTriggerEnter(playerBody);
    EXPECT_EQ(ui.hides, 1);
    Frames(10);
    EXPECT_THAT(cinematics().plays, ::testing::ElementsAre(cinematic));
    EXPECT_TRUE(savedFirst);
    trigger->OnTriggerEnter(playerBody);
    Frames(10);
    EXPECT_EQ(cinematics().plays.size(), 1U);
}

TEST_F(CinematicTriggers, ACompletedCheckpointKeepsTheTriggerQuietFromTheFirstEntry) {
    engine::Collider& playerBody = AddPlayer();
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
    const Case cases[] = {{5, "CampHub"}, {7, "AirportHub"}, {42, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneIndex);
        stateMachine.loads.clear();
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
            load.Done();
            EXPECT_EQ(harvesting.entered, before + 1);
        }
        mine->gameObject()->SetActive(false);
        cinematics().cinematicEnd.Raise(*mine);
        EXPECT_EQ(stateMachine.loads.size(), c.scene != nullptr ? 1U : 0U)
            << "a disabled loader stops listening";
    }
}

}  // namespace
}  // namespace objectives_test
