#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace game {

struct Equipment;

enum class UpgradeResult : int {
    Error = 0,
    Upgraded = 1,
    NotEnoughResources = 2,
    MaxUpgradeLevelReached = 3,
};

// Raising a piece's level for coins and the scrap of its type. The player's equipment holds
// it and recomputes combat power on its event, so it sits below the player.
class IEquipmentUpgrade {
public:
    virtual ~IEquipmentUpgrade() = default;

    // The player action: only an owned piece (by ID) is upgraded, priced at its held level;
    // on success the challenge trigger rises, the held piece (the inventory record's entry)
    // and the given one take the new level and the event follows with the held piece.
    virtual bool TryUpgrade(Equipment& equipment, bool maxUpgrade, UpgradeResult& result) = 0;
    // Prices, pays and raises the level; (result, levels gained). Nothing is spent unless
    // the answer is Upgraded.
    virtual std::pair<UpgradeResult, int> UpgradeEquipment(Equipment& equipment,
                                                           bool maxUpgrade) = 0;
    // Whether one more level is affordable now; never above the grade's maximum.
    virtual bool IsUpgradeAvailable(const Equipment& equipment) = 0;
    virtual bool AnyUpgradeAvailable(const std::vector<Equipment*>& equipments) = 0;
    // Also requires the piece to be worn.
    virtual bool AnyEquippedUpgradeAvailable(const std::vector<Equipment*>& equipments) = 0;

    // The upgraded piece, after every successful upgrade.
    virtual engine::Event<Equipment&>& OnEquipmentUpgrade() = 0;
};

}  // namespace game
