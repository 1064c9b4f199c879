/*
 * Surrounds an ExpeditionProgress with everything it talks to: zones and save services taken from
 * the zones rig, and doubles for NPCs, enemies, bosses, challenges and the player. Tests act on a
 * run by raising the doubles' public events or changing their fields, then read the results from
 * the progress object, the level record or the lists the doubles keep. Most remaining overrides
 * only satisfy the interfaces with empty or neutral answers. The rig owns all of it, and its
 * member order carries the construction and destruction order.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "combat/bosses/IBossFacade.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyRegistryService.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/di/DiContainer.h"
#include "expeditions/progress/ExpeditionProgress.h"
#include "expeditions/world/ExpeditionWorldObjectsSaveService.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "support/FakeInventory.h"
#include "tests/combat/bosses/UnaskedBosses.h"
#include "tests/expeditions/zones/ZonesFacadeRig.h"

namespace progress_test {

using namespace game;

class FakeChallenges final : public IChallengesFacade {
public:
    ~FakeChallenges() override;
    void IncreaseTrigger(ChallengeTrigger trigger, int amount) override {
        raised.emplace_back(trigger, amount);
    }
    // Each call is kept as its own pair and amounts are not added up, so a trigger raised twice
    // shows as two entries.
    std::vector<std::pair<ChallengeTrigger, int>> raised;
};

// Carries only an identity; whether its NPC is saved is decided by the list in FakeNpcs.
class FakeEncounter final : public INpcEncounter {
public:
    explicit FakeEncounter(std::string guid);
    ~FakeEncounter() override;
    const std::string& NpcGuid() const override { return guid_; }
    void InitSaving() override {}

private:
    std::string guid_;
};

class FakeNpcs final : public INpcService {
public:
    ~FakeNpcs() override;
    engine::Event<const std::string&>& OnNpcSave() override { return npcSaved; }
    void RefreshEncounters() override { encounterRefresh.Raise(); }
    engine::Event<>& OnEncounterRefresh() override { return encounterRefresh; }
    const std::vector<INpcEncounter*>& NpcEncounters() override { return encounters; }
    bool IsNpcSaved(const std::string& guid) override;
    // Records the guid and announces it, whereas writing to the saved list directly sets the state
    // without an event.
    void Save(const std::string& guid);
    engine::Event<const std::string&> npcSaved;
    engine::Event<> encounterRefresh;
    // Plain pointers that this double does not own; the test keeps the encounters alive while the
    // run may read them.
    std::vector<INpcEncounter*> encounters;
    // May hold a guid more than once, as Save does not check for repeats; IsNpcSaved only asks
    // whether it occurs.
    std::vector<std::string> saved;
};

class FakeEnemy final : public IEnemy {
public:
    FakeEnemy(bool boss, EnemyType type);
    ~FakeEnemy() override;
    bool Alive() const override { return alive; }
    bool IsBoss() const override { return boss_; }
    EnemyType Type() const override { return type_; }
    // Public so that Kill or a test can change it, while the boss flag and the type stay as
    // constructed.
    bool alive = true;

private:
    bool boss_;
    EnemyType type_;
};

// Only the death event and the boss list matter here.
class FakeEnemies final : public IEnemyFacade, public IEnemyCombatService {
public:
    ~FakeEnemies() override;
    // Does nothing and does not forward to the registry, so a test that needs the registration
    // events has to call Register on the registry itself.
    void Register(ActorEnemy&) override {}
    void Unregister(ActorEnemy&) override {}
    int GlobalLevel() const override { return 1; }
    IEnemySpawningService& Spawning() override { return services; }
    // The facade is its own combat service, so a listener that subscribes through Combat() hears
    // the deaths raised by Kill.
    IEnemyCombatService& Combat() override { return *this; }
    IEnemyUnlockService& Unlock() override { return services; }
    IEnemyRegistryService& Registry() override { return registry; }
    IEnemyPool& Pool() override { return services; }
    IEnemyGuidanceService& Guidance() override { return services; }
    int GetAliveEnemyCount() override { return 0; }
    void SetEnemyLevel(int) override {}
    std::vector<const IEnemy*> GetBossEnemies() override { return bosses; }
    void SetLastExpeditionEnemyLevel(ExpeditionZoneName) override {}
    // Fixed at false even when the boss list holds a living boss. The real state has to be read
    // from GetBossEnemies and each entry's Alive.
    bool IsAnyBossAlive() override { return false; }
    bool HasAnyEnemy() override { return false; }
    ActorEnemy* GetClosestEnemyTo(const engine::Vector3&, std::span<ActorEnemy* const>) override {
        return nullptr;
    }
    void PauseAllCombat(bool) override {}
    void PauseAllNavigation(bool) override {}
    void HandleEnemyDeath(ActorEnemy&) override {}
    engine::Event<IEnemy&>& OnEnemyDeath() override { return death; }
    void Kill(FakeEnemy& enemy);
    // One object stands in for four services, and a single override answers a function that
    // several of them declare. Spawning and taking give null, the queries give empty values and
    // the rest do nothing.
    struct NoServices final : IEnemySpawningService,
                              IEnemyUnlockService,
                              IEnemyPool,
                              IEnemyGuidanceService {
        ~NoServices() override;
        void Initialize() override {}
        void Dispose() override {}
        EnemyType JoinWithUnlocked(EnemyType) override { return EnemyType{}; }
        EnemyType UnlockedEnemyTypes() const override { return EnemyType{}; }
        bool TrySpawnEnemiesAround(int) override { return false; }
        void CacheEnemySpawners() override {}
        engine::Task<ActorEnemy*> SpawnEnemy(EnemyType, engine::Vector3, int,
                                             engine::CancellationToken) override;
        void DisableAvailableEnemies() override {}
        void RegisterUnclearableEnemy(ActorEnemy&) override {}
        void UnregisterUnclearableEnemy(ActorEnemy&) override {}
        std::vector<EnemySpawner2*> GetExistingSpawners() override { return {}; }
        engine::Event<ActorEnemy&>& OnEnemySpawned() override { return spawned; }
        // Exists so that subscribing works; none of the methods here raises it.
        engine::Event<ActorEnemy&> spawned;
        engine::Task<ActorEnemy*> TakeEnemy(EnemyType, int, engine::Vector3,
                                            engine::CancellationToken) override;
        void Put(ActorEnemy*) override {}
    } services;
    // Only the registration events.
    struct EventsOnlyRegistry final : IEnemyRegistryService {
        ~EventsOnlyRegistry() override;
        const std::vector<engine::Ref<ActorEnemy>>& Enemies() const override { return none; }
        bool HasAnyEnemy() const override { return false; }
        bool IsAnyBossAlive() const override { return false; }
        std::vector<ActorEnemy*> GetBossEnemies() const override { return {}; }
        ActorEnemy* GetClosestEnemyTo(const engine::Vector3&,
                                      std::span<ActorEnemy* const>) const override {
            return nullptr;
        }
        int GetAliveEnemyCount() const override { return 0; }
        // Raises the event without storing the enemy, so Enemies() stays empty after a
        // registration.
        void Register(ActorEnemy& enemy) override { registered.Raise(enemy); }
        void Unregister(ActorEnemy& enemy) override { unregistered.Raise(enemy); }
        void Clear() override {}
        engine::Event<ActorEnemy&>& OnEnemyRegistered() override { return registered; }
        engine::Event<ActorEnemy&>& OnEnemyUnregistered() override { return unregistered; }
        // Backs the reference returned by Enemies(), which needs a vector that lives as long as
        // the registry.
        std::vector<engine::Ref<ActorEnemy>> none;
        engine::Event<ActorEnemy&> registered;
        engine::Event<ActorEnemy&> unregistered;
    } registry;
    engine::Event<IEnemy&> death;
    // Filled by the test and returned as a copy; the enemies remain the test's own, and entries
    // may be null.
    std::vector<const IEnemy*> bosses;
};

class FakeBosses final : public test_support::UnaskedBosses {
public:
    ~FakeBosses() override;
    // This and Rewards throw, since progress is expected to report boss kills but not to ask for
    // fight numbers or rewards.
    IBossFightCalculatorService& Calculator() override;
    IBossRewardsService& Rewards() override;
    void IncreaseKillsCount(EnemyType type) override { kills.push_back(type); }
    EnemyType CurrentBossType() const override { return EnemyType{}; }
    int CurrentBossDifficulty() const override { return 0; }
    // One entry per reported kill in order, so the same type can appear repeatedly.
    std::vector<EnemyType> kills;
};

// Only its death event and whether it lives matter here.
class FakePlayer final : public IDamageable {
public:
    ~FakePlayer() override;
    engine::GameObject* GetGameObject() const override { return nullptr; }
    engine::Transform* GetTransform() const override { return nullptr; }
    bool Alive() const override { return alive; }
    // Separate from the death event: raising died does not clear it, so a test that needs both
    // sets both.
    bool alive = true;
    // The return type is qualified because inside the class the plain name Team refers to this
    // method.
    game::Team Team() const override { return game::Team::Player; }
    bool Invincible() const override { return false; }
    void TakeDamage(DamageArgs) override {}
    void SetDamageable(bool) override {}
    engine::Event<const DamageArgs&>& OnDamageTaken() override { return damaged; }
    engine::Event<ActorView*, const DamageArgs&>& OnDeath() override { return died; }
    engine::Event<const DamageArgs&> damaged;
    // Raised directly by the tests, which pass a null view because there is no scene object behind
    // this player.
    engine::Event<ActorView*, const DamageArgs&> died;
};

class FakePlayerFacade final : public IPlayerGameplayFacade {
public:
    ~FakePlayerFacade() override;
    // The four service accessors throw; only the player and its position can be asked for.
    IPlayerCombatService& Combat() override;
    IPlayerExpeditionService& Expedition() override;
    IPlayerSpawnerService& Spawner() override;
    IPlayerReviveService& Reviving() override;
    // Returns the same object each time, so a subscription made through the facade reaches the
    // event that the test raises on player.
    IDamageable* GetPlayer() override { return &player; }
    engine::Vector3 GetPlayerPosition() override { return engine::Vector3::zero; }
    FakePlayer player;
};

// A run of the real zones over the shipped data, with the neighbours as doubles. The current
// level is VacationDistrict's last (2), so a completion marks its record at once.
class ProgressRig {
public:
    ProgressRig();
    ~ProgressRig();

    ExpeditionLevelSaveData& Record();

    // Declared first because zones refers into it and worldObjects uses its saves; being destroyed
    // last, it outlives both.
    zones_test::ZonesRig rig;
    ZonesFacade& zones;
    ExpeditionWorldObjectsSaveService worldObjects;
    test_support::FakeInventory inventory;
    FakeChallenges challenges;
    FakeNpcs npcs;
    FakeEnemies enemies;
    FakeBosses bosses;
    FakePlayerFacade players;
    // Binds the NPC, enemy and boss doubles as existing instances, so objects created through it
    // work with the same doubles the test controls.
    engine::DiContainer container;
    std::unique_ptr<InstantiatorProvider> instantiators;
    // Kept in the rig so that the pointer given to Setup stays valid throughout the run. Tests
    // write the goals into it.
    ExpeditionLevelConfigEditor level;
    // Held by pointer because it can only be built once the container is ready and the current
    // level is set. Declared last, it is destroyed before the services and doubles it was given.
    std::unique_ptr<ExpeditionProgress> progress;
};

}  // namespace progress_test
