#pragma once

#include "foundation/utils/SceneInstance.h"

namespace game {

// What the current player's movement and harvesting run at, each factor as the player's
// plugins hold it (fractions and multipliers, not percent).
struct PlayerSpeeds {
    float moveSpeed = 0.0F;
    float movementSpeedIncrease = 0.0F;
    float equipmentMovementMultiplier = 1.0F;
    float movementSpeedOffset = 0.0F;
    float harvestSpeed = 0.0F;
    float harvestSpeedIncrease = 0.0F;
    float equipmentHarvestToolSpeedMultiplier = 1.0F;
    float harvestingSpeedOverride = 0.0F;
};

// The player's speeds as readers outside the player see them (the HUD's speed overlay).
class IPlayerSpeeds {
public:
    virtual ~IPlayerSpeeds() = default;
    virtual PlayerSpeeds Speeds() = 0;
};

struct ScenePlayerSpeedsRole;

// The player claims it while it lives; a destroyed one reads as absent.
using ScenePlayerSpeeds = SceneInstance<IPlayerSpeeds, ScenePlayerSpeedsRole>;

}  // namespace game
