#include <gtest/gtest.h>

#include <string>

#include "assets/IAssets.h"
#include "combat/damage/FakeZombieRunner.h"
#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/SessionFixture.h"

namespace game {
namespace {

using session_test::Session;

constexpr float kSceneryFrame = 1.0F / 60.0F;

// The shipped chunk's copy in the camp with its corner at `corner`.
engine::GameObject* ChunkAt(IAssets& assets, const std::string& address,
                            const engine::Vector3& corner) {
    auto prefab = assets.Load<engine::Template>(address);
    return prefab != nullptr
               ? assets.Instantiate(*prefab, corner, engine::Vector3{0.0F, 0.0F, 0.0F})
               : nullptr;
}

// The tracks' acid puddle never dries: a player standing in it loses the acid share of their
// maximum health (1.2 % of 5000) each second, for as long as they stay.
TEST_F(Session, TheTrainCrashsAcidBurnsAPlayerStandingInItEverySecond) {
    PlayerBehaviour* player = CampPlayerAt(engine::Vector3::zero, 5000);
    ASSERT_NE(player, nullptr);
    // The puddle sits 11 m into the chunk on both axes: the player stands in it.
    ASSERT_NE(ChunkAt(Project<IAssets>(), "Expeditions/TrainCrash/TC_TracksNorth",
                      engine::Vector3{-11.0F, 0.0F, -11.0F}),
              nullptr);
    const int perTick =
        Project<IConfigsService>().RemoteGameConfig().combatBalance.GetAcidDamageAmount(5000);
    EXPECT_EQ(perTick, 60);

    session->RunUntil([] { return false; }, static_cast<int>(5.5F / kSceneryFrame), kSceneryFrame);
    const int lost = 5000 - player->CurrentHealth();
    EXPECT_GE(lost, 5 * perTick) << "a burn a second";
    EXPECT_LE(lost, 6 * perTick);
    EXPECT_EQ(lost % perTick, 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "AcidPuddle"));
}

// The embankment's zombie figure runs its path out to the far end and back to its start, over
// and over, at 2 s a metre.
TEST_F(Session, TheEmbankmentsZombieFigureRunsItsPathBackAndForth) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    const engine::Vector3 corner{40.0F, 0.0F, 40.0F};
    ASSERT_NE(ChunkAt(Project<IAssets>(), "Expeditions/TrainCrash/TC_Embankment", corner), nullptr);
    FakeZombieRunner* runner = nullptr;
    for (FakeZombieRunner* each : session->World().FindObjectsOfType<FakeZombieRunner>()) {
        runner = each;
    }
    ASSERT_NE(runner, nullptr);
    const engine::Vector3 start = corner + engine::Vector3{2.0F, 0.0F, 13.0F};
    const engine::Vector3 farEnd = start + engine::Vector3{3.0F, 0.0F, -1.0F};
    const auto near = [&](const engine::Vector3& point) {
        return engine::Vector3::Distance(runner->transform()->Position(), point) < 0.05F;
    };

    // 3 m out and 1 m aside: 8 s.
    EXPECT_TRUE(session->RunUntil([&] { return near(farEnd); }, 60 * 9, kSceneryFrame));
    EXPECT_TRUE(session->RunUntil([&] { return near(start); }, 60 * 9, kSceneryFrame))
        << "and back";
    EXPECT_TRUE(session->RunUntil([&] { return near(farEnd); }, 60 * 9, kSceneryFrame))
        << "and out again";
}

}  // namespace
}  // namespace game
