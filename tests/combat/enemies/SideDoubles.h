/*
 * Declares test doubles whose public fields are their whole interface to a test: it sets what they
 * answer and reads what they were asked. None of them clears its own list, so a test that loops
 * over cases does that itself. The player double serves as its own combat service, so one object
 * carries the player, the position and the respawn event.
 */
#pragma once

#include <memory>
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
    // The member order matters, as drops are filled by position: an ordinary drop gives the first
    // three values and a boss drop all five.
    struct Drop {
        // Shared ownership keeps the table alive for as long as the record is.
        std::shared_ptr<const LootTableConfig> table;
        engine::Vector3 at;
        float interval = 0.0F;
        EnemyType boss{};
        int difficulty = 0;
    };
    ~RecordingLoot() override;

    engine::Task<void> DropLoot(std::shared_ptr<const LootTableConfig> table,
                                engine::Vector3 spawnPoint, float interval) override;
    engine::Task<void> DropBossLoot(EnemyType enemyType, int bossDifficulty,
                                    std::shared_ptr<const LootTableConfig> table,
                                    engine::Vector3 spawnPoint, float interval) override;
    std::vector<Drop> drops;
};

// A waypoint manager that keeps its calls ("add <tag>", "remove <tag> animated").
class RecordingWaypoints final : public test_support::WaypointManagerStub {
public:
    ~RecordingWaypoints() override;

    // With present set to false a caller gets null, as if the scene had no manager; a pointer
    // fetched earlier still records.
    IWaypointManager* WaypointManager() override { return present ? this : nullptr; }
    void AddWaypoint(const std::string& tag, engine::Transform*, WaypointType,
                     std::shared_ptr<const engine::Sprite>, bool pulsating) override;
    void RemoveWaypoint(const std::string& tag, bool withAnimation) override;
    bool present = true;
    std::vector<std::string> calls;
};

// Every key names a short effect.
struct EveryKeySounds final : engine::ISoundEventSource {
    ~EveryKeySounds() override;

    std::shared_ptr<const engine::SoundEvent> FindEvent(std::string_view key) override;
};

// The player as spawners reach it: an optional damageable at a position, and respawns the
// test raises.
class FakePlayerGameplay final : public IPlayerGameplayFacade, public IPlayerCombatService {
public:
    ~FakePlayerGameplay() override;

    // This object implements both interfaces, so the reference is valid for as long as the fake
    // lives.
    IPlayerCombatService& Combat() override { return *this; }
    IPlayerExpeditionService& Expedition() override;
    IPlayerSpawnerService& Spawner() override;
    IPlayerReviveService& Reviving() override;
    IDamageable* GetPlayer() override { return player; }
    // Not derived from the player above: moving the actor does not change it, so a test has to
    // keep the two in step.
    engine::Vector3 GetPlayerPosition() override { return position; }

    bool AnyEnemyIsTargetingPlayer() override { return false; }
    engine::Event<>& OnPlayerRespawn() override { return respawn; }
    // Raises the event and by itself changes neither the player nor the position.
    void RespawnPlayer() override { respawn.Raise(); }
    void KillPlayer() override {}

    // Not owned, and null means there is no player. The test keeps the object alive while it is
    // set here.
    IDamageable* player = nullptr;
    engine::Vector3 position;
    engine::Event<> respawn;
};

// Keeps every alert ("<range> at <x>,<y>,<z>").
class RecordingAlerts final : public IAlertService {
public:
    ~RecordingAlerts() override;

    void Alert(IDamageable& owner, const engine::Vector3& pivot, float range) override;
    std::vector<std::string> alerts;                      // "range at x,y,z"
    // Each alert appends to both lists, so the entry at an index here belongs to the text at the
    // same index above. The pointers are not owned and serve to tell who called.
    std::vector<std::pair<IDamageable*, float>> callers;  // who alerted, how far
};

}  // namespace game
