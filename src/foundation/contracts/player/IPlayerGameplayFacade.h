#pragma once

#include "engine/core/Event.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

class IPlayerCombatService {
public:
    virtual ~IPlayerCombatService() = default;
    virtual engine::Event<>& OnPlayerRespawn() = 0;
};

class IPlayerSpawnerService {
public:
    virtual ~IPlayerSpawnerService() = default;
    virtual void StartSpawnSequence() = 0;
};

// How the player comes back after a defeat in each play mode.
enum class ReviveStrategy { Harvesting };

class IPlayerReviveService {
public:
    virtual ~IPlayerReviveService() = default;
    virtual void SetStrategy(ReviveStrategy strategy) = 0;
};

// The player's in-play services as the game flow reaches them.
class IPlayerGameplayFacade {
public:
    virtual ~IPlayerGameplayFacade() = default;
    virtual IPlayerCombatService& Combat() = 0;
    virtual IPlayerSpawnerService& Spawner() = 0;
    virtual IPlayerReviveService& Reviving() = 0;
    // The player in the scene; null before it is spawned.
    virtual IDamageable* GetPlayer() = 0;
};

}  // namespace game
