#pragma once

#include "config/records/WorldGambleChestTypeId.h"

namespace game {

class MTRandomModule;

// The gamble chests' rolls, unlock times and rewards by colour, from the remote configuration
// as it is at each call.
class IWorldChestsService {
public:
    virtual ~IWorldChestsService();
    virtual WorldGambleChestTypeId RollGambleChestType(MTRandomModule& generator) = 0;
    // Seconds; 0 (logged) for a type that is not a colour.
    virtual int GetGambleChestOpenDuration(WorldGambleChestTypeId typeId) = 0;
    virtual int GetGambleChestScrapRewardAmount(WorldGambleChestTypeId typeId) = 0;
    virtual int GetGambleChestEquipmentRewardAmount(WorldGambleChestTypeId typeId) = 0;
    virtual int GetGambleChestGemsRewardAmount(WorldGambleChestTypeId typeId) = 0;
};

}  // namespace game
