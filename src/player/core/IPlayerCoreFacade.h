/*
 * Groups six player services behind one interface, so a class can depend on this facade alone.
 */
#pragma once

#include "player/core/IPlayerCoreCombatService.h"
#include "player/core/IPlayerEquipmentService.h"
#include "player/core/IPlayerProviderService.h"
#include "player/core/IPlayerRigService.h"
#include "player/core/IPlayerSkinService.h"
#include "player/core/IPlayerStats.h"

namespace game {

// The part of the player that outlives scenes.
class IPlayerCoreFacade {
public:
    virtual ~IPlayerCoreFacade() = default;
    virtual IPlayerStats& Stats() = 0;
    virtual IPlayerEquipmentService& Equipment() = 0;
    virtual IPlayerRigService& Rig() = 0;
    virtual IPlayerSkinService& Skins() = 0;
    // The service comes as a reference and needs no null check, but the player it returns does.
    virtual IPlayerProviderService& PlayerProvider() = 0;
    virtual IPlayerCoreCombatService& CoreCombat() = 0;
};

}  // namespace game
