#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/DisableDarknessWhileCinematicActive.h"
#include "support/FakeSceneService.h"
#include "support/QuietCinematics.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

// Counts how often the darkness is derived again.
class DerivingLight final : public testing::FakeLightService {
public:
    void ShouldBeActive() override { ++derived; }
    int derived = 0;
};

// Only the watched cinematic lifts the darkness at its start and derives it again at its end;
// after a scene change starts it hears nothing more.
TEST(DarknessWhileCinematic, TheWatchedCinematicLiftsTheDarknessUntilItEnds) {
    engine::World world;
    test_support::QuietCinematics cinematics;
    test_support::FakeSceneService scenes;
    DerivingLight light;
    auto* watched = world.CreateGameObject("Intro")->AddComponent<Cinematic>();
    auto* other = world.CreateGameObject("Other")->AddComponent<Cinematic>();
    auto* lift =
        world.CreateGameObject("Darkness")->AddComponent<DisableDarknessWhileCinematicActive>();
    lift->cinematic = watched;
    lift->Construct(cinematics, light, scenes);
    light.TurnOn(true);

    cinematics.cinematicStart.Raise(*other);
    EXPECT_TRUE(light.IsActive()) << "another cinematic";
    cinematics.cinematicEnd.Raise(*other);
    EXPECT_EQ(light.derived, 0);

    cinematics.cinematicStart.Raise(*watched);
    EXPECT_FALSE(light.IsActive());
    cinematics.cinematicEnd.Raise(*watched);
    EXPECT_EQ(light.derived, 1);

    scenes.started.Raise();
    light.TurnOn(true);
    cinematics.cinematicStart.Raise(*watched);
    EXPECT_TRUE(light.IsActive()) << "no longer listening";
}

}  // namespace
}  // namespace game
