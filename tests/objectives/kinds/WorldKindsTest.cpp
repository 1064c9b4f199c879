/*
 * Runs the objective kinds that depend on the game world (gathering, destroying, reaching an area,
 * killing, rescuing, defending) on fakes that record what they are asked. A test builds its
 * objects and kinds inside Construct, starts the current kind with Refresh, and then plays the
 * world's part by hand: it raises events, kills resources, brings enemies in or runs frames. Time
 * belongs to the test as well, because delayed work is stored in Delays and runs only when told
 * to. Several tests put another objective first in the list, to tell kinds that react at any time
 * from those that act only once they are current.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/enemies/IActorSpawner.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/NpcConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "economy/loot/LootHarvestTool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiTestScene.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/IDefendZone.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/utils/SceneInstance.h"
#include "objectives/kinds/DefeatBossObjective.h"
#include "objectives/kinds/DefendZoneObjective.h"
#include "objectives/kinds/DestroyOneOfObjectsObjective.h"
#include "objectives/kinds/DestroySpecificObjectObjective.h"
#include "objectives/kinds/GatherResourcesObjective.h"
#include "objectives/kinds/GoToAreaObjective.h"
#include "objectives/kinds/KillSpecificEnemiesObjective.h"
#include "objectives/kinds/PickupFreeHarvestToolObjective.h"
#include "objectives/kinds/SaveNpcObjective.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "support/FakeInventory.h"
#include "support/FakeRepairableBuilding.h"
#include "support/NoWorldObjects.h"
#include "support/NullZonesFacade.h"
#include "support/QuietItemsFactory.h"
#include "support/QuietMap.h"
#include "support/ReadyScene.h"
#include "support/WorldFrames.h"
#include "tests/combat/bosses/UnaskedBosses.h"
#include "tests/objectives/ObjectiveSceneFixture.h"
#include "tests/ui/UiFixture.h"
#include "world/INavigationService.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace objectives_test {
namespace {

class Stock : public test_support::FakeInventory {
public:
    // The pointer is owned by held and stays good until Hold is next called for the same key. A
    // key never held gives null, not a resource with amount zero.
    Resource* GetResource(const std::string& key) override {
        auto found = held.find(key);
        return found != held.end() ? found->second.get() : nullptr;
    }
    // Sets the amount, it does not add: holding 3 and then 7 leaves 7. The event is raised after
    // the change, so a listener that asks GetResource sees the new amount.
    void Hold(const std::string& key, int amount) {
        held[key] = std::make_shared<Resource>(key, amount);
        anyChanged.Raise();
    }
    std::map<std::string, std::shared_ptr<Resource>> held;
};

// Gas drops in the mall's third level; the zones asked whether they are reached are noted.
class NoZones : public test_support::NullZonesFacade {
public:
    // Fails loudly if a kind asks for the maps, which none of these tests expect.
    IMapsService& MapsService() override { throw std::logic_error("unused"); }
    // One record stands for all zones and levels, so a change made through one request shows in
    // the next.
    ExpeditionLevelSaveData& GetZoneLevelSaveData(ExpeditionZoneName, int) override {
        return record;
    }
    std::optional<SpecificExpedition> GetExpeditionWithItem(const std::string& key) override {
        if (key == "Gas") {
            return SpecificExpedition(ExpeditionZoneName::ShoppingMall, 2);
        }
        return std::nullopt;
    }
    // Answers no for any zone and keeps the question, so a test can see which zone a tap was
    // about.
    bool IsZoneReachedAndAvailable(ExpeditionZoneName zone) override {
        asked.push_back(zone);
        return false;
    }
    ExpeditionLevelSaveData record;
    std::vector<ExpeditionZoneName> asked;
};

// Only Wood has a source in the scene.
class WoodSource : public test_support::NoWorldObjects {
public:
    engine::Transform* FindClosestResourceSource(const std::string& key) override {
        return key == "Wood" ? source : nullptr;
    }
    engine::Transform* source = nullptr;
};

// The dialogs asked to open, by type.
class OpenedDialogs : public game::testing::FakeUiManager {
public:
    using FakeUiManager::FakeUiManager;
    using FakeUiManager::OpenDialog;
    // Unlike a pure recorder it passes the request on to the base after noting it. The callback is
    // moved, so it must not be used here after that call.
    void OpenDialog(std::type_index type, Callback callBack) override {
        opened.push_back(type);
        FakeUiManager::OpenDialog(type, std::move(callBack));
    }
    std::vector<std::type_index> opened;
};

// A component as well as a building, so that BuildingTransform can return the transform of the
// object it sits on.
class PlacedInto : public engine::Component, public test_support::FakeRepairableBuilding {
public:
    engine::Transform* BuildingTransform() const override { return transform(); }
};

// Keeps every delay with its duration and clock, for the test to run by hand.
class Delays final : public ICoroutineRunner {
public:
    struct Pending {
        float duration;
        bool scaled;
        std::function<void()> then;
    };
    // Does nothing, and the handles given out are empty: a delay that its owner stops stays in the
    // list and still runs with RunAll.
    void Stop(const engine::RoutineHandle&) override {}
    void KillRunningCoroutines() override {}
    engine::RoutineHandle StartCoroutine(engine::Routine, bool) override { return {}; }
    engine::RoutineHandle Delay(float duration, std::function<void()> then) override {
        pending.push_back({duration, false, std::move(then)});
        return {};
    }
    // Differs from Delay in the scaled flag only, which tells a test whether the wait follows the
    // game's clock.
    engine::RoutineHandle DelayScaled(float duration, std::function<void()> then) override {
        pending.push_back({duration, true, std::move(then)});
        return {};
    }
    // The callback is dropped, as it is in SkipFixedFrame and WaitUntil, so work handed to these
    // is never done. Only the two delay methods keep theirs.
    engine::RoutineHandle SkipFrame(std::function<void()>) override { return {}; }
    engine::RoutineHandle SkipFixedFrame(std::function<void()>) override { return {}; }
    bool IsValid() const override { return true; }
    engine::RoutineHandle WaitUntil(std::function<bool()>, std::function<void()>) override {
        return {};
    }
    void RunAll() {
        // The list is taken out before the loop, leaving pending empty. A callback that asks for
        // another delay adds to the new list, which neither disturbs the loop nor runs in the same
        // call.
        for (Pending& due : std::exchange(pending, {})) {
            due.then();
        }
    }
    std::vector<Pending> pending;
};

class Rescans : public INavigationService {
public:
    void RequestLocalRescan(engine::Vector3 position, float size) override {
        rescans.emplace_back(position, size);
    }
    engine::Task<void> GlobalRescan() override { co_return; }
    void SetGraphBounds(const engine::Bounds&) override {}
    engine::NavigationSystem* AstarPath() const override { return nullptr; }
    void SetAstarPath(engine::NavigationSystem*) override {}
    std::vector<std::pair<engine::Vector3, float>> rescans;
};

// The spawning and combat services as the kill objective uses them: the unclearable
// registrations counted per enemy, and every death announced by the test.
class Enemies : public IEnemyFacade, public IEnemySpawningService, public IEnemyCombatService {
public:
    void Register(ActorEnemy&) override {}
    void Unregister(ActorEnemy&) override {}
    int GlobalLevel() const override { return 1; }
    IEnemySpawningService& Spawning() override { return *this; }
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

    bool TrySpawnEnemiesAround(int) override { return false; }
    void CacheEnemySpawners() override {}
    engine::Task<ActorEnemy*> SpawnEnemy(EnemyType, engine::Vector3, int,
                                         engine::CancellationToken) override {
        co_return nullptr;
    }
    void DisableAvailableEnemies() override {}
    // Counts up here and down in the next method, starting from zero for an enemy not seen before.
    // A balanced pair reads 1 and then 0, while a doubled call would show as 2 or -1.
    void RegisterUnclearableEnemy(ActorEnemy& enemy) override { ++unclearable[&enemy]; }
    void UnregisterUnclearableEnemy(ActorEnemy& enemy) override { --unclearable[&enemy]; }
    std::vector<EnemySpawner2*> GetExistingSpawners() override { return {}; }
    engine::Event<ActorEnemy&>& OnEnemySpawned() override { return spawned_; }

    void PauseAllCombat(bool) override {}
    void PauseAllNavigation(bool) override {}
    // Does not raise the death event; a test raises it itself and so chooses the order of spawns
    // and deaths.
    void HandleEnemyDeath(ActorEnemy&) override {}
    engine::Event<IEnemy&>& OnEnemyDeath() override { return death; }

    std::map<ActorEnemy*, int> unclearable;
    engine::Event<IEnemy&> death;

private:
    engine::Event<ActorEnemy&> spawned_;
};

// A spawn point whose spawns the test brings in later, as the pool's answers arrive.
class Spawner : public engine::Component, public IActorSpawner {
public:
    const std::string& Guid() const override { return guid_; }
    const std::vector<engine::Ref<ActorView>>& SpawnedActors() const override { return actors_; }
    // Only counts the request and finishes with no actor. The actor comes later through Bring, so
    // a kind has to take its enemies from the event and cannot rely on this result.
    engine::Task<ActorView*> Spawn(engine::CancellationToken) override {
        ++asked;
        co_return nullptr;
    }
    engine::Event<ActorView&>& OnSpawn() override { return spawned_; }
    // Puts view and enemy on one object, so that the enemy can be found from the view. Both
    // components and the entry in the list are in place before the event is raised, because
    // listeners may look at them at once. The world owns the object, which therefore outlives the
    // spawner.
    ActorEnemy& Bring(engine::World& world) {
        engine::GameObject* object = world.CreateGameObject("Enemy_Walker");
        auto* view = object->AddComponent<ActorView>();
        auto* enemy = object->AddComponent<ActorEnemy>();
        actors_.emplace_back(view);
        spawned_.Raise(*view);
        return *enemy;
    }
    int asked = 0;

private:
    std::string guid_;
    std::vector<engine::Ref<ActorView>> actors_;
    engine::Event<ActorView&> spawned_;
};

class Kills : public test_support::UnaskedBosses {
public:
    // Kills are counted for one boss type only; any other type reads 0 whatever the test has set.
    int GetKillsCount(EnemyType type) override { return type == EnemyType::HotelBoss ? kills : 0; }
    int kills = 0;
};

class Npcs : public INpcService {
public:
    engine::Event<const std::string&>& OnNpcSave() override { return saved; }
    void RefreshEncounters() override {}
    engine::Event<>& OnEncounterRefresh() override { return refresh_; }
    const std::vector<INpcEncounter*>& NpcEncounters() override { return none_; }
    // Reads the rescued set, which is separate from the saved event: raising the event adds
    // nothing here, so a test can check the two ways of completing one at a time.
    bool IsNpcSaved(const std::string& guid) override { return rescued.count(guid) > 0; }
    std::set<std::string> rescued;
    engine::Event<const std::string&> saved;

private:
    engine::Event<> refresh_;
    std::vector<INpcEncounter*> none_;
};

class Zone : public engine::Component, public IDefendZone {
public:
    void Activate() override { ++activations; }
    void Deactivate() override {}
    void AutoComplete() override { completed.Raise(); }
    // Derived from the number of activations, and Deactivate changes nothing, so a zone once
    // activated stays active.
    bool IsActive() const override { return activations > 0; }
    bool IsPlayerInside() const override { return false; }
    engine::Event<>& OnActivated() override { return activated_; }
    engine::Event<>& OnDeactivated() override { return deactivated_; }
    engine::Event<>& OnCompleted() override { return completed; }
    engine::Event<>& OnPlayerEnter() override { return entered_; }
    engine::Event<>& OnPlayerExit() override { return exited_; }
    int activations = 0;
    // Public so that a test can finish the zone by raising it, the same event AutoComplete raises.
    // The other events are never raised here.
    engine::Event<> completed;

private:
    engine::Event<> activated_;
    engine::Event<> deactivated_;
    engine::Event<> entered_;
    engine::Event<> exited_;
};

class Flash : public engine::Component, public IObjectiveFlash {
public:
    void ObjectiveFlash() override { ++flashes; }
    int flashes = 0;
};

// Kept apart from the fixture so that it can be its first base: the fakes are then built before
// the scene that is bound to them and destroyed after it.
struct WorldFakes {
    Stock inventory;
    WoodSource worldObjects;
    NoZones zones;
    test_support::QuietItemsFactory itemsFactory;
    UIManagerProvider uiProvider;
    Delays delays;
    Rescans navigation;
    test_support::QuietMap map;
    Enemies enemies;
    Kills bosses;
    Npcs npcs;
};

// The world kinds on the project's objective services, with a ready scene and every world
// service they ask replaced by a recording one.
class WorldKinds : protected WorldFakes, public ObjectiveScene {
protected:
    WorldKinds()
        : ObjectiveScene([this](engine::DiContainer& c) {
              c.Bind<IInventory>().To<Stock>().FromInstance(inventory);
              c.Bind<IWorldObjectsService>().To<WoodSource>().FromInstance(worldObjects);
              c.Bind<IZonesFacade>().To<NoZones>().FromInstance(zones);
              c.Bind<IItemsFactory>().To<test_support::QuietItemsFactory>().FromInstance(
                  itemsFactory);
              c.Bind<UIManagerProvider>().FromInstance(uiProvider);
              c.Bind<ICoroutineRunner>().To<Delays>().FromInstance(delays);
              c.Bind<INavigationService>().To<Rescans>().FromInstance(navigation);
              c.Bind<IMap>().To<test_support::QuietMap>().FromInstance(map);
              c.Bind<IEnemyFacade>().To<Enemies>().FromInstance(enemies);
              c.Bind<IBossFacade>().To<Kills>().FromInstance(bosses);
              c.Bind<INpcService>().To<Npcs>().FromInstance(npcs);
          }) {
        // Comes before the prices below, since Price looks its resources up in the loaded
        // configurations.
        configs.service.Load();
        auto weapon = std::make_shared<WeaponConfig>();
        // Seven levels at the same price, 15 Wood and 5 Metal, so what a test expects to be
        // missing does not depend on which level is asked for.
        weapon->levels.resize(7);
        for (WeaponUpgradeConfig& level : weapon->levels) {
            level.upgradeResources = {Price("Wood", 15), Price("Metal", 5)};
        }
        tool.config = weapon;
    }

    UpgradeResources Price(const std::string& key, int amount) {
        return {
            engine::AssetRef<ResourceBaseConfig>(key, configs.service.GetResourceBaseConfig(key)),
            amount};
    }
    engine::AssetRef<ResourceConfig> ResourceOf(const std::string& key) {
        // The cast gives an empty pointer when the key names a resource of another configuration
        // type; the reference would then have a key but no configuration.
        return engine::AssetRef<ResourceConfig>(key,
                                                std::dynamic_pointer_cast<const ResourceConfig>(
                                                    configs.service.GetResourceBaseConfig(key)));
    }
    template <typename Kind>
    Kind& AddKind(const std::string& id, std::function<void(Kind&)> setup = {}) {
        engine::GameObject* object = world.CreateGameObject("Kind " + id);
        Placing(*object);
        auto* kind = object->AddComponent<Kind>();
        kind->id = id;
        kind->showCompassArrows = false;
        kind->showWaypoint = false;
        // The setup may be left out, and calling an empty std::function throws. It runs after the
        // defaults above, so it can override them.
        if (setup) {
            setup(*kind);
        }
        return *kind;
    }
    // A resource of the scene at a place and level, alive with 10 health; not injected, so
    // its death deactivates it at once.
    ResourceBehaviour& AddResource(engine::Vector3 at, int level = 1) {
        engine::GameObject* object = world.CreateGameObject("Resource");
        object->transform()->SetPosition(at);
        auto* resource = object->AddComponent<ResourceBehaviour>();
        resource->level = level;
        resource->InitHealth(10);
        return *resource;
    }
    // As a last hit leaves it: no health left, then dead.
    static void Kill(ResourceBehaviour& resource) {
        resource.SetMaxHealth(0);
        resource.Die({});
    }
    std::vector<engine::Ref<ResourceBehaviour>> Refs(std::vector<ResourceBehaviour*> resources) {
        // The braces select the vector's constructor from two iterators, which turns each raw
        // pointer into a Ref and keeps the order.
        return {resources.begin(), resources.end()};
    }
    void Frame() { test_support::StepWorld(world, 1.0F / 60.0F); }
    // The pending checks of the given delay run, each as its time comes.
    void RunDelays(float duration) {
        // The durations are checked before anything runs. With nothing pending the loop checks
        // nothing and the call passes silently, so it does not prove that a delay was asked for.
        for (const Delays::Pending& due : delays.pending) {
            EXPECT_FLOAT_EQ(due.duration, duration);
        }
        delays.RunAll();
    }

    // Uses scenes from the base class, which is complete by the time this member is built.
    test_support::ReadyScene ready{scenes};
};

TEST_F(WorldKinds, GatherCountsHeldAndPlacedWhileCurrentAndAUniqueItemOnceCollected) {
    struct Case {
        const char* name;
        int held;
        int placed;
        bool done;
    };
    const std::vector<Case> cases = {
        {"three held and four placed", 3, 4, true},
        {"three held and three placed", 3, 3, false},
        {"seven held", 7, 0, true},
    };
    // The target is 7 in each case: 3 held and 4 placed reach it, 3 and 3 stop at 6, and 7 held
    // need nothing placed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedInto* building = nullptr;
        GatherResourcesObjective* gather = nullptr;
        Construct([&] {
            building = world.CreateGameObject("Building")->AddComponent<PlacedInto>();
            building->amounts["Wood"] = c.placed;
            gather = &AddKind<GatherResourcesObjective>(c.name, [&](auto& kind) {
                kind.resourceConfig = ResourceOf("Wood");
                kind.targetAmount = 7;
                kind.attachedRepairableBuilding = building;
            });
            AddRegistry({gather});
        });
        // Raises the change event while the kind is listed but not yet started, so the next check
        // shows that having enough is not counted before the kind is current.
        inventory.Hold("Wood", c.held);
        EXPECT_FALSE(gather->Completed()) << "not current yet";
        Refresh();
        Frame();
        EXPECT_EQ(gather->PointsCollected(), c.held + c.placed);
        EXPECT_EQ(gather->Completed(), c.done);
    }

    GatherResourcesObjective* unique = nullptr;
    // Only the key is noted as collected and no Metal is held, so the 1 of 1 below cannot come
    // from the stock.
    inventory.collectedUniqueKeys.emplace_back("Metal");
    Construct([&] {
        unique = &AddKind<GatherResourcesObjective>("unique", [&](auto& kind) {
            kind.resourceConfig = ResourceOf("Metal");
            kind.targetAmount = 1;
        });
        AddRegistry({unique});
    });
    Refresh();
    EXPECT_TRUE(unique->Completed()) << "collected, though none is held";
    EXPECT_EQ(unique->PointsCollected(), 1);
}

TEST_F(WorldKinds, ATapOnGatherWithoutASourceOpensTheMapOnTheExpeditionThatDropsIt) {
    engine::UiTestScene uiScene;
    OpenedDialogs ui(uiScene.RootCanvas());
    uiProvider.UIManager = &ui;
    worldObjects.source = world.CreateGameObject("Wood source")->transform();
    GatherResourcesObjective* gas = nullptr;
    GatherResourcesObjective* wood = nullptr;
    Construct([&] {
        gas = &AddKind<GatherResourcesObjective>("gas", [&](auto& kind) {
            kind.resourceConfig = ResourceOf("Gas");
            kind.targetAmount = 5;
        });
        wood = &AddKind<GatherResourcesObjective>("wood", [&](auto& kind) {
            kind.resourceConfig = ResourceOf("Wood");
            kind.targetAmount = 5;
        });
    });
    // A source in the scene is what decides the tap: Wood has one to follow and opens nothing, Gas
    // has none and leads to the map.
    EXPECT_EQ(wood->FollowTarget(), worldObjects.source);
    wood->OnObjectiveClicked();
    EXPECT_TRUE(ui.opened.empty()) << "a source in the scene gets the camera's pan";

    EXPECT_EQ(gas->FollowTarget(), nullptr);
    gas->OnObjectiveClicked();
    ASSERT_EQ(ui.opened.size(), 1U);
    EXPECT_EQ(ui.opened.front(), std::type_index(typeid(ExpeditionMapDialog)));
    // Exactly one question, about the zone of the expedition that drops Gas. The fake answers no,
    // and the map opens all the same.
    EXPECT_EQ(zones.asked, std::vector<ExpeditionZoneName>{ExpeditionZoneName::ShoppingMall});
    // The provider lives longer than the local dialogs, so it must not keep pointing at them.
    uiProvider.UIManager = nullptr;
}

TEST_F(WorldKinds, DestroySpecificCountsDestroyedResourcesATenthOfASecondLaterCurrentOrNot) {
    ResourceBehaviour* a = nullptr;
    ResourceBehaviour* b = nullptr;
    ResourceBehaviour* c = nullptr;
    Objective* earlier = nullptr;
    DestroySpecificObjectObjective* one = nullptr;
    DestroySpecificObjectObjective* each = nullptr;
    Construct([&] {
        a = &AddResource({0, 0, 0});
        b = &AddResource({5, 0, 0});
        c = &AddResource({9, 0, 0});
        earlier = &AddObjective("Earlier", "earlier");
        one = &AddKind<DestroySpecificObjectObjective>("one", [&](auto& kind) {
            kind.resources = Refs({a, b, c});
        });
        each = &AddKind<DestroySpecificObjectObjective>("each", [&](auto& kind) {
            kind.resources = Refs({a, b, c});
            kind.showResourceAmountAsRequirement = true;
        });
        // The plain objective comes first and stays open, so neither destroy kind is current while
        // the counts below change.
        AddRegistry({earlier, one, each});
    });
    Refresh();
    ASSERT_EQ(system().GetCurrentObjective(), earlier);
    // Switched off before the first frame, so no death is ever announced for it; the kinds have to
    // find it missing by looking. It satisfies the first kind, which needs one, and is 1 of 3 for
    // the second.
    c->gameObject()->SetActive(false);  // as restored destroyed from the save
    Frame();                            // the kinds start; the scene is ready
    EXPECT_FALSE(one->Completed()) << "the check waits its tenth of a second";
    RunDelays(DestroySpecificObjectObjective::kCheckDelaySeconds);
    EXPECT_TRUE(one->Completed()) << "before it is current";
    EXPECT_EQ(each->GetPointsRequirement(), 3);
    EXPECT_EQ(each->PointsCollected(), 1);

    // The count follows one delay behind the death: it stays at 1 here, becomes 2 once the delay
    // has run, and reaches 3 the same way after the last kill.
    Kill(*a);
    EXPECT_EQ(each->PointsCollected(), 1) << "counted only after the delay";
    RunDelays(DestroySpecificObjectObjective::kCheckDelaySeconds);
    EXPECT_EQ(each->PointsCollected(), 2);
    EXPECT_FALSE(each->Completed());
    Kill(*b);
    RunDelays(DestroySpecificObjectObjective::kCheckDelaySeconds);
    EXPECT_EQ(each->PointsCollected(), 3);
    EXPECT_TRUE(each->Completed());
}

// Without resources an amount requirement would be 0 of 0 and complete at once.
TEST_F(WorldKinds, DestroyKindsWithoutResourcesNameThemselvesReportNothingAndNeverComplete) {
    DestroySpecificObjectObjective* specific = nullptr;
    DestroyOneOfObjectsObjective* oneOf = nullptr;
    Construct([&] {
        specific = &AddKind<DestroySpecificObjectObjective>(
            "specific", [](auto& kind) { kind.showResourceAmountAsRequirement = true; });
        oneOf = &AddKind<DestroyOneOfObjectsObjective>("oneOf");
        AddRegistry({specific, oneOf});
    });
    Refresh();
    Frame();
    // Whatever is pending runs, then the map reports itself ready and another frame passes, so
    // that the usual occasions for a check have all gone by before completion is denied. RunDelays
    // is not used, as no particular duration is expected.
    delays.RunAll();
    map.initialized.Raise();
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "\"Kind specific\": DestroySpecificObjectObjective has no resources"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "\"Kind oneOf\": DestroyOneOfObjectsObjective has no resources"));
    EXPECT_FALSE(specific->Completed());
    EXPECT_FALSE(oneOf->Completed());
    EXPECT_EQ(specific->PointsCollected(), 0);
    EXPECT_EQ(oneOf->PointsCollected(), 0);
}

TEST_F(WorldKinds, BothDestroyKindsAskOneToolStepAboveTheToolAndListWhatTheStepLacks) {
    struct Case {
        int toolLevel;
        int firstResourceLevel;
        int required;
        bool listed;
    };
    inventory.Hold("Wood", 4);
    // The level asked for is one above the tool, but not above the resource and never below the
    // tool itself. Tool 2 and resource 5 ask 3; tool 5 and resource 5 ask 5; tool 3 and resource 1
    // ask 3. Only the first case needs an upgrade and lists its price.
    for (const Case& c : std::vector<Case>{{2, 5, 3, true}, {5, 5, 5, false}, {3, 1, 3, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "tool " << c.toolLevel << ", resource " << c.firstResourceLevel);
        tool.level = c.toolLevel;
        ResourceBehaviour* first = nullptr;
        ResourceBehaviour* second = nullptr;
        DestroySpecificObjectObjective* specific = nullptr;
        DestroyOneOfObjectsObjective* oneOf = nullptr;
        Construct([&] {
            first = &AddResource({0, 0, 0}, c.firstResourceLevel);
            // Shows that the first resource sets the requirement. If this one's level 9 were used,
            // the second case would ask 6 instead of 5 and the third 4 instead of 3.
            second = &AddResource({1, 0, 0}, 9);
            specific = &AddKind<DestroySpecificObjectObjective>("specific", [&](auto& kind) {
                kind.resources = Refs({first, second});
            });
            oneOf = &AddKind<DestroyOneOfObjectsObjective>("oneOf", [&](auto& kind) {
                kind.resources = Refs({first, second});
            });
        });
        // The element type is spelled out because the two pointers have different types, from
        // which a plain braced list could not be deduced.
        for (Objective* kind : std::vector<Objective*>{specific, oneOf}) {
            EXPECT_EQ(kind->GetToolLevelRequirement(), c.required);
            const auto missing = kind->GetObjectiveRequirements();
            if (!c.listed) {
                EXPECT_TRUE(missing.empty());
                continue;
            }
            // Guards the indexing below, which would run past the end of a shorter list.
            ASSERT_EQ(missing.size(), 2U);
            EXPECT_EQ(missing[0].pack.resource.Key(), "Wood");
            // One step costs 15 Wood and 5 Metal. With 4 Wood held 11 are missing, and with no
            // Metal held the whole 5 are.
            EXPECT_EQ(missing[0].pack.amount, 15 - 4);
            EXPECT_EQ(missing[1].pack.resource.Key(), "Metal");
            EXPECT_EQ(missing[1].pack.amount, 5);
        }
    }
}

TEST_F(WorldKinds, DestroyOneOfCompletesOnTheFirstDeathAndRescansAroundEachLaterOn) {
    ResourceBehaviour* a = nullptr;
    ResourceBehaviour* b = nullptr;
    DestroyOneOfObjectsObjective* oneOf = nullptr;
    Construct([&] {
        a = &AddResource({1, 0, 2});
        b = &AddResource({-3, 0, 4});
        oneOf = &AddKind<DestroyOneOfObjectsObjective>("oneOf", [&](auto& kind) {
            kind.resources = Refs({a, b});
        });
        AddRegistry({oneOf});
    });
    Refresh();
    map.initialized.Raise();
    EXPECT_FALSE(oneOf->Completed()) << "both still stand";
    // Drops what the start and the map's event may have queued, so that the single delay counted
    // below can only come from the kill.
    delays.pending.clear();

    // Completes within the call, with no delay in between, unlike the kind that counts specific
    // resources. Only the repair of the paths waits.
    Kill(*b);
    EXPECT_TRUE(oneOf->Completed());
    EXPECT_EQ(oneOf->PointsCollected(), 1);
    EXPECT_TRUE(navigation.rescans.empty()) << "the paths wait for the game's clock";
    ASSERT_EQ(delays.pending.size(), 1U);
    EXPECT_TRUE(delays.pending.front().scaled);
    EXPECT_FLOAT_EQ(delays.pending.front().duration, 1.5F);
    delays.RunAll();
    // Both places are rescanned in the order of the list, including the one whose resource still
    // stands, each with a size of 8.
    ASSERT_EQ(navigation.rescans.size(), 2U);
    EXPECT_EQ(navigation.rescans[0].first, engine::Vector3(1, 0, 2));
    EXPECT_EQ(navigation.rescans[1].first, engine::Vector3(-3, 0, 4));
    EXPECT_FLOAT_EQ(navigation.rescans[0].second, 8.0F);
}

class PlayerInScene : public WorldKinds {
protected:
    PlayerInScene() {
        engine::GameObject* object = world.CreateGameObject("Player");
        player = object->AddComponent<PlayerBehaviour>();
        playerCollider = object->AddComponent<engine::BoxCollider>();
        // Registers the player for code that looks it up by type and not through the container.
        SceneInstance<PlayerBehaviour>::Set(player);
        // Has a collider but no player component, so it can enter an area without being the
        // player.
        engine::GameObject* stranger = world.CreateGameObject("Stranger");
        strangerCollider = stranger->AddComponent<engine::BoxCollider>();
    }
    // Runs before the base class takes the world down, so the registration is withdrawn while the
    // player still exists and does not reach the next test.
    ~PlayerInScene() override { SceneInstance<PlayerBehaviour>::Clear(player); }

    PlayerBehaviour* player = nullptr;
    engine::Collider* playerCollider = nullptr;
    engine::Collider* strangerCollider = nullptr;
};

TEST_F(PlayerInScene, GoToAreaCompletesWhenThePlayerEntersWhileAnotherObjectiveIsCurrent) {
    Objective* required = nullptr;
    Objective* current = nullptr;
    GoToAreaObjective* area = nullptr;
    Construct([&] {
        required = &AddObjective("Required", "required");
        current = &AddObjective("Current", "current");
        area = &AddKind<GoToAreaObjective>("area", [&](auto& kind) {
            kind.requiredObjectives = {engine::Ref<Objective>(required)};
        });
        AddRegistry({required, current, area});
    });
    Refresh();
    // This entry is lost, not remembered: after the required objective is done the area is still
    // open, and the player has to enter again.
    area->OnTriggerEnter(*playerCollider);
    EXPECT_FALSE(area->Completed()) << "its required objective is still open";
    required->CompleteObjective();
    Refresh();
    ASSERT_EQ(system().GetCurrentObjective(), current);
    // The area is now allowed to complete, so the only thing that keeps it open is who entered.
    area->OnTriggerEnter(*strangerCollider);
    EXPECT_FALSE(area->Completed()) << "only the player counts";
    area->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(area->Completed());
    EXPECT_EQ(area->PointsCollected(), 1);
    EXPECT_EQ(area->FollowTarget(), area->transform());
}

TEST_F(WorldKinds, KillCompletesOnlyOnceEverySpawnerHasSpawnedAndAllTheirEnemiesDied) {
    std::vector<Spawner*> spawners;
    KillSpecificEnemiesObjective* kill = nullptr;
    Construct([&] {
        for (int i = 0; i < 3; ++i) {
            spawners.push_back(world.CreateGameObject("Spawner")->AddComponent<Spawner>());
        }
        kill = &AddKind<KillSpecificEnemiesObjective>("kill", [&](auto& kind) {
            for (Spawner* spawner : spawners) {
                kind.enemiesToKillSpawners.emplace_back(spawner);
            }
        });
        AddRegistry({kill});
    });
    int changes = 0;
    // Subscribed before the start, so no change is missed in the total checked at the end.
    engine::ScopedSubscription counted(kill->OnObjectiveEnemiesChanged(), [&] { ++changes; });
    Refresh();
    ASSERT_EQ(system().GetCurrentObjective(), kill);
    for (Spawner* spawner : spawners) {
        EXPECT_EQ(spawner->asked, 1);
    }
    ActorEnemy& first = spawners[0]->Bring(world);
    EXPECT_EQ(first.gameObject()->Name(), "Enemy_Walker Objective Enemy");
    EXPECT_EQ(enemies.unclearable[&first], 1) << "kept through the map's clear-outs";
    // The only enemy so far dies before the other spawners have delivered. Having no living enemy
    // left is therefore not enough; the kind also has to know that two spawners are still to come.
    enemies.death.Raise(first);
    EXPECT_EQ(enemies.unclearable[&first], 0);
    EXPECT_EQ(kill->PointsCollected(), 1);
    EXPECT_FALSE(kill->Completed()) << "two spawners have not spawned yet";

    ActorEnemy& second = spawners[1]->Bring(world);
    ActorEnemy& third = spawners[2]->Bring(world);
    enemies.death.Raise(second);
    EXPECT_FALSE(kill->Completed());
    EXPECT_EQ(kill->PointsCollected(), 2);
    // A temporary spawner that the kind does not know, so nobody hears its spawn event. The enemy
    // belongs to the world and is still there when its death is raised.
    ActorEnemy& other = Spawner().Bring(world);
    enemies.death.Raise(other);
    EXPECT_EQ(kill->PointsCollected(), 2) << "an enemy of no spawner of its own";
    enemies.death.Raise(third);
    EXPECT_TRUE(kill->Completed());
    EXPECT_EQ(kill->PointsCollected(), 3);
    // One change for each of the three spawns and one for each of the three deaths; the stranger's
    // death adds none.
    EXPECT_EQ(changes, 3 + 3);

    // Starting a completed kind again must not ask the spawners a second time, so their counters
    // stay at 1.
    kill->StartObjective();
    for (Spawner* spawner : spawners) {
        EXPECT_EQ(spawner->asked, 1) << "a second start spawns nothing";
    }
}

TEST_F(WorldKinds, ABossKilledBeforeCompletesAtTheStartAndOneKilledLaterAtTheNextStart) {
    DefeatBossObjective* boss = nullptr;
    Construct([&] {
        boss = &AddKind<DefeatBossObjective>(
            "boss", [](auto& kind) { kind.targetBossType = EnemyType::HotelBoss; });
        AddRegistry({boss});
    });
    Refresh();
    EXPECT_FALSE(boss->Completed());
    bosses.kills = 1;
    // The kill alone raises nothing, and a frame goes by without the kind looking. StartObjective
    // then reads the count afresh and completes.
    Frame();
    EXPECT_FALSE(boss->Completed()) << "counted only at a start";
    boss->StartObjective();
    EXPECT_TRUE(boss->Completed());
    EXPECT_EQ(boss->PointsCollected(), 1);
}

TEST_F(WorldKinds, ASavedNpcCompletesAtConstructionAndALaterRescueOnItsEvent) {
    auto npc = std::make_shared<NpcConfig>();
    npc->Id = "npc-guid";
    // Set before Construct, since the kind asks for the rescue while it is constructed; no Refresh
    // is involved.
    npcs.rescued.insert("npc-guid");
    SaveNpcObjective* early = nullptr;
    Construct([&] {
        early = &AddKind<SaveNpcObjective>(
            "early", [&](auto& kind) { kind.npcConfig = engine::AssetRef<NpcConfig>("Npc", npc); });
    });
    EXPECT_TRUE(early->Completed());

    // Emptied so that the second kind is open after its construction. It stays empty, so the
    // completion below rests on the id carried by the event alone.
    npcs.rescued.clear();
    SaveNpcObjective* later = nullptr;
    Construct([&] {
        later = &AddKind<SaveNpcObjective>(
            "later", [&](auto& kind) { kind.npcConfig = engine::AssetRef<NpcConfig>("Npc", npc); });
    });
    EXPECT_FALSE(later->Completed());
    npcs.saved.Raise("another-guid");
    EXPECT_FALSE(later->Completed());
    npcs.saved.Raise("npc-guid");
    EXPECT_TRUE(later->Completed());
}

TEST_F(WorldKinds, TheFreeToolCompletesWhenTheToolReachesTheLootsLevel) {
    LootHarvestTool* loot = nullptr;
    PickupFreeHarvestToolObjective* pickup = nullptr;
    Construct([&] {
        loot = world.CreateGameObject("Loot")->AddComponent<LootHarvestTool>();
        loot->targetLevel = 3;
        pickup = &AddKind<PickupFreeHarvestToolObjective>("pickup", [&](auto& kind) {
            kind.targetLevel = 3;
            kind.lootHarvestTool = loot;
        });
    });
    EXPECT_EQ(pickup->FollowTarget(), loot->transform());
    EXPECT_NE(pickup->PrimarySprite(), nullptr) << "the next level's tool";
    // The level is written before the event, which carries no value, so the kind has to read it
    // from the tool. Level 2 is below the target of 3 and changes nothing; level 3 completes it.
    tool.level = 2;
    tool.toolLevelUpdated.Raise();
    EXPECT_FALSE(pickup->Completed());
    tool.level = 3;
    tool.toolLevelUpdated.Raise();
    EXPECT_TRUE(pickup->Completed());
}

TEST_F(WorldKinds, TheFreeToolWithoutLootOrNextLevelLogsAndStaysOpen) {
    // Without a configuration there is no next tool level to show, and no loot is created either,
    // so both errors are expected from one kind.
    tool.config = nullptr;
    PickupFreeHarvestToolObjective* pickup = nullptr;
    Construct([&] {
        pickup = &AddKind<PickupFreeHarvestToolObjective>("pickup",
                                                          [](auto& kind) { kind.targetLevel = 1; });
        AddRegistry({pickup});
    });
    Refresh();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Next tool level config not found"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LootHarvestTool not found in scene"));
    EXPECT_FALSE(pickup->Completed()) << "the tool's level alone does not complete it";
    tool.toolLevelUpdated.Raise();
    EXPECT_FALSE(pickup->Completed());
}

TEST_F(WorldKinds, KindsMissingTheirSceneReferencesNameThemAndStayOpen) {
    DefendZoneObjective* defend = nullptr;
    DestroyOneOfObjectsObjective* oneOf = nullptr;
    Construct([&] {
        defend = &AddKind<DefendZoneObjective>("defend");
        oneOf = &AddKind<DestroyOneOfObjectsObjective>("oneOf");
        AddRegistry({defend, oneOf});
    });
    Refresh();
    // Confirms that the zone kind really is the current one, so its staying open below is due to
    // the missing zone and not to its place in the list.
    ASSERT_EQ(system().GetCurrentObjective(), defend);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "\"Kind defend\": DefendZoneObjective has no defend zone"));
    EXPECT_FALSE(defend->Completed());
    EXPECT_EQ(oneOf->FollowTarget(), nullptr) << "no player in this scene either";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Resource does not exist"));
    EXPECT_FALSE(oneOf->Completed());
}

TEST_F(WorldKinds, DefendZoneActivatesItsZoneAtTheStartAndCompletesWithTheZone) {
    Zone* zone = nullptr;
    Flash* flag = nullptr;
    Objective* earlier = nullptr;
    DefendZoneObjective* defend = nullptr;
    Construct([&] {
        zone = world.CreateGameObject("Zone")->AddComponent<Zone>();
        flag = world.CreateGameObject("Flag")->AddComponent<Flash>();
        earlier = &AddObjective("Earlier", "earlier");
        defend = &AddKind<DefendZoneObjective>("defend", [&](auto& kind) {
            kind.defendZone = zone;
            kind.followTarget = zone->transform();
            kind.objectsToFlashOnPan = {engine::Ref<IObjectiveFlash>(flag)};
        });
        AddRegistry({earlier, defend});
    });
    Refresh();
    // The zone must not be activated while another objective is current; it is activated once, at
    // the kind's own start.
    EXPECT_EQ(zone->activations, 0);
    earlier->CompleteObjective();
    Refresh();
    ASSERT_EQ(system().GetCurrentObjective(), defend);
    EXPECT_EQ(zone->activations, 1);
    EXPECT_EQ(defend->FollowTarget(), zone->transform());
    // Called by the test in place of the camera, so the flash can be checked without a pan.
    defend->OnCameraPanned();
    EXPECT_EQ(flag->flashes, 1);
    // The kind completes within this call, through its subscription to the zone's event, with no
    // frame or Refresh needed.
    zone->completed.Raise();
    EXPECT_TRUE(defend->Completed());
    EXPECT_EQ(defend->PointsCollected(), 1);
}

}  // namespace
}  // namespace objectives_test
