#pragma once

#include "engine/math/Vector3.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/player/IPlayerCombatService.h"
#include "foundation/contracts/player/IPlayerExpeditionService.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"

namespace game {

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
    virtual IPlayerExpeditionService& Expedition() = 0;
    virtual IPlayerSpawnerService& Spawner() = 0;
    virtual IPlayerReviveService& Reviving() = 0;
    // The current scene's player, asked anew on every call; null before one is created.
    virtual IDamageable* GetPlayer() = 0;
    // The origin without a player.
    virtual engine::Vector3 GetPlayerPosition() = 0;
};

}  // namespace game
