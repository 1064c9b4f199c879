#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/actors/ActorHealth.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/ActorsService.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/enemies/EnemyCombatService.h"
#include "combat/enemies/EnemyExpeditionTrackerService.h"
#include "combat/enemies/EnemyFacade.h"
#include "combat/enemies/EnemyGuidanceService.h"
#include "combat/enemies/EnemyRegistryService.h"
#include "combat/enemies/EnemySpawningService.h"
#include "combat/enemies/EnemyUnlockService.h"
#include "combat/enemies/FakeHubMaps.h"
#include "combat/enemies/SideDoubles.h"
#include "config/ConfigTestSupport.h"
#include "config/records/EnemyConfigs.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/nests/IZombieNestEnemyCalculator.h"
#include "foundation/contracts/nests/IZombieNestsLevelsService.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "tests/combat/bosses/UnaskedBosses.h"
#include "world/destructibles/HealthFixture.h"
#include "world/navigation/AstarService.h"

namespace game::actor_test {

// Zones whose answers the test sets; one configured level per (zone, index) the test adds.
class FakeZones final : public IZonesQueries {
public:
    bool IsInExpedition() const override { return inExpedition; }
    bool IsBossFight() const override { return bossFight; }
    int CurrentLevelNumber() override { return 1; }
    SpecificExpedition GetLastCompletedExpedition() override { return lastCompleted; }
    SpecificExpedition GetLastCompletedExpedition(ExpeditionZoneName zone) override {
        asked.push_back(zone);
        return lastCompletedInZone;
    }
    const ExpeditionLevelConfigEditor* GetZoneLevelConfig(ExpeditionZoneName zone,
                                                          int levelIndex) override {
        readIndexes.push_back(levelIndex);
        for (const auto& [key, level] : levels) {
            if (key.zoneName == zone && key.levelIndex == levelIndex) {
                return &level;
            }
        }
        return nullptr;
    }
    std::shared_ptr<const ExpeditionZoneConfigEditor> GetCurrentZoneConfig() override {
        return currentZone;
    }
    bool IsLevelCompleted(ExpeditionZoneName zone, int levelIndex) override {
        return std::find(completed.begin(), completed.end(),
                         SpecificExpedition(zone, levelIndex)) != completed.end();
    }
    void AddLevel(ExpeditionZoneName zone, int index, int enemyLevel) {
        ExpeditionLevelConfigEditor level;
        level.enemyLevel = enemyLevel;
        levels.emplace_back(SpecificExpedition(zone, index), level);
    }

    bool inExpedition = false;
    bool bossFight = false;
    SpecificExpedition lastCompleted{ExpeditionZoneName::VacationDistrict, -1};
    SpecificExpedition lastCompletedInZone{ExpeditionZoneName::VacationDistrict, -1};
    std::vector<std::pair<SpecificExpedition, ExpeditionLevelConfigEditor>> levels;
    std::vector<SpecificExpedition> completed;
    std::vector<ExpeditionZoneName> asked;
    std::vector<int> readIndexes;
    std::shared_ptr<const ExpeditionZoneConfigEditor> currentZone;
};

// Boss numbers by a per-kind table: base health and damage at every difficulty, scaled by the
// multiplier for a boss's own health.
class FakeBosses final : public test_support::UnaskedBosses {
public:
    IBossFightCalculatorService& Calculator() override { return *this; }
    IBossRewardsService& Rewards() override { throw std::logic_error("no boss rewards here"); }
    int CalculateGuaranteedCoinsAmount(EnemyType, int) override { return 0; }
    void IncreaseKillsCount(EnemyType) override {}
    EnemyType CurrentBossType() const override { return bossType; }
    int CurrentBossDifficulty() const override { return difficulty; }
    int CalculateBaseHealthForDifficulty(EnemyType type, int) override {
        return type == bossType ? baseHealth : 0;
    }
    int CalculateDamageForDifficulty(EnemyType type, int) override {
        return type == bossType ? baseDamage : 0;
    }
    int CalculateBossHealthForDifficulty(EnemyType type, int, float multiplier) override {
        return type == bossType ? static_cast<int>(static_cast<float>(baseHealth) * multiplier) : 0;
    }

    EnemyType bossType = EnemyType::TrainBoss;
    int difficulty = 1;
    int baseHealth = 1060;
    int baseDamage = 319;
};

class FakeNests final : public IZombieNestEnemyCalculator, public IZombieNestsLevelsService {
public:
    float CalculateHp(int level) override { return 100.7F * static_cast<float>(level); }
    float CalculateDamage(int level) override { return 20.9F * static_cast<float>(level); }
    int GetLastUncompletedLevelNumber() override { return 2; }
};

class FakeGuidance final : public IGuidanceEvents {
public:
    engine::Event<const std::string&>& OnGuidanceStart() override { return started; }
    engine::Event<const std::string&>& OnGuidanceEnd() override { return ended; }
    bool GuidanceInProgress() const override { return false; }
    engine::Event<const std::string&> started;
    engine::Event<const std::string&> ended;
};

// Parts are made by the tests themselves; a test that spawns sets `make`, which places one
// enemy of the kind at the position. Every put is kept.
class NoEnemyPool final : public IEnemyPool {
public:
    engine::Task<ActorEnemy*> TakeEnemy(EnemyType type, int level, engine::Vector3 position,
                                        engine::CancellationToken) override {
        taken.push_back(type);
        return engine::Task<ActorEnemy*>::FromResult(make ? make(type, level, position) : nullptr);
    }
    void Put(ActorEnemy* enemy) override { put.push_back(enemy); }

