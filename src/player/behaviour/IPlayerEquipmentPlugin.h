#pragma once

#include <utility>
#include <vector>

namespace game {

struct Equipment;

// The player's equipment plugin as movement, the calculators and the equipment factory see it.
class IPlayerEquipmentPlugin {
public:
    virtual ~IPlayerEquipmentPlugin() = default;
    // 1 plus the equipped items' movement-speed bonus percent / 100.
    virtual float GetMovementSpeedMultiplier() const = 0;
    // The piece's attack times the points per attack plus its health times the points per
    // health, at its own quality grade and level.
    virtual int GetEquipmentCP(const Equipment& equipment) const = 0;
    // The worn pieces the inventory holds, in slot order.
    virtual std::vector<Equipment*> GatherAllEquippedItems() const = 0;
    // (attack, health) of the piece at its own quality grade and level.
    virtual std::pair<int, int> GetEquipmentStats(const Equipment& equipment) const = 0;
};

}  // namespace game
