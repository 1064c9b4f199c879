#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace game {

// A running boost's countdown as plain seconds.
struct BoostCountdown {
    float secondsLeft = 0.0F;
    float secondsOverall = 0.0F;
};

// The boosts as the player's side reads them.
class IBoostsService {
public:
    virtual ~IBoostsService() = default;
    // Whether the damage boost is on; none while none runs.
    virtual std::optional<bool> DamageBoostEnabled() = 0;
    // The running damage boost's countdown; none while none runs.
    virtual std::optional<BoostCountdown> DamageBoostCountdown() = 0;
    // Starts or restarts the damage boost; -1 or below runs it the rewarded boost's time.
    virtual void EnableTripleDamage(float secondsLeft, const std::string& boostName) = 0;
    virtual engine::Event<>& OnDamageBoostChange() = 0;
};

}  // namespace game
