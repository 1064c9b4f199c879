#pragma once

#include "engine/core/Event.h"

namespace game {

// The purchased perk counts the player's base stats are rebuilt from; the counts stay below
// the number of perk levels.
class IPerkService {
public:
    virtual ~IPerkService() = default;
    virtual int GetPurchasedMinorPerk() const = 0;
    virtual int GetPurchasedMajorPerk() const = 0;
    // Raised after a purchase is stored.
    virtual engine::Event<>& OnMinorPerkPurchased() = 0;
    virtual engine::Event<>& OnMajorPerkPurchased() = 0;
};

}  // namespace game
