#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/PendingCombatServices.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/ActorsService.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/enemies/EnemyCombatService.h"
#include "combat/enemies/EnemyFacade.h"
#include "combat/enemies/EnemyGuidanceService.h"
#include "combat/enemies/EnemyRegistryService.h"
#include "config/ConfigTestSupport.h"
#include "config/records/EnemyConfigs.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/nests/IZombieNestEnemyCalculator.h"
#include "foundation/contracts/nests/IZombieNestsLevelsService.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "support/WorldFrames.h"
#include "ui/UiFixture.h"
#include "ui/world/WorldDialog.h"

namespace game::actor_test {

// Zones whose answers the test sets; one configured level per (zone, index) the test adds.
class FakeZones final : public IZonesQueries {
public:
    bool IsInExpedition() const override { return inExpedition; }
    bool IsBossFight() const override { return bossFight; }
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
    std::vector<ExpeditionZoneName> asked;
    std::vector<int> readIndexes;
};

// Boss numbers by a per-kind table: base health and damage at every difficulty, scaled by the
// multiplier for a boss's own health.
class FakeBosses final : public IBossFacade, public IBossFightCalculatorService {
public:
    IBossFightCalculatorService& Calculator() override { return *this; }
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
    engine::Event<const std::string&> started;
    engine::Event<const std::string&> ended;
};

// A headless UI scene with the world dialog, the shipped configuration and fakes of the zones,
// bosses and nests; actors are made on it through the container, as templates are.
class ActorRig : public ::testing::Test {
protected:
    ActorRig() : ui(scene.RootCanvas()) {
        engine::Time::ResetForTests();
        configs.service.Load();
        uiProvider.UIManager = &ui;
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
            localization);
        container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
        container.Bind<UIManagerProvider>().FromInstance(uiProvider);
        container.Bind<IZonesQueries>().To<FakeZones>().FromInstance(zones);
        container.Bind<IBossFacade>().To<FakeBosses>().FromInstance(bosses);
        container.Bind<IZombieNestEnemyCalculator>().To<FakeNests>().FromInstance(nests);
        container.Bind<IZombieNestsLevelsService>().To<FakeNests>().FromInstance(nests);
        container.Bind<MapTypeProvider>().FromInstance(mapType);
        container.BindInterfacesAndSelfTo<ActorsService>();
        guidanceProvider.Current = &guidance;
        container.Bind<GuidanceEventsProvider>().FromInstance(guidanceProvider);
        container.BindInterfacesAndSelfTo<EnemyFacade>();
        container.BindInterfacesTo<EnemyCombatService>();
        container.BindInterfacesTo<pending::EnemySpawningService>();
        container.BindInterfacesAndSelfTo<EnemyGuidanceService>();
        container.BindInterfacesTo<pending::EnemyUnlockService>();
        container.BindInterfacesTo<EnemyRegistryService>();
        container.BindInterfacesTo<pending::EnemyPool>();
        container.Build();
        engine::GameObject* object = scene.GetWorld().CreateGameObject("WorldDialog");
        {
            auto dormant = scene.GetWorld().Dormant();
            dialog = object->AddComponent<WorldDialog>();
            container.Instantiator().InjectGameObject(*object);
        }
        ui.Register(*dialog);
    }
    ~ActorRig() override { engine::Time::ResetForTests(); }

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

    // An actor with the parts Ps in order after its view (the view first unless viewLast),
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
        return *object;
    }

    void Frames(int frames, float dt = 1.0F / 60.0F) {
        test_support::RunWorldFrames(scene.GetWorld(), frames, dt);
    }

    engine::LogCapture log;
    engine::UiTestScene scene;
    testing::FakeUiManager ui;
    UIManagerProvider uiProvider;
    config_test::ServiceRig configs;
    test_support::FakeSceneService scenes;
    test_support::FakeLocalization localization;
    FakeZones zones;
    FakeBosses bosses;
    FakeNests nests;
    MapTypeProvider mapType;
    FakeGuidance guidance;
    GuidanceEventsProvider guidanceProvider;
    engine::DiContainer container{scene.GetWorld()};
    WorldDialog* dialog = nullptr;
};

}  // namespace game::actor_test
