/*
 * Runs the real ExpeditionBuilder against journaling doubles and checks the order of its steps,
 * where the player starts and comes back, and which enemy level is applied. The fixture sets up
 * one zone with one level, Build() passes them to the builder, and Frames() advances the world so
 * that the build can finish. The tests then read the journal, the captured log and the state of
 * the doubles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/BossLevelConfig.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "expeditions/build/ExpeditionBuilder.h"
#include "expeditions/run/ExpeditionReferences.h"
#include "foundation/contracts/debug/DebugTabExpeditions.h"
#include "support/FakeGameCamera.h"
#include "support/NoAssets.h"
#include "support/NullZonesFacade.h"
#include "support/QuietItemsFactory.h"
#include "support/WorldFrames.h"
#include "tests/combat/bosses/UnaskedBosses.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/expeditions/build/BuilderDoubles.h"
#include "world/chests/IWorldChestFactory.h"

namespace build_test {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

class JournalChests final : public IWorldChestFactory {
public:
    explicit JournalChests(Journal& journal) : journal_(journal) {}
    engine::Task<WorldChest*> CreateWorldEquipmentChest(std::string id, engine::Vector3,
                                                        engine::Quaternion) override {
        // The entry starts with "chest " and the gamble variant with "gamble chest ", so a prefix
        // search for one does not find the other. The id is the last part of both.
        journal_.Add("chest " + id);
        return engine::Task<WorldChest*>::FromResult(nullptr);
    }
    engine::Task<WorldGambleChest*> CreateWorldEquipmentGambleChest(std::string id, engine::Vector3,
                                                                    engine::Quaternion,
                                                                    MTRandomModule&) override {
        journal_.Add("gamble chest " + id);
        return engine::Task<WorldGambleChest*>::FromResult(nullptr);
    }
    // Visuals leave no entry, so a test cannot tell from the journal whether they were requested.
    engine::Task<WorldGambleChestVisuals*> CreateGambleChestVisuals(WorldGambleChestTypeId,
                                                                    engine::Vector3,
                                                                    engine::Quaternion,
                                                                    engine::Transform&) override {
        return engine::Task<WorldGambleChestVisuals*>::FromResult(nullptr);
    }

private:
    Journal& journal_;
};

// Places the player where asked; the strategy is made through a container of its own.
class JournalSpawner final : public IPlayerSpawnerService, public IPlayerSpawnStrategyFactory {
public:
    explicit JournalSpawner(Journal& journal) : journal_(journal) {
        // Binds this object as the spawner service, so that a strategy made through Instantiator()
        // can be given it. The binding has to be in place before Build().
        container_.Bind<IPlayerSpawnerService>().To<JournalSpawner>().FromInstance(*this);
        container_.Build();
    }
    bool PlayerHasSpawned() const override { return spawned_; }
    IPlayerSpawnStrategy* Strategy() override { return strategy_.get(); }
    engine::Event<>& OnPlayerSpawned() override { return onSpawned_; }
    void SpawnAt(const engine::Vector3& position) override {
        spawned_ = true;
        // Only x is recorded, cut to a whole number: a spawn at (-6, 0, -51) reads "spawn at -6".
        // Test points therefore need different whole x values to be told apart.
        journal_.Add("spawn at " + std::to_string(static_cast<int>(position.x)));
    }
    void StartSpawnSequence() override {}
    engine::Vector3 GetCurrentSpawnSpot() override {
        // Until a strategy is kept, or after it has been disposed of, the spot is the origin.
        return strategy_ != nullptr ? strategy_->GetCurrentSpawnSpot() : engine::Vector3::zero;
    }

protected:
    IPlayerSpawnStrategyFactory& StrategyFactory() override { return *this; }
    void DisposeStrategy() override { strategy_.reset(); }
    // Takes ownership of the strategy and replaces the one before. The "respawn point" entry thus
    // marks when the place to come back to was settled, which is separate from the actual "spawn
    // at" entry.
    void KeepStrategy(std::unique_ptr<IPlayerSpawnStrategy> strategy) override {
        strategy_ = std::move(strategy);
        journal_.Add("respawn point");
    }
    engine::IInstantiator& Instantiator() override { return container_.Instantiator(); }

private:
    Journal& journal_;
    engine::DiContainer container_;
    // Declared after the container, so it is destroyed before it.
    std::unique_ptr<IPlayerSpawnStrategy> strategy_;
    bool spawned_ = false;
    engine::Event<> onSpawned_;
};

// Offers the spawner as its one working service. Asking for combat, expedition or revive services
// throws, and there is no player object.
class JournalPlayers final : public IPlayerGameplayFacade {
public:
    explicit JournalPlayers(Journal& journal) : spawner(journal) {}
    IPlayerCombatService& Combat() override { throw std::logic_error("unused"); }
    IPlayerExpeditionService& Expedition() override { throw std::logic_error("unused"); }
    IPlayerSpawnerService& Spawner() override { return spawner; }
    IPlayerReviveService& Reviving() override { throw std::logic_error("unused"); }
    IDamageable* GetPlayer() override { return nullptr; }
    engine::Vector3 GetPlayerPosition() override { return engine::Vector3::zero; }
    JournalSpawner spawner;
};

class NoBosses final : public test_support::UnaskedBosses {};

// A regular run is current; nothing else is asked.
class RegularRun final : public test_support::NullZonesFacade {
public:
    IMapsService& MapsService() override { throw std::logic_error("unused"); }
    // Null stands for "no level config", so the level used in these tests has to come from the
    // SetLevelConfig call in Build().
    const ExpeditionLevelConfigEditor* GetZoneLevelConfig(ExpeditionZoneName, int) override {
        return nullptr;
    }
};

class Builder : public ::testing::Test {
protected:
    Builder() {
        engine::TaskScheduler::Current().Reset();
        configs.service.Load();
        camera = world.CreateGameObject("Camera")->AddComponent<test_support::FakeGameCamera>();
        zone->DisplayName = "ZONE_TEST";
        zone->PrimaryChunks = {engine::AssetRef<engine::Template>("P1"),
                               engine::AssetRef<engine::Template>("P2")};
        zone->SecondaryChunks = {engine::AssetRef<engine::Template>("S1")};
        zone->OneByOneChunks = {engine::AssetRef<engine::Template>("O1")};
        // The arrival point has x = 3 and the player's own point x = -6, which is how the journal
        // shows which of the two was used.
        zone->ArriveTruckSpawnPoints = {{3.0F, 0.0F, 4.0F}};
        zone->PlayerSpawnPoint = {-6.0F, 0.0F, -51.0F};
        zone->cameraMinX = -35.0F;
        zone->cameraMaxX = 31.0F;
        zone->cameraMinZ = -69.0F;
        zone->cameraMaxZ = 12.0F;
        zone->Levels.resize(1);
        progress.level.enemyKillsCount = 6;
        progress.level.equipmentChestsCount = 1;
        progress.level.enemyLevel = 3;
        // Copied once the values are filled in, so the zone's level and the progress agree on 6
        // kills, 1 chest and enemy level 3. Later changes to `progress.level` do not reach the
        // zone.
        zone->Levels[0] = progress.level;
        // The truck does not exist yet, so its services are supplied through this hook when the
        // factory makes one.
        factory.onTruck = [this](ExpeditionArriveTruck& truck) {
            truck.Construct(navigation, enemies, input, sounds, players);
        };
        builder.Initialize();
    }
    ~Builder() override {
        // The builder lets go before the world's objects are destroyed.
        builder.Dispose();
        // This is a static value that would otherwise carry over into the next test.
        DebugTabExpeditions::DebugEnemyLevel = 0;
        test_support::DestroyAllObjects(world);
    }

    engine::Task<void> Build(std::uint32_t seed) {
        // The builder receives a pointer into `zone->Levels`, so that vector must not be resized
        // while a build is running.
        builder.SetZoneConfig(zone)
            .SetLevelIndex(0)
            .SetLevelConfig(&zone->Levels[0])
            .SetGeneratingSeed(seed)
            .OnChunksGenerated([this] { journal.Add("chunks generated"); });
        return builder.Build();
    }
    void Frames(int count) { test_support::RunWorldFrames(world, count, kFrame); }

    engine::World world;
    Journal journal;
    engine::LogCapture log;
    config_test::ServiceRig configs;
    std::shared_ptr<ExpeditionZoneConfigEditor> zone =
        std::make_shared<ExpeditionZoneConfigEditor>();
    JournalGenerator generator{journal, world};
    JournalFactory factory{journal, world};
    test_support::QuietItemsFactory items;
    WaveProgress progress;
    JournalChallenges challenges{journal};
    ExpeditionReferences references;
    RegularRun zones;
    JournalEnemies enemies{journal};
    JournalNavigation navigation{journal};
    NoBosses bosses;
    JournalPlayers players{journal};
    JournalChests chests{journal};
    JournalInput input{journal};
    test_support::NoAssets assets;
    JournalSounds sounds{journal};
    test_support::FakeGameCamera* camera = nullptr;
    // Declared last because it is constructed from the members above, and so that it is destroyed
    // before them.
    ExpeditionBuilder builder{generator,       factory, items,   progress,   challenges, references,
                              configs.service, zones,   enemies, navigation, bosses,     players,
                              chests,          input,   assets,  world};
};

TEST_F(Builder, BuildsTheLevelStepByStepAndRaisesTheLoadTriggerOnce) {
    const engine::Task<void> built = Build(7);
    // The build does not finish within the call, so frames are run before its result is checked.
    Frames(2);
    ASSERT_TRUE(built.IsCompleted());
    // These are prefixes, so "chest " accepts either marker's id. In "2011" the digits are 2
    // primary, 0 special, 1 secondary and 1 one-by-one chunk.
    const std::vector<std::string> order{"truck",
                                         "clean up",
                                         "generate seed 7 lists 2011",
                                         "chunks generated",
                                         "cache spawners",
                                         "rescan",
                                         "chest ",
                                         "enemy level 3",
                                         "combat paused",
                                         "respawn point",
                                         "input off",
                                         "spawn at 3",
                                         "challenge 11 by 1",
                                         "combat resumed",
                                         "input on"};
    // A missing step is reported as -1, so starting at -1 with a strict comparison makes even a
    // missing first step fail.
    int last = -1;
    for (const std::string& step : order) {
        const int at = journal.At(step);
        EXPECT_GT(at, last) << step << " out of order in the journal";
        // Taking the maximum keeps one misplaced step from lowering the bar for those after it.
        last = std::max(last, at);
    }
    // The loads are checked apart from the list above, which leaves their order among themselves
    // open: each must fall between the clean-up and the generation. "load []" comes from the
    // special chunks, which the zone leaves empty.
    for (const char* load : {"load [P1,P2]", "load [S1]", "load [O1]", "load []", "ground"}) {
        const int at = journal.At(load);
        EXPECT_GT(at, journal.At("clean up")) << load;
        EXPECT_LT(at, journal.At("generate")) << load;
    }
    EXPECT_EQ(journal.Count("challenge 11"), 1);
    // The recorded order is minimum x, maximum x, minimum z, maximum z.
    EXPECT_EQ(camera->bounds, (std::vector<float>{-35.0F, 31.0F, -69.0F, 12.0F}));
    EXPECT_EQ(references.ExpeditionArriveTruck.Get(), factory.truck->gameObject());
    EXPECT_EQ(factory.truck->transform()->Position(), (engine::Vector3{3.0F, 0.0F, 4.0F}));
    EXPECT_EQ(players.spawner.GetCurrentSpawnSpot(), zone->PlayerSpawnPoint)
        << "a revived player comes back at the zone's point";
}

TEST_F(Builder, TheDebugEnemyLevelWinsFromOne) {
    // Debug level 0 means "not set" and leaves the configured level 3 in force, while 1 is the
    // lowest value that replaces it.
    for (const auto& [debug, expected] : std::vector<std::pair<int, std::string>>{
             {0, "enemy level 3"}, {1, "enemy level 1"}, {5, "enemy level 5"}}) {
        // The fixture is built three times, and old entries would be counted again without this.
        journal.steps.clear();
        DebugTabExpeditions::DebugEnemyLevel = debug;
        Build(0);
        Frames(2);
        EXPECT_EQ(journal.Count(expected), 1) << "debug level " << debug;
    }
}

TEST_F(Builder, WithoutArrivalPointsThePlayerStartsAtTheZonesSpawnPoint) {
    zone->ArriveTruckSpawnPoints.clear();
    const engine::Task<void> built = Build(0);
    // No frame has run yet, so the checks down to "combat resumed" cover what the build does
    // within the call itself: it logs the empty list, skips the truck and places the player.
    EXPECT_EQ(log.Count("Spawn points list is empty"), 1);
    EXPECT_EQ(journal.Count("truck"), 0);
    EXPECT_GE(journal.At("spawn at -6"), 0);
    EXPECT_EQ(journal.Count("combat resumed"), 0) << "the enemies wait one frame";
    Frames(2);
    ASSERT_TRUE(built.IsCompleted());
    EXPECT_GT(journal.At("combat resumed"), journal.At("spawn at -6"));
    EXPECT_GT(journal.At("input on"), journal.At("spawn at -6"));
}

// The boss level's player enters at its spawn point, but a revive brings it back to its
// respawn point.
TEST_F(Builder, ABossFightEntersAtItsSpawnPointAndRevivesAtItsRespawnPoint) {
    auto level = std::make_shared<BossLevelConfig>();
    // The two points differ in x, 3 to enter and 8 to come back, so that mixing them up would show
    // in the checks below.
    level->playerSpawnPoint = {3.0F, 0.0F, 0.0F};
    level->playerRespawnPoint = {8.0F, 0.0F, 0.0F};
    const engine::Task<engine::GameObject*> built =
        builder.BuildBossFight(level, ExpeditionZoneName::VacationDistrict);
    Frames(2);
    ASSERT_TRUE(built.IsCompleted());
    ASSERT_GE(journal.At("respawn point"), 0);
    // The respawn point has to be settled before the player is placed, although the player is
    // placed elsewhere.
    EXPECT_GT(journal.At("spawn at 3"), journal.At("respawn point"));
    EXPECT_EQ(players.Spawner().GetCurrentSpawnSpot().x, 8.0F);
}

TEST_F(Builder, ALevelWhoseKillGoalIsMetGetsNoFirstWave) {
    // Six kills meet the goal of 6 set in the fixture, so nothing is left to spawn.
    progress.killed = 6;
    Build(0);
    Frames(2);
    EXPECT_EQ(journal.Count("combat paused"), 0);
    // The enemies double has no spawners, so a wave that did start would log this message. Its
    // absence confirms that none was tried.
    EXPECT_EQ(log.Count("No spawn points in order to spawn enemies"), 0);
}

}  // namespace
}  // namespace build_test
