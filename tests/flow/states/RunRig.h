/*
 * Lets tests drive the run states against in-memory services and then read what the states did to
 * them. Doubles derived from Recorder write to the rig's journal, some keep what they receive in
 * public fields, and many queries return fixed answers whatever was set before. Accessors marked
 * "unused" throw std::logic_error, so a state that reaches one fails loudly. RunRig holds the
 * doubles as members, and their declaration order matters because some are built from the scene
 * container declared ahead of them. A test sets fields such as Builder::failure or Arena::bosses
 * first, runs a state, then checks the journal and the fields.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "combat/bosses/BossFightAnalyticsData.h"
#include "combat/bosses/BossIntroduction.h"
#include "combat/bosses/IBossDataProviderService.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/BossLevelConfig.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "expeditions/IExpeditionBuilder.h"
#include "expeditions/progress/BossExpeditionStrategy.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "expeditions/progress/RegularExpeditionStrategy.h"
#include "expeditions/run/IResourceHandleService.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "expeditions/zones/ExpeditionSeed.h"
#include "flow/states/FlowRig.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/items/IInventoryCollectingTracker.h"
#include "foundation/frame/CoroutineRunner.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/ResourceInfo.h"
#include "player/core/IPlayerCoreFacade.h"
#include "support/QuietAnalytics.h"
#include "support/WorldFrames.h"

// Doubles of the expedition scene's services, in a scene container over the flow rig's
// project services, so the run states are made the way the game makes them.
namespace game::states_test {

// The entries in this order, others allowed between them.
::testing::AssertionResult InOrder(const Journal& journal, const std::vector<std::string>& steps);

// One zone with two levels; any other zone or level has no configuration.
class Zones : public Recorder, public test_support::NullZonesFacade {
public:
    explicit Zones(Journal& journal);
    ~Zones() override;
    // Takes any zone and level without checking them; a pair with no configuration shows up later
    // as null from the getters.
    void SetCurrentZoneAndLevel(Zone z, int level, ExpeditionType type) override;
    IMapsService& MapsService() override { throw std::logic_error("unused"); }
    ExpeditionType GetCurrentType() const override { return currentType; }
    int CurrentLevelIndex() const override { return currentLevel; }
    // Null until the current zone is set to the configured one, because currentZone starts as
    // VacationDistrict while zone is ShoppingMall.
    ZoneConfig GetCurrentZoneConfig() override { return GetZoneConfig(currentZone); }
    LevelConfig GetCurrentZoneLevelConfig() override {
        return GetZoneLevelConfig(currentZone, currentLevel);
    }
    // Returns the shared configuration itself, so edits made through zoneConfig are seen by
    // holders of the pointer.
    ZoneConfig GetZoneConfig(Zone z) override { return z == zone ? zoneConfig : nullptr; }
    LevelConfig GetZoneLevelConfig(Zone z, int level) override;
    // One record serves every zone and level: moving to another level does not switch or clear it.
    Record& GetCurrentLevelSaveData() override { return record; }
    // Uses ExpeditionSeedFor on the arguments alone, so a test can work out the expected seed with
    // the same function. The current zone and level have no effect.
    std::uint32_t GetSeedFor(Zone z, int level, int attempts) const override;
    // Only the journal changes; record keeps its values, so a test checks the entry and not the
    // data.
    void ResetCurrentLevelProgressSaveData() override { Write("level progress reset"); }
    void LeaveIncompleteLevel() override { Write("level left incomplete"); }

    // The constructor copies this into the configuration's ZoneName once. A later change moves
    // which zone is matched but leaves that name as it was.
    Zone zone = Zone::ShoppingMall;
    // Must not be null when a level of the configured zone is asked for, since GetZoneLevelConfig
    // reads Levels through it.
    std::shared_ptr<ExpeditionZoneConfigEditor> zoneConfig;
    Zone currentZone = Zone::VacationDistrict;
    int currentLevel = 0;
    ExpeditionType currentType = ExpeditionType::Expedition;
    Record record;
};

// Records the level, the seed and the build in the order they are called, and generates no chunks.
// The setters return the builder itself so that calls can be chained.
class Builder : public Recorder, public IExpeditionBuilder {
public:
    using Recorder::Recorder;
    ~Builder() override;
    // The configuration is dropped without a journal entry, and GetCurrentZoneConfig below stays
    // null even after this call.
    IExpeditionBuilder& SetZoneConfig(std::shared_ptr<const ExpeditionZoneConfigEditor>) override {
        return *this;
    }
    IExpeditionBuilder& SetLevelIndex(int level) override;
    IExpeditionBuilder& SetLevelConfig(const ExpeditionLevelConfigEditor*) override {
        return *this;
    }
    IExpeditionBuilder& SetGeneratingSeed(std::uint32_t seed) override;
    IExpeditionBuilder& OnChunksGenerated(std::function<void()> callback) override;
    // Finishes within the call: the returned task is already complete, so the caller has no
    // generation to wait for.
    engine::Task<void> Build() override;
    std::shared_ptr<const ExpeditionZoneConfigEditor> GetCurrentZoneConfig() const override {
        return nullptr;
    }
    engine::Task<engine::GameObject*> BuildBossFight(std::shared_ptr<const BossLevelConfig>,
                                                     ExpeditionZoneName zone) override;

    // Public, so a test can also call it directly once a state has set it.
    std::function<void()> chunksGenerated;
    std::string failure;  // set: Build throws it
    // Not owned. BuildBossFight returns it as it stands, so it is null unless a test sets it.
    engine::GameObject* arena = nullptr;
};

// Reports a run that never advances: no kills, no chests and no completion. What it does keep is
// the strategy chosen for the run, whose kind goes to the journal.
class Progress : public Recorder, public IExpeditionProgress {
public:
    // Holds the instantiator by reference, so its owner must outlive every use of it.
    Progress(Journal& journal, engine::IInstantiator& instantiator);
    ~Progress() override;
    bool IsExpeditionCompleted() const override { return false; }
    int KilledEnemies() const override { return 0; }
    int OpenedEquipmentChests() const override { return 0; }
    const ExpeditionLevelConfigEditor* CurrentExpeditionLevelConfig() const override {
        return nullptr;
    }
    const std::vector<std::string>& CollectedUniqueItemsIds() const override { return ids_; }
    // Needs an earlier UseStrategy, because strategy_ starts null and is dereferenced without a
    // test.
    IExpeditionProgressStrategy& Strategy() override { return *strategy_; }
    engine::Event<>& OnProgressUpdated() override { return updated_; }
    // Nothing in this class raises the event, so completion is not signalled by Setup or Refresh.
    engine::Event<>& OnExpeditionCompleted() override { return completed_; }
    void Setup(const ExpeditionLevelConfigEditor*) override {}
    void Refresh() override {}
    bool IsEnemyKillsObjectiveCompleted() const override { return false; }
    int KillsLeft() const override { return 0; }
    // Stays false even after a boss strategy has been taken; the journal entry tells the two kinds
    // apart.
    bool IsBossFight() const override { return false; }
#if ASHCAMP_DEBUG_TOOLS
    void ForceCompleteExpedition() override {}
#endif

protected:
    // In RunRig this is the scene container's instantiator, not the one of the project container
    // above it.
    engine::IInstantiator& StrategyInstantiator() override {
        return instantiator_;
    }
    void UseStrategy(std::unique_ptr<IExpeditionProgressStrategy> strategy) override;

private:
    engine::IInstantiator& instantiator_;
    std::unique_ptr<IExpeditionProgressStrategy> strategy_;
    std::vector<std::string> ids_;
    engine::Event<> updated_;
    engine::Event<> completed_;
};

// Keeps what is added in two plain lists that tests can fill or read directly. Nothing here
// empties them, StartTracking and Dispose included, so a tally can still be read after disposal.
class Tracker : public IInventoryCollectingTracker {
public:
    ~Tracker() override;
    const std::vector<std::pair<std::string, int>>& CollectedResources() const override {
        return resources;
    }
    // Does not look at resources: a list holding 5 of an item still gives 0 here.
    // CollectedResources shows the real entries.
    int CollectedAmount(const std::string&) const override { return 0; }
    const std::vector<Equipment>& CollectedEquipment() const override { return equipment; }
    void StartTracking() override {}
    void Add(const std::vector<ResourceInfo>& saved) override;
    void Add(const std::vector<Equipment>& saved) override;
    void Dispose() override {}
    std::vector<std::pair<std::string, int>> resources;
    std::vector<Equipment> equipment;
};

// The player's core and in-play services, the run's tally and the analytics the runs send.
class Player : public Recorder,
               public test_support::QuietAnalytics,
               public IPlayerCoreFacade,
               public IPlayerEquipmentService,
               public IPlayerGameplayFacade,
               public IPlayerReviveService,
               public IResourceHandleService,
               public INpcService {
public:
    using Recorder::Recorder;
    ~Player() override;
    // Only the attempt count reaches the journal; the equipment argument is ignored.
    void SendExpeditionStart(const ExpeditionLevelSaveData& level, const game::Equipment*) override;
    void SendEquipmentStateChanged() override { Write("equipment state sent"); }
    void SendBossFightStarted(const BossFightStartedData& data) override;
    void SendBossFightFinished(const BossFightFinishedData& data) override;
    IPlayerStats& Stats() override { throw std::logic_error("unused"); }
    // Player is its own equipment service. Inside the class this accessor hides the type of the
    // same name, which is why the type is written game::Equipment here.
    IPlayerEquipmentService& Equipment() override { return *this; }
    IPlayerRigService& Rig() override { throw std::logic_error("unused"); }
    IPlayerSkinService& Skins() override { throw std::logic_error("unused"); }
    IPlayerProviderService& PlayerProvider() override { throw std::logic_error("unused"); }
    IPlayerCoreCombatService& CoreCombat() override { throw std::logic_error("unused"); }
    void UnEquip(const game::Equipment&) override {}
    // Nothing is worn or raised: GetEquippedWeapon stays null after this call.
    void Equip(const game::Equipment&) override {}
    engine::Event<ItemType>& OnEquip() override { return equip_; }
    // Shares one event with OnEquip, so raising it reaches the subscribers of both.
    engine::Event<ItemType>& OnUnEquip() override { return equip_; }
    game::Equipment* GetEquippedWeapon() override { return nullptr; }
    IPlayerCombatService& Combat() override { throw std::logic_error("unused"); }
    IPlayerExpeditionService& Expedition() override { throw std::logic_error("unused"); }
    IPlayerSpawnerService& Spawner() override { throw std::logic_error("unused"); }
    // Returns this same object, so a strategy set through the revive service lands in SetStrategy
    // below and in the journal.
    IPlayerReviveService& Reviving() override { return *this; }
    IDamageable* GetPlayer() override { return nullptr; }
    engine::Vector3 GetPlayerPosition() override { return engine::Vector3::zero; }
    // Not linked to SetStrategy: it stays null after a strategy is set, and the journal is where
    // the choice shows.
    IPlayerReviveStrategy* CurrentStrategy() const override { return nullptr; }
    void SetStrategy(ReviveStrategy strategy) override;
    void RevivePlayer() override {}
    void ReviveRejected() override {}
    IInventoryCollectingTracker& InventoryCollectingTracker() override { return tracker; }
    const std::vector<game::Equipment>& GetCollectedEquipment() override {
        // Refers to the tracker's own list, so later additions show through a reference already
        // taken.
        return tracker.equipment;
    }
    CollectedAmounts GetCollectedResources() override { return tracker.resources; }
    // Reads the same list as GetCollectedResources, with no split by kind: an added resource
    // appears in both.
    CollectedAmounts GetCollectedGatherableResources() override { return tracker.resources; }
    engine::Event<const std::string&>& OnNpcSave() override { return npcSave_; }
    void RefreshEncounters() override {}
    engine::Event<>& OnEncounterRefresh() override { return encounterRefresh_; }
    const std::vector<INpcEncounter*>& NpcEncounters() override { return encounters_; }
    bool IsNpcSaved(const std::string&) override { return false; }

    // Shared by the collected getters and InventoryCollectingTracker, so filling it once sets what
    // all of them report.
    Tracker tracker;
    // One element per call, in call order; the size tells how many times a start was sent.
    std::vector<BossFightStartedData> started;
    std::vector<BossFightFinishedData> finished;

private:
    engine::Event<ItemType> equip_;
    engine::Event<const std::string&> npcSave_;
    engine::Event<> encounterRefresh_;
    std::vector<INpcEncounter*> encounters_;
};

// An enemy of the type Arena is configured with, carrying nothing but whether it lives.
class Boss : public IEnemy {
public:
    // The state is fixed at construction, so a test that wants a boss to die replaces the element
    // in Arena::bosses.
    explicit Boss(bool alive) : alive_(alive) {}
    ~Boss() override;
    bool Alive() const override { return alive_; }
    bool IsBoss() const override { return true; }
    EnemyType Type() const override { return EnemyType::HotelBoss; }

private:
    bool alive_;
};

// The boss services over one configured arena, and the registry's bosses.
class Arena : public IBossFacade,
              public IBossesConfigsService,
              public IBossDataProviderService,
              public IEnemyFacade,
              public IEnemyCombatService {
public:
    Arena();
    ~Arena() override;
    IBossTokensService& Tokens() override { throw std::logic_error("unused"); }
    IBossFightCalculatorService& Calculator() override { throw std::logic_error("unused"); }
    IBossRewardsService& Rewards() override { throw std::logic_error("unused"); }
    // Arena also serves as its own data provider, configs and combat service, so calls through
    // those accessors reach the same fields.
    IBossDataProviderService& DataProvider() override { return *this; }
    IBossesConfigsService& Configs() override { return *this; }
    void StartBossFightLoad() override {}
    engine::Task<bool> IsZoneHasBoss(ExpeditionZoneName) override;
    // Counts every call whatever the type, while GetKillsCount answers for HotelBoss only: after
    // two calls it gives 2 for HotelBoss and 0 for other types.
    void IncreaseKillsCount(EnemyType) override { ++kills; }
    int GetKillsCount(EnemyType type) override { return type == EnemyType::HotelBoss ? kills : 0; }
    int GetAvailableDifficultyForCP(int, const BossLevelConfig&) override { return 1; }
    EnemyType CurrentBossType() const override { return EnemyType::HotelBoss; }
    // Fixed: SetCurrentBossDifficulty is ignored, so 3 is reported even after another value is
    // set. The boss type and the zone name behave the same way.
    int CurrentBossDifficulty() const override { return 3; }
    engine::Task<std::shared_ptr<const BossLevelConfig>> GetBossLevelConfig(
        EnemyType, engine::CancellationToken) override;
    // Unlike the overload by enemy type, which gives null in every case, this one can return the
    // configuration: for ShoppingMall as built, and null for other zones.
    engine::Task<std::shared_ptr<const BossLevelConfig>> GetBossLevelConfig(
        ExpeditionZoneName zone) override;
    engine::Task<BossLevelConfigs> GetBossLevelsConfigs(engine::CancellationToken) override;
    void SetCurrentBossType(EnemyType) override {}
    void SetCurrentBossDifficulty(int) override {}
    ExpeditionZoneName ZoneName() const override { return ExpeditionZoneName::ShoppingMall; }
    void SetZoneName(ExpeditionZoneName) override {}
    engine::Task<int> GetUnlockedDifficultiesAmount(ExpeditionZoneName) override;
    engine::Task<BossStatistics> GetBossStatistics(ExpeditionZoneName) override;
    void Register(ActorEnemy&) override {}
    void Unregister(ActorEnemy&) override {}
    int GlobalLevel() const override { return 1; }
    IEnemySpawningService& Spawning() override { throw std::logic_error("unused"); }
    IEnemyCombatService& Combat() override { return *this; }
    void PauseAllCombat(bool) override {}
    void PauseAllNavigation(bool) override {}
    // Does not raise enemyDeath; a test that needs the event must raise it itself.
    void HandleEnemyDeath(ActorEnemy&) override {}
    engine::Event<IEnemy&>& OnEnemyDeath() override { return enemyDeath; }
    IEnemyUnlockService& Unlock() override { throw std::logic_error("unused"); }
    IEnemyRegistryService& Registry() override { throw std::logic_error("unused"); }
    IEnemyPool& Pool() override { throw std::logic_error("unused"); }
    IEnemyGuidanceService& Guidance() override { throw std::logic_error("unused"); }
    int GetAliveEnemyCount() override { return 0; }
    // Kept for checking only; GlobalLevel still returns 1.
    void SetEnemyLevel(int level) override { enemyLevel = level; }
    std::vector<const IEnemy*> GetBossEnemies() override;
    void SetLastExpeditionEnemyLevel(ExpeditionZoneName) override {}
    // Independent of bosses: it stays false with a living Boss in the list, as GetAliveEnemyCount
    // stays 0. Code that must see the boss goes through GetBossEnemies.
    bool IsAnyBossAlive() override { return false; }
    bool HasAnyEnemy() override { return false; }
    ActorEnemy* GetClosestEnemyTo(const engine::Vector3&, std::span<ActorEnemy* const>) override;

    // Editable or replaceable by a test, and may be null, which the lookup by zone allows for.
    std::shared_ptr<BossLevelConfig> bossLevelConfig;
    // Held by value, so fill it before pointers are taken with GetBossEnemies.
    std::vector<Boss> bosses;
    engine::Event<IEnemy&> enemyDeath;
    int kills = 0;
    int enemyLevel = 0;
};

// The run's dialogs, registered with a manager that writes what is opened and closed.
class RunDialogs : public Dialogs {
public:
    // Creates the canvas first, as the base needs it, then the two dialogs with their buttons, and
    // registers both dialogs with the base manager.
    RunDialogs(engine::World& world, Journal& journal);
    ~RunDialogs() override;
    void OpenDialog(std::type_index type, Callback callBack) override;
    // Declaring these overrides hides the base overloads of the same names; the using declarations
    // that follow keep them callable on a RunDialogs.
    void CloseDialog(std::type_index type, Callback callBack) override;
    using Dialogs::CloseDialog;
    using Dialogs::OpenDialog;

    // Like the pointers after it, not owned here: the component belongs to an object created in
    // the world, and it ends when RunRig's destructor clears that world.
    ExpeditionGameplayDialog* gameplay = nullptr;
    Button* panButton = nullptr;
    ExpeditionResultDialog* result = nullptr;
    Button* stayButton = nullptr;

private:
    // Needed for the gameplay dialog's entries, which are written here without going through the
    // base.
    Journal& journal_;
};

// The expedition scene's container over the flow rig's, holding the run's doubles; its
// instantiator makes the states, as a loaded scene's does.
class RunRig : public FlowRig {
protected:
    // Protected, so the rig is used as a base for test fixtures. By the time the body runs all
    // members exist, and it can bind them and build the container.
    RunRig();
    // The dialogs and the runner go before the doubles they reach.
    ~RunRig() override;

    // The scene load the expedition asked for finishes.
    void FinishExpeditionLoad();
    // Loads through the saves on every call and caches nothing in the rig.
    std::shared_ptr<ExpeditionsSaveData> Expeditions();

    // Must stay ahead of progressService, whose initializer calls scene->Instantiator(); members
    // are made in declaration order. The parent container comes from the base rig, which is
    // complete by then.
    std::unique_ptr<engine::DiContainer> scene = container.CreateSubContainer();
    Zones zones{journal};
    Builder builder{journal};
    // Takes the instantiator before the constructor has bound anything or built the container, so
    // strategies should be made only after the rig is complete.
    Progress progressService{journal, scene->Instantiator()};
    Player player{journal};
    Arena arena;
    RunDialogs runDialogs{engineWorld, journal};
    // Made in the world like the dialogs, and needed before the constructor body, which binds
    // *runner.
    CoroutineRunner* runner =
        engineWorld.CreateGameObject("Runner")->AddComponent<CoroutineRunner>();
};

}  // namespace game::states_test
