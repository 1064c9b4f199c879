#pragma once

#include "engine/core/Event.h"

namespace game {

// The player's harvesting as the harvest tool's model follows it: the tool moves to the hand
// while harvesting and back when harvesting or combat starts over.
class IHarvestToolHolder {
public:
    virtual ~IHarvestToolHolder() = default;
    virtual bool IsHarvesting() const = 0;
    virtual engine::Event<>& EquipWeaponEvent() = 0;
    virtual engine::Event<>& HarvestStartEvent() = 0;
    virtual engine::Event<>& HarvestEndEvent() = 0;
    // The player's combat start; never raised for a player without combat.
    virtual engine::Event<>& CombatStartEvent() = 0;
};

}  // namespace game
