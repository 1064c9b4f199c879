/*
 * Sends a scavenger between his bike and his seat and checks what he does on the way and on
 * arrival. Choosing a target sets him running at once; the arrival, which the tests raise
 * themselves, settles him in the state of that target. At the bike his model is hidden, at the
 * seat he turns by a delayed tween, which the fixture advances by hand.
 */
#include <gtest/gtest.h>

#include "config/records/NpcConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/MixerState.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/NpcAnimations.h"
#include "hub/npcs/ScavengerNpc.h"
#include "support/ClipOfLength.h"
#include "support/FakeSceneService.h"
#include "tests/ui/UiFixture.h"

namespace {

using namespace game;

// A scavenger between a seat turned a quarter round and a bike; arrivals are reported as the
// path agent reports them.
class ScavengerWalks : public ::testing::Test {
protected:
    ScavengerWalks() {
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
        container.Build();
        seat = world.CreateGameObject("Seat")->transform();
        seat->SetPosition({2.0F, 0.0F, 0.0F});
        // A new object faces 0 degrees, so the seat's 90 make the boy's turn measurable.
        seat->SetEulerAngles({0.0F, 90.0F, 0.0F});
        bike = world.CreateGameObject("Bike")->transform();
        bike->SetPosition({-2.0F, 0.0F, 0.0F});
        auto dormant = world.Dormant();
        engine::GameObject* object = world.CreateGameObject("Boy");
        auto* figure = object->AddComponent<NpcAnimations>();
        figure->animationPlayer = object->AddComponent<engine::AnimationPlayer>();
        boy = object->AddComponent<ScavengerNpc>();
        boy->animations = figure;
        engine::MixerInput idle;
        idle.clip = test_support::ClipOfLength("Idle", 1.0F).clip;
        boy->npcLocomotion.inputs = {idle};
        boy->sitTarget = seat;
        boy->bikeTarget = bike;
        boy->model = world.CreateGameObject("Model");
        container.Instantiator().InjectGameObject(*object);
    }
    ~ScavengerWalks() override { scenes.started.Raise(); }
    void Arrive() { boy->DestinationReached.Raise(); }
    static void Tweens(float seconds) {
        // Rounding while counting down may add a step of 0.02 s. The test leaves room for it: 0.1
        // s stays well inside the wait of 0.2 s.
        for (float left = seconds; left > 0.0F; left -= 0.02F) {
            engine::TweenManager::Current().Update(0.02F, 0.02F);
        }
    }

    // Declared first because the UI manager and the container are built on it, and members are
    // initialised in the order of their declaration.
    engine::World world;
    test_support::FakeSceneService scenes;
    game::testing::FakeUiManager ui{
        *world.CreateGameObject("Canvas")->AddComponent<engine::Canvas>()};
    engine::DiContainer container{world};
    engine::Transform* seat = nullptr;
    engine::Transform* bike = nullptr;
    ScavengerNpc* boy = nullptr;
};

TEST_F(ScavengerWalks, AtTheBikeTheFigureVanishesAtTheSeatItTurnsAsTheSeatDoes) {
    boy->SetBikeTarget();
    EXPECT_EQ(boy->TargetState(), ScavengerState::Bike);
    EXPECT_EQ(boy->CurrentState(), ScavengerState::Running);
    Arrive();
    EXPECT_EQ(boy->CurrentState(), ScavengerState::Bike);
    EXPECT_FALSE(boy->Model()->ActiveSelf());

    // He was hidden at the bike, so a new target has to bring the model back before the run and
    // not only at the arrival.
    boy->SetSitTarget();
    EXPECT_TRUE(boy->Model()->ActiveSelf());
    Arrive();
    EXPECT_EQ(boy->CurrentState(), ScavengerState::Sitting);
    Tweens(0.1F);
    EXPECT_NEAR(boy->transform()->EulerAngles().y, 0.0F, 1.0F) << "the turn waits 0.2 s";
    Tweens(0.6F);
    EXPECT_NEAR(boy->transform()->EulerAngles().y, 90.0F, 1.0F);
}

TEST_F(ScavengerWalks, ASecondReportOfTheSameArrivalChangesNothing) {
    boy->SetBikeTarget();
    Arrive();
    // Shown by hand as a probe: if the second report were handled like the first, it would hide
    // the model again.
    boy->Model()->SetActive(true);
    Arrive();
    EXPECT_TRUE(boy->Model()->ActiveSelf());
}

}  // namespace
