#pragma once

#include "engine/math/Vector3.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/player/IPlayerCombatService.h"
#include "foundation/contracts/player/IPlayerExpeditionService.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"

namespace game {

// How the player comes back after a defeat in each play mode.
enum class ReviveStrategy { Harvesting, Expedition, BossFight, ZombieNests };

// What follows the player's death in one play mode. Made when its mode starts, it follows the
// deaths of the player that existed then; disposing it stops that.
class IPlayerReviveStrategy {
public:
    virtual ~IPlayerReviveStrategy() = default;
    virtual void RevivePlayer() = 0;
    virtual void ReviveRejected() = 0;
    virtual void Dispose() = 0;
};

// Holds the current play mode's revive strategy; the defeat and revive dialogs call back into
// it. Setting a strategy disposes the one before.
class IPlayerReviveService {
public:
    static constexpr const char* kNoStrategyError = "PlayerReviveService: Strategy is not set";

    virtual ~IPlayerReviveService() = default;
    // Null until a strategy is set.
    virtual IPlayerReviveStrategy* CurrentStrategy() const = 0;
    virtual void SetStrategy(ReviveStrategy strategy) = 0;
    // Without a strategy both log kNoStrategyError and do nothing.
    virtual void RevivePlayer() = 0;
    virtual void ReviveRejected() = 0;
};

// The player's in-play services as the game flow reaches them.
class IPlayerGameplayFacade {
public:
    virtual ~IPlayerGameplayFacade() = default;
    virtual IPlayerCombatService& Combat() = 0;
    virtual IPlayerExpeditionService& Expedition() = 0;
    virtual IPlayerSpawnerService& Spawner() = 0;
    virtual IPlayerReviveService& Reviving() = 0;
    // The current scene's player, asked anew on every call; null before one is created.
    virtual IDamageable* GetPlayer() = 0;
    // The origin without a player.
    virtual engine::Vector3 GetPlayerPosition() = 0;
};

}  // namespace game
