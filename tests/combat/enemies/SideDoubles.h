#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/ISoundEventSource.h"
#include "engine/audio/SoundEvent.h"
#include "engine/math/Vector3.h"
#include "foundation/contracts/combat/IAlertService.h"
#include "foundation/contracts/economy/ILootDropService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "support/WaypointManagerStub.h"

namespace game {

// Keeps every drop asked for; drops nothing.
class RecordingLoot final : public ILootDropService {
public:
    struct Drop {
        std::shared_ptr<const LootTableConfig> table;
        engine::Vector3 at;
        float interval = 0.0F;
        EnemyType boss{};
        int difficulty = 0;
    };
    engine::Task<void> DropLoot(std::shared_ptr<const LootTableConfig> table,
                                engine::Vector3 spawnPoint, float interval) override {
        drops.push_back({std::move(table), spawnPoint, interval});
        return engine::CompletedTask();
    }
    engine::Task<void> DropBossLoot(EnemyType enemyType, int bossDifficulty,
                                    std::shared_ptr<const LootTableConfig> table,
                                    engine::Vector3 spawnPoint, float interval) override {
        drops.push_back({std::move(table), spawnPoint, interval, enemyType, bossDifficulty});
        return engine::CompletedTask();
    }
    std::vector<Drop> drops;
};

// A waypoint manager that keeps its calls ("add <tag>", "remove <tag> animated").
class RecordingWaypoints final : public test_support::WaypointManagerStub {
public:
    IWaypointManager* WaypointManager() override { return present ? this : nullptr; }
    void AddWaypoint(const std::string& tag, engine::Transform*, WaypointType,
                     std::shared_ptr<const engine::Sprite>, bool pulsating) override {
        calls.push_back("add " + tag + (pulsating ? " pulsating" : ""));
    }
    void RemoveWaypoint(const std::string& tag, bool withAnimation) override {
        calls.push_back("remove " + tag + (withAnimation ? " animated" : ""));
    }
    bool present = true;
    std::vector<std::string> calls;
};

// Every key names a short effect.
struct EveryKeySounds final : engine::ISoundEventSource {
    std::shared_ptr<const engine::SoundEvent> FindEvent(std::string_view key) override {
        auto event = std::make_shared<engine::SoundEvent>();
        event->name = key;
        event->clip = {"clip", 4800, 48000, 1};
        return event;
    }
};

// The player as spawners reach it: an optional damageable at a position, and respawns the
// test raises.
class FakePlayerGameplay final : public IPlayerGameplayFacade, public IPlayerCombatService {
public:
    IPlayerCombatService& Combat() override { return *this; }
    IPlayerExpeditionService& Expedition() override { throw std::logic_error("no expedition"); }
    IPlayerSpawnerService& Spawner() override { throw std::logic_error("no spawner"); }
    IPlayerReviveService& Reviving() override { throw std::logic_error("no reviving"); }
    IDamageable* GetPlayer() override { return player; }
    engine::Vector3 GetPlayerPosition() override { return position; }

    bool AnyEnemyIsTargetingPlayer() override { return false; }
    engine::Event<>& OnPlayerRespawn() override { return respawn; }
    void RespawnPlayer() override { respawn.Raise(); }
    void KillPlayer() override {}

    IDamageable* player = nullptr;
    engine::Vector3 position;
    engine::Event<> respawn;
};

// Keeps every alert ("<range> at <x>,<y>,<z>").
class RecordingAlerts final : public IAlertService {
public:
    void Alert(IDamageable& owner, const engine::Vector3& pivot, float range) override {
        callers.emplace_back(&owner, range);
        alerts.push_back(std::to_string(static_cast<int>(range)) + " at " +
                         std::to_string(static_cast<int>(pivot.x)) + "," +
                         std::to_string(static_cast<int>(pivot.y)) + "," +
                         std::to_string(static_cast<int>(pivot.z)));
    }
    std::vector<std::string> alerts;                      // "range at x,y,z"
    std::vector<std::pair<IDamageable*, float>> callers;  // who alerted, how far
};

}  // namespace game
