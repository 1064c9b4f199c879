/*
 * Holds the fakes' longer answers and the wiring that puts them into a container. The fakes answer
 * from fields the test sets and record what they were asked. Bind mixes them with real enemy
 * services, so the code under test runs for real while its surroundings are controlled. The
 * container hands out the fakes as existing instances, so they have to outlive it.
 */
#include "tests/combat/enemies/EnemyServiceFakes.h"

#include <stdexcept>

#include "combat/actors/ActorsService.h"
#include "combat/enemies/EnemyCombatService.h"
#include "combat/enemies/EnemyExpeditionTrackerService.h"
#include "combat/enemies/EnemyFacade.h"
#include "combat/enemies/EnemyGuidanceService.h"
#include "combat/enemies/EnemyRegistryService.h"
#include "combat/enemies/EnemySpawningService.h"
#include "combat/enemies/EnemyUnlockService.h"
#include "world/navigation/AstarService.h"

namespace game::actor_test {

FakeZones::~FakeZones() = default;

// The answer is the same for every zone; the zone is only recorded. The overload without a zone
// records nothing.
SpecificExpedition FakeZones::GetLastCompletedExpedition(ExpeditionZoneName zone) {
    asked.push_back(zone);
    return lastCompletedInZone;
}

const ExpeditionLevelConfigEditor* FakeZones::GetZoneLevelConfig(ExpeditionZoneName zone,
                                                                 int levelIndex) {
    // Recorded before the search, so a lookup that finds nothing still shows up.
    readIndexes.push_back(levelIndex);
    // Searches in the order of adding, so the first of two entries with the same zone and index
    // wins.
    for (const auto& [key, level] : levels) {
        if (key.zoneName == zone && key.levelIndex == levelIndex) {
            // Points into the vector: a later AddLevel may move the elements and leave this
            // pointer dangling.
            return &level;
        }
    }
    return nullptr;
}

bool FakeZones::IsLevelCompleted(ExpeditionZoneName zone, int levelIndex) {
    return std::find(completed.begin(), completed.end(), SpecificExpedition(zone, levelIndex)) !=
           completed.end();
}

void FakeZones::AddLevel(ExpeditionZoneName zone, int index, int enemyLevel) {
    ExpeditionLevelConfigEditor level;
    level.enemyLevel = enemyLevel;
    levels.emplace_back(SpecificExpedition(zone, index), level);
}

FakeBosses::~FakeBosses() = default;

IBossRewardsService& FakeBosses::Rewards() {
    // Throws instead of returning a dummy, so a test that reaches the rewards by accident stops
    // there.
    throw std::logic_error("no boss rewards here");
}

int FakeBosses::CalculateBossHealthForDifficulty(EnemyType type, int, float multiplier) {
    // The cast drops the fraction: 1060 at a multiplier of 0.33 gives 349.8 and so 349. Kinds
    // other than bossType get 0, and the difficulty has no effect.
    return type == bossType ? static_cast<int>(static_cast<float>(baseHealth) * multiplier) : 0;
}

FakeNests::~FakeNests() = default;

FakeGuidance::~FakeGuidance() = default;

NoEnemyPool::~NoEnemyPool() = default;

engine::Task<ActorEnemy*> NoEnemyPool::TakeEnemy(EnemyType type, int level,
                                                 engine::Vector3 position,
                                                 engine::CancellationToken) {
    // Noted before make runs, so a take that yields no enemy is counted too.
    taken.push_back(type);
    // The task is already finished when returned, so the caller needs no frames to pass. Without
    // make its result is null.
    return engine::Task<ActorEnemy*>::FromResult(make ? make(type, level, position) : nullptr);
}

FakeProgress::~FakeProgress() = default;

bool FakeProgress::IsObjectiveCompleted(const std::string& guid) {
    return std::find(completed.begin(), completed.end(), guid) != completed.end();
}

void FakeProgress::Start(const std::string& id) {
    // Set before the event is raised, so a handler that asks for the current objective gets the
    // new id.
    current = id;
    startedId.Raise(id);
}

EnemyServiceFakes::EnemyServiceFakes() = default;

EnemyServiceFakes::~EnemyServiceFakes() = default;

void EnemyServiceFakes::Bind(engine::DiContainer& c) {
    configs.service.Load();
    // Points the provider at the fake events before any service can be resolved and ask for them.
    guidanceProvider.Current = &guidance;
    c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
    c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
    c.Bind<UIManagerProvider>().FromInstance(uiProvider);
    c.Bind<IZonesQueries>().To<FakeZones>().FromInstance(zones);
    c.Bind<IBossFacade>().To<FakeBosses>().FromInstance(bosses);
    // One object stands behind both nest interfaces; the player and progress fakes are also bound
    // twice, so state set on them is seen through either interface.
    c.Bind<IZombieNestEnemyCalculator>().To<FakeNests>().FromInstance(nests);
    c.Bind<IZombieNestsLevelsService>().To<FakeNests>().FromInstance(nests);
    c.Bind<MapTypeProvider>().FromInstance(mapType);
    c.Bind<GuidanceEventsProvider>().FromInstance(guidanceProvider);
    // The real services are bound by type, so the container builds them and injects the fakes
    // bound here.
    c.BindInterfacesAndSelfTo<ActorsService>();
    c.BindInterfacesAndSelfTo<EnemyFacade>();
    c.BindInterfacesTo<EnemyCombatService>();
    c.BindInterfacesTo<EnemyExpeditionTrackerService>();
    c.BindInterfacesTo<EnemySpawningService>();
    c.BindInterfacesAndSelfTo<EnemyGuidanceService>();
    c.Bind<ILootDropService>().To<RecordingLoot>().FromInstance(loot);
    c.Bind<IWaypointManagerProvider>().To<RecordingWaypoints>().FromInstance(waypoints);
    c.Bind<engine::SoundEventLibrary>().FromInstance(soundLibrary);
    c.Bind<IPlayerGameplayFacade>().To<FakePlayerGameplay>().FromInstance(player);
    c.Bind<IPlayerCombatService>().To<FakePlayerGameplay>().FromInstance(player);
    c.Bind<IAlertService>().To<RecordingAlerts>().FromInstance(alerts);
    c.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
    c.Bind<ICompletedObjectives>().To<FakeProgress>().FromInstance(progress);
    c.Bind<IObjectiveIdEvents>().To<FakeProgress>().FromInstance(progress);
    c.Bind<IMapsService>().To<FakeHubMaps>().FromInstance(maps);
    c.BindInterfacesTo<EnemyUnlockService>();
    c.BindInterfacesTo<EnemyRegistryService>();
    c.Bind<IEnemyPool>().To<NoEnemyPool>().FromInstance(pool);
    c.BindInterfacesAndSelfTo<AstarService>();
}

}  // namespace game::actor_test
