#pragma once

#include <optional>

#include "engine/core/Event.h"

namespace game {

// The boosts as the player's side reads them.
class IBoostsService {
public:
    virtual ~IBoostsService() = default;
    // Whether the damage boost is on; none while no damage boost was ever bought.
    virtual std::optional<bool> DamageBoostEnabled() = 0;
    virtual engine::Event<>& OnDamageBoostChange() = 0;
};

}  // namespace game
