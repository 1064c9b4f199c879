#pragma once

namespace game {

struct Equipment;

// The player's equipment plugin as movement sees it.
class IPlayerEquipmentPlugin {
public:
    virtual ~IPlayerEquipmentPlugin() = default;
    // 1 plus the equipped items' movement-speed bonus percent / 100.
    virtual float GetMovementSpeedMultiplier() const = 0;
    // The piece's attack times the points per attack plus its health times the points per
    // health, at its own quality grade and level.
    virtual int GetEquipmentCP(const Equipment& equipment) const = 0;
};

}  // namespace game
