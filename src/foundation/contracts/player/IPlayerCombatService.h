#pragma once

#include "engine/core/Event.h"

namespace game {

// Puts a dead player back into play, kills it on demand and announces respawns.
class IPlayerCombatService {
public:
    virtual ~IPlayerCombatService() = default;
    virtual bool AnyEnemyIsTargetingPlayer() = 0;
    // Raised after every respawn, for scene pieces that reset themselves.
    virtual engine::Event<>& OnPlayerRespawn() = 0;
    // Full health at the current spawn spot, the tools back; without a player logged.
    virtual void RespawnPlayer() = 0;
    // A deadly hit through the normal damage road, so invincibility and armour apply.
    virtual void KillPlayer() = 0;
};

}  // namespace game