    std::function<ActorEnemy*(EnemyType, int, engine::Vector3)> make;
    std::vector<EnemyType> taken;
    std::vector<ActorEnemy*> put;
};

// Nothing completed, no map unlocked unless listed.
class FakeProgress final : public ICompletedObjectives, public IObjectiveIdEvents {
public:
    bool IsObjectiveCompleted(const std::string& guid) override {
        return std::find(completed.begin(), completed.end(), guid) != completed.end();
    }
    engine::Event<const std::string&>& OnObjectiveIdCompleted() override { return completedId; }
    engine::Event<const std::string&>& OnObjectiveIdStarted() override { return startedId; }
    std::string CurrentObjectiveId() override { return current; }
    // Makes it current and says so.
    void Start(const std::string& id) {
        current = id;
        startedId.Raise(id);
    }
    std::vector<std::string> completed;
    std::string current;
    engine::Event<const std::string&> completedId;
    engine::Event<const std::string&> startedId;
};

// The fakes an actor's parts are injected with, made before the container that binds them.
struct ActorFakes {
    UIManagerProvider uiProvider;
    config_test::ServiceRig configs;
    test_support::FakeSceneService scenes;
    FakeZones zones;
    FakeBosses bosses;
    FakeNests nests;
    MapTypeProvider mapType;
    FakeGuidance guidance;
    GuidanceEventsProvider guidanceProvider;
    NoEnemyPool pool;
    FakeProgress progress;
    FakeHubMaps maps;
    RecordingLoot loot;
    RecordingWaypoints waypoints;
    EveryKeySounds soundEvents;
    FakePlayerGameplay player;
    test_support::FakeSaveDataService saves;
    RecordingAlerts alerts;
    engine::SoundEventLibrary soundLibrary{soundEvents};

    void Bind(engine::DiContainer& c) {
        configs.service.Load();
        guidanceProvider.Current = &guidance;
        c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        c.Bind<UIManagerProvider>().FromInstance(uiProvider);
        c.Bind<IZonesQueries>().To<FakeZones>().FromInstance(zones);
        c.Bind<IBossFacade>().To<FakeBosses>().FromInstance(bosses);
        c.Bind<IZombieNestEnemyCalculator>().To<FakeNests>().FromInstance(nests);
        c.Bind<IZombieNestsLevelsService>().To<FakeNests>().FromInstance(nests);
        c.Bind<MapTypeProvider>().FromInstance(mapType);
        c.Bind<GuidanceEventsProvider>().FromInstance(guidanceProvider);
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
};

// The health rig's UI scene and world dialog with the shipped configuration, the enemy services
// and fakes of the zones, bosses and nests; actors are made on it through the container, as
// templates are.
class ActorRig : protected ActorFakes, public health_test::HealthFixture {
protected:
    // `more` adds the bindings of a suite built on this one.
    explicit ActorRig(const Binder& more = {})
        : HealthFixture([this, more](engine::DiContainer& c) {
              ActorFakes::Bind(c);
              if (more) {
                  more(c);
              }
          }) {
        uiProvider.UIManager = &ui;
    }
    // The actors go before the container whose services they hold.
    ~ActorRig() override {
        for (const auto& actor : actors) {
            if (engine::GameObject* object = actor.Get()) {
                object->Destroy();
            }
        }
    }

    ActorsService& Actors() { return container.Resolve<ActorsService>(); }
    EnemyFacade& Enemies() { return container.Resolve<EnemyFacade>(); }

    // The shipped configuration of a kind.
    std::shared_ptr<const EnemyConfig2> ConfigOf(EnemyType type) {
        for (const auto& config : configs.service.EnemyConfigs()) {
            if (config->enemyType == type) {
                return config;
            }
        }
        throw std::logic_error("no shipped enemy configuration of that kind");
    }

    // An actor with the parts Ps in order after its view (the view last when viewLast),
    // injected before it wakes.
    template <typename... Ps>
    engine::GameObject& MakeActor(const std::string& name,
                                  std::shared_ptr<const ActorConfig> config = nullptr,
                                  bool viewLast = false) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        {
            auto dormant = scene.GetWorld().Dormant();
            if (!viewLast) {
                object->AddComponent<ActorView>();
            }
            (object->AddComponent<Ps>(), ...);
            if (viewLast) {
                object->AddComponent<ActorView>();
            }
            object->GetComponent<ActorView>()->config =
                engine::AssetRef<ActorConfig>(config ? "config" : "", std::move(config));
            container.Instantiator().InjectGameObject(*object);
        }
        actors.emplace_back(object);
        return *object;
    }

    engine::LogCapture log;
    std::vector<engine::Ref<engine::GameObject>> actors;
};

}  // namespace game::actor_test
