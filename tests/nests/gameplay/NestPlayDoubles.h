/*
 * Stands in for the player, the run's services, the harvest tool, the waypoint manager and the
 * waypoint arrow in nest gameplay tests. The doubles either answer from public fields that a test
 * sets or record the calls they get for it to compare. The registries of barrels, puddles and
 * spawn points are the real ones, so components register in them as in a run. Services that these
 * tests do not expect to be used abort the process, which makes an unplanned call show at once.
 */
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/records/WeaponConfig.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "foundation/contracts/player/IPlayerCombatService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "nests/gameplay/ZombieNestBarrelsRegistryService.h"
#include "nests/gameplay/ZombieNestEnemySpawnPointsRegistry.h"
#include "nests/gameplay/ZombieNestGooPuddleRegistryService.h"
#include "nests/run/IZombieNestsGameplayServices.h"
#include "support/StandingPlayer.h"
#include "support/ToolLevelStub.h"
#include "support/WaypointManagerStub.h"
#include "world/services/IWorldObjectsService.h"

namespace game::nestplay_test {

// The player as a nest run sees it: where it stands, its death to raise and the kills asked
// for; nothing else is reached.
class NestPlayer final : public IPlayerGameplayFacade, public IPlayerCombatService {
public:
    // One object plays both roles, so the facade hands out itself as the combat service.
    IPlayerCombatService& Combat() override { return *this; }
    IPlayerExpeditionService& Expedition() override { std::abort(); }
    IPlayerSpawnerService& Spawner() override { std::abort(); }
    IPlayerReviveService& Reviving() override { std::abort(); }
    // Null until a test sets it. The double does not own the target, so the test must keep it
    // alive.
    IDamageable* GetPlayer() override { return player; }
    engine::Vector3 GetPlayerPosition() override { return position; }
    bool AnyEnemyIsTargetingPlayer() override { return false; }
    // Subscribers get the member itself by reference. RespawnPlayer does nothing, so the event
    // fires only when someone raises it through this reference.
    engine::Event<>& OnPlayerRespawn() override { return respawn_; }
    void RespawnPlayer() override {}
    // Only counts the request; the player does not die from it and no event follows.
    void KillPlayer() override { ++kills; }

    IDamageable* player = nullptr;
    engine::Vector3 position;
    int kills = 0;

private:
    engine::Event<> respawn_;
};

// The run's registries as the scene's components reach them through the run; generation,
// completables and revive points are not reached.
class NestRunRegistries final : public IZombieNestsGameplayServices {
public:
    // Keeps a reference, so the progress service must be created before this object and outlive
    // it.
    explicit NestRunRegistries(IZombieNestGameplayProgressService& progress)
        : progress_(progress) {}
    engine::Vector3 PlayerSpawnPosition() const override { return {}; }
    // The same progress object is served here under its narrower interface and below as the full
    // service, so both callers see one state.
    IZombieNestsGameplayProgress& GameplayProgress() override { return progress_; }
    IZombieNestRevivePointsRegistry& RevivePointsRegistry() override { std::abort(); }
    IZombieNestsChunkFactory& ChunkFactory() override { std::abort(); }
    IZombieNestsEnemyTracker& EnemyTracker() override { std::abort(); }
    // The point is dropped, so PlayerSpawnPosition keeps answering with a default vector.
    void SetPlayerSpawnPoint(const engine::Vector3&) override {}
    IZombieNestGameplayProgressService& GameplayProgressService() override { return progress_; }
    IZombieNestsGeneratorService& GeneratorService() override { std::abort(); }
    IZombieNestBarrelsRegistry& BarrelsRegistry() override { return barrels; }
    IZombieNestGooPuddleRegistry& PuddlesRegistry() override { return puddles; }
    IZombieNestEnemySpawnPointsRegistry& SpawnPointsRegistry() override { return spawnPoints; }
    IZombieNestsCompletableHandlersRegistry& CompletableHandlersRegistry() override {
        std::abort();
    }

    // Public so that a test can pass a registry directly to the services it builds, as well as
    // through the interface.
    ZombieNestBarrelsRegistryService barrels;
    ZombieNestGooPuddleRegistryService puddles;
    ZombieNestEnemySpawnPointsRegistry spawnPoints;

private:
    IZombieNestGameplayProgressService& progress_;
};

// A harvest tool whose level the test sets; its levels deal the damages given.
class ToolWithDamages final : public test_support::ToolLevelStub {
public:
    // The list index is the tool level: {0, 10, 0} deals 10 at level 1, the starting level, and
    // nothing at levels 0 and 2.
    explicit ToolWithDamages(const std::vector<int>& damages) {
        auto config = std::make_shared<WeaponConfig>();
        for (int damage : damages) {
            WeaponUpgradeConfig entry;
            entry.damage = damage;
            config->levels.push_back(entry);
        }
        config_ = config;
    }
    int GetToolLevel() override { return level; }
    // Stays false even when the level is the last one in the list.
    bool IsMaxLevel() override { return false; }
    std::shared_ptr<const WeaponConfig> GetToolsConfig() override { return config_; }
    int level = 1;

private:
    std::shared_ptr<const WeaponConfig> config_;
};

// Each marker change as "add <tag>" or "remove <type>", in order.
class RecordingWaypoints final : public test_support::WaypointManagerStub {
public:
    // Returns itself, so calls made through the manager land in the same list.
    IWaypointManager* WaypointManager() override { return this; }
    void AddWaypoint(const std::string& tag, engine::Transform*, WaypointType,
                     std::shared_ptr<const engine::Sprite>, bool pulsating) override {
        // A pulsating marker is written as "add <tag> pulsating", so a test can tell the two kinds
        // apart by text alone.
        calls.push_back("add " + tag + (pulsating ? " pulsating" : ""));
    }
    void RemoveWaypoint(const std::string& tag, bool) override { calls.push_back("remove " + tag); }
    void RemoveWaypoints(WaypointType type, bool) override {
        // The type is written as its enum number, and the word "type" keeps it apart from a
        // removal by tag.
        calls.push_back("remove type " + std::to_string(static_cast<int>(type)));
    }
    std::vector<std::string> calls;
};

// Counts each set and reset, even one that leaves the target as it was, so a test can detect
// needless updates. The target is a plain pointer and is not owned.
class RecordingArrow final : public IWaypointArrowService {
public:
    void SetTarget(engine::Transform* newTarget) override {
        target = newTarget;
        ++changes;
    }
    void ResetTarget() override {
        target = nullptr;
        ++changes;
    }
    engine::Transform* GetTarget() const override { return target; }
    engine::Transform* target = nullptr;
    int changes = 0;
};

}  // namespace game::nestplay_test
