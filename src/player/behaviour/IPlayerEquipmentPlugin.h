#pragma once

namespace game {

// The player's equipment plugin as movement sees it.
class IPlayerEquipmentPlugin {
public:
    virtual ~IPlayerEquipmentPlugin() = default;
    // 1 plus the equipped items' movement-speed bonus percent / 100.
    virtual float GetMovementSpeedMultiplier() const = 0;
};

}  // namespace game
