/*
 * Declares the doubles that surround the enemy services in tests and the struct that owns them.
 * Each double answers from public fields: a test writes them before acting, then reads back the
 * lists of recorded calls. Events are public members as well, raised by the test to play the part
 * of the game. EnemyServiceFakes holds one of each and registers them in a container through Bind.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/enemies/FakeHubMaps.h"
#include "combat/enemies/IEnemyServices.h"
#include "combat/enemies/SideDoubles.h"
#include "config/ConfigTestSupport.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/di/DiContainer.h"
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

namespace game::actor_test {

// Zones whose answers the test sets; one configured level per (zone, index) the test adds.
class FakeZones final : public IZonesQueries {
public:
    ~FakeZones() override;

    bool IsInExpedition() const override { return inExpedition; }
    bool IsBossFight() const override { return bossFight; }
    int CurrentLevelNumber() override { return 1; }
    SpecificExpedition GetLastCompletedExpedition() override { return lastCompleted; }
    // Answers from lastCompletedInZone and not from lastCompleted, so a test has to set the field
    // that matches the overload its code calls.
    SpecificExpedition GetLastCompletedExpedition(ExpeditionZoneName zone) override;
    const ExpeditionLevelConfigEditor* GetZoneLevelConfig(ExpeditionZoneName zone,
                                                          int levelIndex) override;
    std::shared_ptr<const ExpeditionZoneConfigEditor> GetCurrentZoneConfig() override {
        return currentZone;
    }
    bool IsLevelCompleted(ExpeditionZoneName zone, int levelIndex) override;
    void AddLevel(ExpeditionZoneName zone, int index, int enemyLevel);

    bool inExpedition = false;
    bool bossFight = false;
    // Index -1 matches no configured level unless a test adds one with that index.
    SpecificExpedition lastCompleted{ExpeditionZoneName::VacationDistrict, -1};
    SpecificExpedition lastCompletedInZone{ExpeditionZoneName::VacationDistrict, -1};
    std::vector<std::pair<SpecificExpedition, ExpeditionLevelConfigEditor>> levels;
    std::vector<SpecificExpedition> completed;
    std::vector<ExpeditionZoneName> asked;
    // Holds each index asked for, in order, including those with no configured level.
    std::vector<int> readIndexes;
    // Null until a test sets it, so code that reads the current zone meets the missing case by
    // default.
    std::shared_ptr<const ExpeditionZoneConfigEditor> currentZone;
};

// Boss numbers by a per-kind table: base health and damage at every difficulty, scaled by the
// multiplier for a boss's own health.
class FakeBosses final : public test_support::UnaskedBosses {
public:
    ~FakeBosses() override;

    // The object is its own calculator, so the numbers below serve callers of the facade and of
    // the calculator alike.
    IBossFightCalculatorService& Calculator() override { return *this; }
    IBossRewardsService& Rewards() override;
    int CalculateGuaranteedCoinsAmount(EnemyType, int) override { return 0; }
    void IncreaseKillsCount(EnemyType) override {}
    EnemyType CurrentBossType() const override { return bossType; }
    int CurrentBossDifficulty() const override { return difficulty; }
    // Ignores the difficulty and knows a single kind: with the defaults TrainBoss gets 1060 and
    // any other kind 0.
    int CalculateBaseHealthForDifficulty(EnemyType type, int) override {
        return type == bossType ? baseHealth : 0;
    }
    int CalculateDamageForDifficulty(EnemyType type, int) override {
        return type == bossType ? baseDamage : 0;
    }
    int CalculateBossHealthForDifficulty(EnemyType type, int, float multiplier) override;

    // Selects both the current boss and the kind that has numbers, so changing it moves health and
    // damage to the new kind.
    EnemyType bossType = EnemyType::TrainBoss;
    int difficulty = 1;
    int baseHealth = 1060;
    int baseDamage = 319;
};

class FakeNests final : public IZombieNestEnemyCalculator, public IZombieNestsLevelsService {
public:
    ~FakeNests() override;

    // Grows in proportion to the level and keeps a fraction: level 3 gives about 302.1, which lets
    // a test see whether its caller rounds or cuts.
    float CalculateHp(int level) override { return 100.7F * static_cast<float>(level); }
    float CalculateDamage(int level) override { return 20.9F * static_cast<float>(level); }
    int GetLastUncompletedLevelNumber() override { return 2; }
};

// Passes on only what a test raises. GuidanceInProgress stays false even between a start and an
// end, so code under test has to rely on the events.
class FakeGuidance final : public IGuidanceEvents {
public:
    ~FakeGuidance() override;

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
    ~NoEnemyPool() override;

    engine::Task<ActorEnemy*> TakeEnemy(EnemyType type, int level, engine::Vector3 position,
                                        engine::CancellationToken) override;
    // Only remembers the pointer: the enemy is neither deactivated nor destroyed, and it may be
    // gone by the time a test reads the list.
    void Put(ActorEnemy* enemy) override { put.push_back(enemy); }

    // Receives the kind, level and position of the take. While it is empty, takes are recorded but
    // produce null.
    std::function<ActorEnemy*(EnemyType, int, engine::Vector3)> make;
    std::vector<EnemyType> taken;
    std::vector<ActorEnemy*> put;
};

// Nothing completed, no map unlocked unless listed.
class FakeProgress final : public ICompletedObjectives, public IObjectiveIdEvents {
public:
    ~FakeProgress() override;

    bool IsObjectiveCompleted(const std::string& guid) override;
    // Nothing in this fake raises the event. Adding a guid to the completed list is silent, so a
    // test that needs the announcement raises completedId itself.
    engine::Event<const std::string&>& OnObjectiveIdCompleted() override { return completedId; }
    engine::Event<const std::string&>& OnObjectiveIdStarted() override { return startedId; }
    std::string CurrentObjectiveId() override { return current; }
    // Makes it current and says so.
    void Start(const std::string& id);

    std::vector<std::string> completed;
    std::string current;
    engine::Event<const std::string&> completedId;
    engine::Event<const std::string&> startedId;
};

// The fakes an actor's parts are injected with, made before the container that binds them.
struct EnemyServiceFakes {
    EnemyServiceFakes();
    ~EnemyServiceFakes();
    // Copying is ruled out because Bind leaves a pointer to the guidance member and hands the
    // members to the container; a copy would still be tied to the original's.
    EnemyServiceFakes(const EnemyServiceFakes&) = delete;
    EnemyServiceFakes& operator=(const EnemyServiceFakes&) = delete;

    UIManagerProvider uiProvider;
    config_test::ServiceRig configs;
    test_support::FakeSceneService scenes;
    FakeZones zones;
    FakeBosses bosses;
    FakeNests nests;
    MapTypeProvider mapType;
    FakeGuidance guidance;
    // Declared after the guidance fake it is pointed at, so it is destroyed first.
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
    // Built from soundEvents, which has to stay declared above it because members are initialized
    // in order of declaration.
    engine::SoundEventLibrary soundLibrary{soundEvents};

    // Loads the configuration, then registers every fake and the real services. Call it before
    // resolving anything from the container, and keep this struct alive for as long as the
    // container is used.
    void Bind(engine::DiContainer& c);
};

}  // namespace game::actor_test
