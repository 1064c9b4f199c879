#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/di/DiContainer.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/frame/CoroutineRunner.h"
#include "hub/NpcMachinistAnimations.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/npcs/MachinistPopupHandler.h"
#include "objectives/Objective.h"
#include "objectives/popups/SpeechBubble.h"
#include "support/CompletedObjectives.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "tests/hub/npcs/BubbleLayer.h"
#include "ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/world/WorldSpaceDialog.h"

namespace {

using namespace game;

constexpr float kFrame = 0.05F;

// The station the gates need; built or not as the case says.
class Station final : public RepairableBuildingBehaviour {
public:
    void Build(bool built) { SetRepairState(built); }
};

// The train's station with the machinist (working place 1 unit from the door) and his hint,
// over the world-space layer with one pooled bubble.
class MachinistHint : public npc_test::BubbleScene {
protected:
    MachinistHint() {
        auto& c = container;
        BindShared(c);
        c.Bind<IObjectiveSystem>().To<test_support::CompletedObjectives>().FromInstance(objectives);
        BuildContainer(c);
        texts.texts = {{"GATE_NEED_ELECTRICITY", "The gates need power"},
                       {"FIX_THE_TRAIN", "Fix the train"}};
        MakeLayer();
        MakeStation();
    }

    void MakeLayer() {
        const npc_test::BubbleLayer made = npc_test::MakeBubbleLayer(scene, container, ui);
        layer = made.layer;
        bubble = made.bubble;
    }
    void MakeStation() {
        engine::World& world = scene.GetWorld();
        // Inactive: only its built state is read here.
        engine::GameObject* building = world.CreateGameObject("Station");
        building->SetActive(false);
        station = building->AddComponent<Station>();
        fixTrain = world.CreateGameObject("FixTrain")->AddComponent<Objective>();
        openGates = world.CreateGameObject("OpenGates")->AddComponent<Objective>();
        machinist = world.CreateGameObject("Machinist")->AddComponent<NpcMachinistAnimations>();
        machinist->model = world.CreateGameObject("Model", *machinist->transform());
        engine::GameObject* work = world.CreateGameObject("Work");
        engine::GameObject* door = world.CreateGameObject("Door");
        door->transform()->SetPosition({1.0F, 0.0F, 0.0F});
        machinist->waypoints = {work->transform(), door->transform()};
    }
    MachinistPopupHandler& Place() {
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* place = scene.GetWorld().CreateGameObject("MachinistHint");
        handler = place->AddComponent<MachinistPopupHandler>();
        handler->fixTrainObjective = fixTrain;
        handler->openGatesObjective = openGates;
        handler->building = station;
        handler->machinist = machinist;
        handler->distanceToPlayerToDisplay = 8.0F;
        container.Instantiator().InjectGameObject(*place);
        return *handler;
    }
    void Seconds(float seconds) {
        test_support::RunWorldFrames(scene.GetWorld(), static_cast<int>(seconds / kFrame + 0.5F),
                                     kFrame);
    }
    // The shown bubble's text, or "" with none shown.
    std::string Hint() const {
        const auto* shown = dynamic_cast<const SpeechBubble*>(handler->ShownBubble());
        return shown != nullptr && shown->gameObject()->ActiveSelf() ? shown->bubbleText->GetText()
                                                                     : "";
    }

    test_support::CompletedObjectives objectives;
    engine::DiContainer container{scene.GetWorld()};
    WorldSpaceDialog* layer = nullptr;
    SpeechBubble* bubble = nullptr;
    Station* station = nullptr;
    Objective* fixTrain = nullptr;
    Objective* openGates = nullptr;
    NpcMachinistAnimations* machinist = nullptr;
    MachinistPopupHandler* handler = nullptr;
};

// At the start of a scene: no station, the gates need power; a built station with the train
// broken, fix the train (he stands at work already); a fixed train, or none broken, nothing.
TEST_F(MachinistHint, TheHintAtTheSceneStartFollowsTheStationAndTheTrain) {
    struct Case {
        const char* name;
        bool built;
        bool fixed;
        bool brokenTrain;
        std::string hint;
    };
    const std::vector<Case> cases{
        {"no station", false, false, true, "The gates need power"},
        {"no station, train fixed", false, true, true, "The gates need power"},
        {"station built", true, false, true, "Fix the train"},
        {"train fixed", true, true, true, ""},
        {"no broken train in the scene", true, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (handler != nullptr) {
            handler->gameObject()->Destroy();
            layer->floatingInfoPool->DisableAll(true);
            Seconds(kFrame);
        }
        station->Build(c.built);
        fixTrain->SetCompleted(c.fixed);
        Place();
        if (!c.brokenTrain) {
            handler->fixTrainObjective = nullptr;
        }
        Seconds(0.1F);
        EXPECT_EQ(Hint(), "") << "decided 0.2 s after the scene starts";
        Seconds(0.2F);
        EXPECT_EQ(Hint(), c.hint);
        EXPECT_FALSE(bubble->ButtonEnabled());
    }
}

// The station is built in the running scene: the gates' bubble goes at the next objective
// change, the train's waits until the machinist has walked in, and goes once the train is fixed.
TEST_F(MachinistHint, FixTheTrainWaitsForTheMachinistToWalkIn) {
    Place();
    Seconds(0.3F);
    ASSERT_EQ(Hint(), "The gates need power");
    station->Build(true);
    objectives.displayChanged.Raise();
    Seconds(0.3F);
    EXPECT_EQ(Hint(), "") << "the machinist has not arrived";

    machinist->SetState(TrainState::Arrived);
    Seconds(0.3F);
    EXPECT_EQ(Hint(), "") << "still walking from the door";
    Seconds(0.5F);
    EXPECT_FALSE(machinist->Walking());
    EXPECT_EQ(Hint(), "Fix the train");

    fixTrain->SetCompleted(true);
    objectives.displayChanged.Raise();
    Seconds(0.3F);
    EXPECT_EQ(Hint(), "");
}

}  // namespace
