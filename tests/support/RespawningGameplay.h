/*
 * Plays three roles in one object: the facade returns itself as the combat and spawner service, so
 * a test holds a single double and its events. Respawning and spawning raise their event at once,
 * inside the call, and move or create nothing.
 */
#pragma once

#include <cstdlib>
#include <memory>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace test_support {

// The player's in-play services with an optional player, and the respawns and spawns the test
// raises; the rest must not be reached.
class RespawningGameplay final : public game::IPlayerGameplayFacade,
                                 public game::IPlayerCombatService,
                                 public game::IPlayerSpawnerService {
public:
    game::IPlayerCombatService& Combat() override { return *this; }
    // Aborting ends the test process on the spot, so code that strays into this service cannot
    // pass unnoticed.
    game::IPlayerExpeditionService& Expedition() override { std::abort(); }
    game::IPlayerSpawnerService& Spawner() override { return *this; }
    game::IPlayerReviveService& Reviving() override { std::abort(); }
    // Null until a test sets the pointer, which is borrowed and must outlive its use here.
    game::IDamageable* GetPlayer() override { return player; }
    engine::Vector3 GetPlayerPosition() override { return {}; }
    bool AnyEnemyIsTargetingPlayer() override { return false; }
    engine::Event<>& OnPlayerRespawn() override { return respawn; }
    void RespawnPlayer() override { respawn.Raise(); }
    void KillPlayer() override {}
    bool PlayerHasSpawned() const override { return true; }
    game::IPlayerSpawnStrategy* Strategy() override { return nullptr; }
    engine::Event<>& OnPlayerSpawned() override { return spawned; }
    // The position is ignored: GetPlayerPosition and GetCurrentSpawnSpot keep returning a default
    // vector.
    void SpawnAt(const engine::Vector3&) override { spawned.Raise(); }
    void StartSpawnSequence() override { std::abort(); }
    engine::Vector3 GetCurrentSpawnSpot() override { return {}; }

    game::IDamageable* player = nullptr;
    engine::Event<> respawn;
    engine::Event<> spawned;

protected:
    game::IPlayerSpawnStrategyFactory& StrategyFactory() override { std::abort(); }
    // Has nothing to release, because KeepStrategy aborts before a strategy could be stored.
    void DisposeStrategy() override {}
    void KeepStrategy(std::unique_ptr<game::IPlayerSpawnStrategy>) override { std::abort(); }
};

}  // namespace test_support
