#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/objectives/IObjectiveOrder.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "player/gameplay/CampHubSpawnStrategy.h"
#include "player/gameplay/ExpeditionSpawnStrategy.h"
#include "player/gameplay/TutorialZoneSpawnStrategy.h"
#include "support/FakeSaveDataService.h"

namespace game {
namespace {

// Remembers where it was asked to place the player.
class RecordingSpawner final : public IPlayerSpawnerService {
public:
    bool PlayerHasSpawned() const override { return !spawnedAt.empty(); }
    IPlayerSpawnStrategy* Strategy() override { return nullptr; }
    engine::Event<>& OnPlayerSpawned() override { return spawned; }
    void SpawnAt(const engine::Vector3& position) override { spawnedAt.push_back(position); }
    void StartSpawnSequence() override {}
    engine::Vector3 GetCurrentSpawnSpot() override { return engine::Vector3::zero; }

    std::vector<engine::Vector3> spawnedAt;
    engine::Event<> spawned;

protected:
    IPlayerSpawnStrategyFactory& StrategyFactory() override { std::abort(); }
    void DisposeStrategy() override {}
    void KeepStrategy(std::unique_ptr<IPlayerSpawnStrategy>) override {}
};

struct FixedOrder final : IObjectiveOrder {
    bool IsFirstObjectivePending() override { return firstPending; }
    bool firstPending = false;
};

class CampHubSpawn : public ::testing::Test {
protected:
    CampHubSpawn() {
        car->SetPosition({-14.0F, 0.0F, -14.0F});
        centre->SetPosition({1.0F, 0.0F, 2.0F});
    }
    engine::World world;
    engine::Transform* car = world.CreateGameObject("CarSpawn")->transform();
    engine::Transform* centre = world.CreateGameObject("CenterSpawn")->transform();
    RecordingSpawner spawner;
    FixedOrder objectives;
};

TEST_F(CampHubSpawn, ThePlayerArrivesByTheCarOnlyBeforeTheFirstObjective) {
    const struct {
        const char* name;
        bool firstPending;
        bool byCar;
    } cases[] = {
        {"no objective completed yet", true, true},
        {"the first objective completed, or none at all", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        objectives.firstPending = c.firstPending;
        CampHubSpawnStrategy strategy(spawner, objectives, *car, *centre);
        spawner.spawnedAt.clear();
        strategy.StartSpawnSequence();
        const engine::Vector3 expected = c.byCar ? car->Position() : centre->Position();
        ASSERT_EQ(spawner.spawnedAt.size(), 1U);
        EXPECT_EQ(spawner.spawnedAt.front(), expected);
        EXPECT_EQ(strategy.GetCurrentSpawnSpot(), expected) << "a revive comes back there too";
    }
}

TEST_F(CampHubSpawn, ASpawnTransformGoneWithItsSceneIsLoggedAndReadsAsTheOrigin) {
    CampHubSpawnStrategy strategy(spawner, objectives, *car, *centre);
    centre->gameObject()->Destroy();
    engine::LogCapture log;
    EXPECT_EQ(strategy.GetCurrentSpawnSpot(), engine::Vector3::zero);
    EXPECT_TRUE(log.Contains("centerSpawn"));
}

TEST_F(CampHubSpawn, TheTutorialZonePlacesAtItsStartUntilTheTutorialIsCompletedThenAtTheCamp) {
    test_support::FakeSaveDataService saves;
    TutorialZoneSpawnStrategy strategy(spawner, saves, *centre, *car);
    EXPECT_EQ(strategy.GetCurrentSpawnSpot(), car->Position()) << "the tutorial's start";
    saves.LoadData<GameSaveDataV2>()->completedTutorials.push_back("BreakingResourceTutorial");
    strategy.StartSpawnSequence();
    ASSERT_EQ(spawner.spawnedAt.size(), 1U);
    EXPECT_EQ(spawner.spawnedAt.front(), centre->Position()) << "the camp";
}

TEST(ExpeditionSpawn, TheBuilderPlacesThePlayerAndARevivalComesBackToTheGivenPoint) {
    RecordingSpawner spawner;
    ExpeditionSpawnStrategy strategy(spawner, {4.0F, 0.0F, 9.0F});
    strategy.StartSpawnSequence();
    EXPECT_TRUE(spawner.spawnedAt.empty());
    EXPECT_EQ(strategy.GetCurrentSpawnSpot(), (engine::Vector3{4.0F, 0.0F, 9.0F}));
}

}  // namespace
}  // namespace game
