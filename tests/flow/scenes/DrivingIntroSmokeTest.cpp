#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/scenes/ISceneService.h"
#include "minigames/driving/CarBehaviour.h"
#include "tests/flow/composition/SessionFixture.h"

namespace game {
namespace {

using session_test::Session;

// A new player's first drive: the smoke over the tutorial zone rises ahead only once the car
// is through the road gates, and stays down before them.
TEST_F(Session, TheFirstDrivesSmokeOverTheTutorialZoneRisesOnceTheCarIsThroughTheGates) {
    session->Start();
    ASSERT_TRUE(RunUntilState("DrivingState"));
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "DrivingIntro");
    engine::ParticleSystem* smoke = nullptr;
    for (auto* system : session->World().FindObjectsOfType<engine::ParticleSystem>(true)) {
        if (system->gameObject()->Name() == "TutorialZoneSmoke") {
            smoke = system;
        }
    }
    ASSERT_NE(smoke, nullptr);
    CarBehaviour* car = CarBehaviour::Instance();
    ASSERT_NE(car, nullptr);
    const auto carAt = [&](float x) {
        engine::Vector3 at = car->transform()->Position();
        at.x = x;
        car->transform()->SetPosition(at);
        for (int frame = 0; frame < 30; ++frame) {
            session->StepFrame(1.0F / 60.0F);
        }
    };
    carAt(100.0F);
    EXPECT_FALSE(smoke->gameObject()->ActiveSelf()) << "before the gates";
    carAt(160.0F);
    EXPECT_TRUE(smoke->gameObject()->ActiveSelf()) << "through the gates";
    EXPECT_GT(smoke->ParticleCount(), 0) << "and rising";
}

}  // namespace
}  // namespace game
