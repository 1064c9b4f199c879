/*
 * Provides the doubles, configuration helpers and fixture with which NPC tests run the real NPC
 * service and encounter registry without a full game. The fixture owns the services as members and
 * binds those same instances into a container, so a test can steer or read exactly what an
 * injected encounter uses. Place creates an encounter and injects it, Save edits the in-memory
 * record, and RunDelays fires the held callbacks by hand. Deaths go through the enemy double,
 * which updates the kill count before raising its event.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/enemies/IEnemy.h"
#include "combat/enemies/IEnemyCombatService.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/NpcConfig.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/ui/UiTestScene.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "hub/npcs/CaptiveNpcEncounter.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcEncounterRegistryService.h"
#include "hub/npcs/NpcService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/CompletedObjectives.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/ManualCoroutineRunner.h"
#include "support/NoAssets.h"
#include "support/NoTeleport.h"
#include "support/NullZonesFacade.h"
#include "support/WaypointManagerStub.h"
#include "support/WorldFrames.h"
#include "tests/ui/UiFixture.h"
#include "world/services/WorldObjectsSaveService.h"

// The project's NPC service and a scene's registry with the doubles the encounters and
// sequences ask for.
namespace npc_test {

using namespace game;

inline constexpr const char* kScavenger = "1f86031c-5285-4dfc-ac81-a9425960a057";

// Waypoints added and removed, by tag.
class RecordingWaypoints final : public test_support::WaypointManagerStub {
public:
    // One object is both provider and manager, so binding it as the provider is enough for calls
    // made through the manager to be recorded here.
    IWaypointManager* WaypointManager() override { return this; }
    void AddWaypoint(const std::string& tag, engine::Transform*, WaypointType type,
                     std::shared_ptr<const engine::Sprite>, bool) override {
        // The tag and the type are pushed together, so added[i] and types[i] describe the same
        // call. A tag added twice is listed twice, and a removal leaves both lists as they were.
        added.push_back(tag);
        types.push_back(type);
    }
    void RemoveWaypoint(const std::string& tag, bool) override { removed.push_back(tag); }
    std::vector<std::string> added;
    std::vector<std::string> removed;
    std::vector<WaypointType> types;
};

// The level's kills so far, as the expedition counts them; nothing else is read.
class KillCount final : public IExpeditionProgress {
public:
    bool IsExpeditionCompleted() const override { return false; }
    int KilledEnemies() const override { return killed; }
    int OpenedEquipmentChests() const override { return 0; }
    const ExpeditionLevelConfigEditor* CurrentExpeditionLevelConfig() const override {
        return nullptr;
    }
    const std::vector<std::string>& CollectedUniqueItemsIds() const override { return ids_; }
    // Throwing makes a test that strays into this part stop with an exception instead of carrying
    // on with an invented strategy.
    IExpeditionProgressStrategy& Strategy() override { throw std::logic_error("unused"); }
    engine::Event<>& OnProgressUpdated() override { return updated_; }
    // Both accessors return the same event, so a listener on either one hears every raise of
    // updated_.
    engine::Event<>& OnExpeditionCompleted() override { return updated_; }
    void Setup(const ExpeditionLevelConfigEditor*) override {}
    void Refresh() override {}
    bool IsEnemyKillsObjectiveCompleted() const override { return false; }
    int KillsLeft() const override { return 0; }
    bool IsBossFight() const override { return false; }
#if ASHCAMP_DEBUG_TOOLS
    void ForceCompleteExpedition() override {}
#endif
    int killed = 0;

protected:
    engine::IInstantiator& StrategyInstantiator() override {
        throw std::logic_error("unused");
    }
    void UseStrategy(std::unique_ptr<IExpeditionProgressStrategy>) override {}

private:
    std::vector<std::string> ids_;
    engine::Event<> updated_;
};

// A run outside any zone's level.
class NoLevel final : public test_support::NullZonesFacade {
public:
    // A caller that asks for the maps gets an exception, since there is no level to describe.
    IMapsService& MapsService() override { throw std::logic_error("unused"); }
};

// The enemy death event; everything else is unused.
class DyingEnemies final : public IEnemyFacade, public IEnemyCombatService, public IEnemy {
public:
    void Register(ActorEnemy&) override {}
    void Unregister(ActorEnemy&) override {}
    int GlobalLevel() const override { return 1; }
    IEnemySpawningService& Spawning() override { throw std::logic_error("unused"); }
    // The facade is its own combat service, so code that subscribes through
    // Combat().OnEnemyDeath() reaches the event that Kill raises.
    IEnemyCombatService& Combat() override { return *this; }
    IEnemyUnlockService& Unlock() override { throw std::logic_error("unused"); }
    IEnemyRegistryService& Registry() override { throw std::logic_error("unused"); }
    IEnemyPool& Pool() override { throw std::logic_error("unused"); }
    IEnemyGuidanceService& Guidance() override { throw std::logic_error("unused"); }
    int GetAliveEnemyCount() override { return 0; }
    void SetEnemyLevel(int) override {}
    std::vector<const IEnemy*> GetBossEnemies() override { return {}; }
    void SetLastExpeditionEnemyLevel(ExpeditionZoneName) override {}
    bool IsAnyBossAlive() override { return false; }
    bool HasAnyEnemy() override { return false; }
    ActorEnemy* GetClosestEnemyTo(const engine::Vector3&, std::span<ActorEnemy* const>) override {
        return nullptr;
    }
    void PauseAllCombat(bool) override {}
    void PauseAllNavigation(bool) override {}
    void HandleEnemyDeath(ActorEnemy&) override {}
    engine::Event<IEnemy&>& OnEnemyDeath() override { return death_; }
    bool Alive() const override { return false; }
    bool IsBoss() const override { return false; }
    EnemyType Type() const override { return EnemyType{}; }

    // The level counts the kill first, as the expedition's progress hears of deaths first.
    void Kill(KillCount& progress) {
        // On the first Kill the count goes from 0 to 1 before the event is raised, so a listener
        // that reads KilledEnemies() inside its handler already sees 1. The enemy passed to it is
        // this object, which reports itself as neither alive nor a boss.
        ++progress.killed;
        death_.Raise(*this);
    }

private:
    engine::Event<IEnemy&> death_;
};

// Counts the records written.
class CountingSaves final : public test_support::FakeSaveDataService {
public:
    using test_support::FakeSaveDataService::SaveData;
    // The override would hide the base's other overloads of this name, which the using declaration
    // keeps visible. Inside the class the name means the function, so the record type has to be
    // written game::SaveData. The count rises before the base is called, so it counts attempts
    // whatever their outcome.
    SaveOutcome SaveData(std::shared_ptr<game::SaveData> record) override {
        ++written;
        return test_support::FakeSaveDataService::SaveData(std::move(record));
    }
    int written = 0;
};

// A body template with an NPC on it, as an NPC configuration names it.
inline std::shared_ptr<const engine::Template> NpcBody() {
    // The registry is static, so it outlives the templates parsed with it and is shared by later
    // calls. The Find check keeps a second call from registering the type again.
    static engine::TypeRegistry types;
    if (types.Find("Npc") == nullptr) {
        types.Register<Npc>("Npc");
    }
    const engine::TemplateParseResult parsed =
        engine::ParseTemplate(R"({"objects": [{"name": "Body", "components": [{"type": "Npc"}]}]})",
                              "Body.json", {&types, nullptr});
    // An ASSERT cannot be used in a function that returns a value, so a parse error is recorded as
    // a failure and the function still returns whatever value the result holds.
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

// Each call parses a new body template, so two configurations share neither the record nor the
// template, even with the same guid.
inline std::shared_ptr<NpcConfig> ConfigOf(const std::string& guid) {
    auto config = std::make_shared<NpcConfig>();
    config->Id = guid;
    config->helpBubbleText = "HELP";
    config->npcPrefab = engine::AssetRef<engine::Template>("Body", NpcBody());
    return config;
}

// The project's NPC service and a scene's registry over an in-memory main record, with
// encounters placed in the scene as a chunk would hold them.
class Encounters : public ::testing::Test {
protected:
    Encounters() {
        auto& c = container;
        // FromInstance hands the container the fixture's own members, which therefore have to
        // outlive its use of them. The container is declared after them and so is destroyed before
        // them.
        c.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
        c.Bind<INpcService>().To<NpcService>().FromInstance(npcs);
        c.Bind<INpcEncounterRegistry>().To<NpcEncounterRegistryService>().FromInstance(registry);
        c.Bind<IWaypointManagerProvider>().To<RecordingWaypoints>().FromInstance(waypoints);
        c.Bind<ICoroutineRunner>().To<test_support::ManualCoroutineRunner>().FromInstance(routines);
        c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
        c.Bind<engine::World>().FromInstance(world);
        c.Bind<IAssets>().To<test_support::NoAssets>().FromInstance(assets);
        c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        c.Bind<IZonesFacade>().To<NoLevel>().FromInstance(zones);
        c.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(texts);
        c.Bind<IExpeditionProgress>().To<KillCount>().FromInstance(progress);
        c.Bind<IEnemyFacade>().To<DyingEnemies>().FromInstance(enemies);
        c.Bind<IPlayerTeleport>().To<test_support::NoTeleport>().FromInstance(teleport);
        c.Bind<IObjectiveSystem>().To<test_support::CompletedObjectives>().FromInstance(objectives);
        // This service has no member in the fixture; it is bound by type, unlike the instances
        // above.
        c.BindInterfacesTo<WorldObjectsSaveService>();
        c.Build();
    }
    // A destructor's body runs before its members are destroyed, so the scene's objects go while
    // the services, registry and container they were injected with still exist.
    ~Encounters() override { test_support::DestroyAllObjects(world); }

    CaptiveNpcEncounter& Place(const std::shared_ptr<NpcConfig>& config,
                               const std::string& name = "Encounter") {
        // Keeps the configuration alive until the fixture ends, even if the test drops its own
        // pointer. A null one is stored too.
        configs_.push_back(config);
        engine::GameObject* object = nullptr;
        CaptiveNpcEncounter* encounter = nullptr;
        {
            // The dormant scope closes at the end of this block, after the configuration is
            // assigned and the injection is done, so the encounter does not leave it half set up.
            auto dormant = world.Dormant();
            object = world.CreateGameObject(name);
            encounter = object->AddComponent<CaptiveNpcEncounter>();
            // Passing null places an encounter whose npcConfig stays at its default, which lets a
            // test cover that case.
            if (config) {
                encounter->npcConfig = engine::AssetRef<NpcConfig>(config->Id, config);
            }
            container.Instantiator().InjectGameObject(*object);
        }
        return *encounter;
    }
    void Save(const std::string& guid) {
        // Changes the loaded record in place without calling SaveData. The guid is appended
        // unchecked, so saving it twice leaves two entries.
        saves.LoadData<GameSaveDataV2>()->savedNpcs.push_back(guid);
    }
    void RunDelays() {
        // Runs the callbacks in stored order, whatever delay was asked for, then empties the list
        // so that a second call does not run them again.
        for (auto& delay : routines.delays) {
            delay.then();
        }
        routines.delays.clear();
    }

    // Declared first, so it is built before the other members and destroyed after them, and spans
    // what they log while coming up and going down.
    engine::LogCapture log;
    engine::World world;
    test_support::FakeSaveDataService saves;
    test_support::FakeSceneService scenes;
    // Members are built in order of declaration, so saves, scenes and world must stay above this
    // line. The same holds for uiScene and ui below.
    NpcService npcs{saves, scenes, world};
    NpcEncounterRegistryService registry;
    RecordingWaypoints waypoints;
    test_support::NoAssets assets;
    test_support::ManualCoroutineRunner routines;
    engine::UiTestScene uiScene;
    game::testing::FakeUiManager ui{uiScene.RootCanvas()};
    NoLevel zones;
    test_support::FakeLocalization texts;
    KillCount progress;
    DyingEnemies enemies;
    test_support::NoTeleport teleport;
    test_support::CompletedObjectives objectives;
    engine::DiContainer container;
    std::vector<std::shared_ptr<NpcConfig>> configs_;
};

}  // namespace npc_test
